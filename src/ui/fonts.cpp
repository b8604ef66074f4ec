// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFontDatabase>

namespace crepusk {

namespace {

// The families from the first one the font database holds on. The toolkit
// tries a family list in order and takes the first family it holds, but for
// each family it lacks it first asks the system for that family's
// substitutes, which costs as much as loading a font; starting the list at a
// family that is there resolves the same font without those questions. When
// the database holds none of them, the list stays whole and the toolkit
// finds its own substitute as before.
QStringList presentFamilies(const QStringList& families) {
    const QStringList known = QFontDatabase::families();
    for (qsizetype i = 0; i < families.size(); ++i) {
        if (known.contains(families.at(i), Qt::CaseInsensitive)) return families.mid(i);
    }
    return families;
}

}  // namespace

QFont namedFont(const QStringList& families, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(presentFamilies(families));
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
