// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' fonts resolve to exactly the font the toolkit would pick for the
// whole family list, however many of the listed families the machine lacks.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "ui/fonts.h"

namespace crepusk {
namespace {

// The font the toolkit resolves for the list as given, first family first.
QFont wholeList(const QStringList& families, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

TEST(NamedFont, ResolvesTheSameFontAsTheWholeFamilyList) {
    const struct {
        const char* name;
        QStringList families;
        double pointSize;
        bool bold;
    } cases[] = {
        {"dialog, bold", dialogFamilies(), 8.25, true},
        {"dialog, regular", dialogFamilies(), 8.25, false},
        {"Save for Default", {"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, 8.25, true},
        {"sunset box",
         {"Comic Sans MS", "Comic Neue", "Comic Relief", "DejaVu Sans"},
         15.75,
         false},
        {"city box", {"Comic Sans MS", "Comic Neue", "Comic Relief", "DejaVu Sans"}, 9.75, false},
        // A name the system maps to another family is still not one the
        // toolkit holds: the next listed family wins.
        {"system alias first", {"Arial", "DejaVu Serif"}, 10, false},
        {"other letter case", {"No Such Family", "dejavu serif"}, 10, true},
        {"none present", {"No Such Family", "Nor This One"}, 10, false},
        {"first present", {"DejaVu Sans Mono", "No Such Family"}, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont named = namedFont(c.families, c.pointSize, c.bold);
        const QFont whole = wholeList(c.families, c.pointSize, c.bold);
        const QFontInfo got(named);
        const QFontInfo want(whole);
        EXPECT_EQ(got.family(), want.family());
        EXPECT_EQ(got.styleName(), want.styleName());
        EXPECT_EQ(got.pixelSize(), want.pixelSize());
        EXPECT_EQ(got.bold(), want.bold());
        const QString text = "Sunrise: 10:44am Sunset: 10:55pm";
        EXPECT_EQ(QFontMetricsF(named).horizontalAdvance(text),
                  QFontMetricsF(whole).horizontalAdvance(text));
        EXPECT_EQ(named.pointSizeF(), c.pointSize);
        EXPECT_EQ(named.bold(), c.bold);
    }
}

TEST(NamedFont, StartsTheListAtTheFirstFamilyThatIsThere) {
    EXPECT_EQ(namedFont({"No Such Family", "DejaVu Sans", "Liberation Sans"}, 10, false).families(),
              QStringList({"DejaVu Sans", "Liberation Sans"}));
    EXPECT_EQ(namedFont({"No Such Family", "Nor This One"}, 10, false).families(),
              QStringList({"No Such Family", "Nor This One"}));
}

}  // namespace
}  // namespace crepusk
