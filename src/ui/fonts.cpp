#include "ui/fonts.h"

namespace crepusk {

QFont namedFont(const QStringList& families, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QStringList dialogFamilies() {
    // Liberation Sans (and Arimo) have the widths of Arial, which the
    // dialog's texts were laid out for; DejaVu Sans is wider and cuts them.
    return {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
            "Arimo",         "DejaVu Sans"};
}

QFont dialogFont(bool bold) {
    return namedFont(dialogFamilies(), 8.25, bold);
}

QFont resultFont(double pointSize) {
    return namedFont({"Comic Sans MS", "Comic Neue", "Comic Relief", "DejaVu Sans"}, pointSize,
                     false);
}

}  // namespace crepusk
