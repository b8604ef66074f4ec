// SPDX-License-Identifier: GPL-3.0-or-later
// The application style's arrow icons: drawn without a desktop icon theme,
// the theme's own where a desktop names one; every other icon is the wrapped
// style's.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/arrow_icon_style.h"

namespace crepusk {
namespace {

// Sets the icon theme name for one test and puts the previous one back.
class IconThemeName {
public:
    explicit IconThemeName(const QString& name) : m_previous(QIcon::themeName()) {
        QIcon::setThemeName(name);
    }
    ~IconThemeName() { QIcon::setThemeName(m_previous); }

private:
    QString m_previous;
};

int visiblePixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

TEST(ArrowIconStyle, WithoutADesktopThemeTheArrowsAreDrawnAtAnySize) {
    ArrowIconStyle style;
    for (const char* theme : {"", "hicolor"}) {
        SCOPED_TRACE(theme);
        const IconThemeName name{QString(theme)};
        EXPECT_FALSE(ArrowIconStyle::followsIconTheme());
        const QIcon left = style.standardIcon(QStyle::SP_ArrowLeft);
        const QIcon right = style.standardIcon(QStyle::SP_ArrowRight);
        // Drawn: no pictures of fixed sizes behind them.
        EXPECT_TRUE(left.availableSizes().isEmpty());
        EXPECT_TRUE(right.availableSizes().isEmpty());
        for (int size : {16, 32}) {
            EXPECT_GT(visiblePixels(left, size), size * size / 3);
            EXPECT_LT(visiblePixels(left, size), size * size);
        }
        EXPECT_NE(left.pixmap(16, 16).toImage(), right.pixmap(16, 16).toImage());
        EXPECT_NE(left.pixmap(16, QIcon::Disabled).toImage(),
                  left.pixmap(16, QIcon::Normal).toImage());
        // The menu bar's "more" chevrons, likewise.
        const QIcon right2 = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon down2 = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
        EXPECT_TRUE(right2.availableSizes().isEmpty());
        EXPECT_GT(visiblePixels(right2, 16), 16);
        EXPECT_NE(right2.pixmap(16, 16).toImage(), down2.pixmap(16, 16).toImage());
    }
}

TEST(ArrowIconStyle, ADesktopThemeKeepsTheWrappedStylesArrows) {
    ArrowIconStyle style;
    const IconThemeName name{QStringLiteral("SomeDesktopTheme")};
    EXPECT_TRUE(ArrowIconStyle::followsIconTheme());
    // The wrapped style looks the arrows up (in the theme, then its own
    // pictures of fixed sizes).
    EXPECT_FALSE(style.standardIcon(QStyle::SP_ArrowLeft).availableSizes().isEmpty());
}

TEST(ArrowIconStyle, OtherIconsAreTheWrappedStyles) {
    ArrowIconStyle style;
    const IconThemeName name{QString()};
    const QIcon ours = style.standardIcon(QStyle::SP_DialogOkButton);
    const QIcon wrapped = style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(ours.availableSizes(), wrapped.availableSizes());
    EXPECT_FALSE(ours.availableSizes().isEmpty());
}

}  // namespace
}  // namespace crepusk
