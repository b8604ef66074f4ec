#include "ui/fonts.h"

namespace crepusk {

QFont namedFont(const QStringList& families, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont dialogFont(bool bold) {
    return namedFont({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans"},
                     8.25, bold);
}

QFont resultFont(double pointSize) {
    return namedFont({"Comic Sans MS", "Comic Neue", "Comic Relief", "DejaVu Sans"}, pointSize,
                     false);
}

}  // namespace crepusk
