// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace crepusk {

WrappingButton::WrappingButton(const QString& caption, Wrap wrap, QWidget* parent)
    : QPushButton(caption, parent), m_wrap(wrap) {}

// Draws the frame and background through the style with the text cleared, so the style never
// paints the caption on one line, then draws the caption itself with this button's flags and area;
// the pen takes ButtonText from the Active or Disabled colour group, so a disabled button's
// caption follows the palette.
void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionArea(), captionFlags(), shownCaption());
}

QString WrappingButton::shownCaption() const {
    return m_wrap == Wrap::Upright ? uprightText() : text();
}

// Upright captions are already split into lines by uprightText, so word wrapping is added only for
// AtBlanks.
int WrappingButton::captionFlags() const {
    return Qt::AlignCenter | Qt::TextShowMnemonic |
           (m_wrap == Wrap::Upright ? 0 : Qt::TextWordWrap);
}

// The style's contents rectangle is widened by 4 pixels on each side, giving wrapped lines a
// little more width than the style alone allows.
QRect WrappingButton::captionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(-4, 0, 4, 0);
}

// Trimming first means leading or trailing blanks add no lines; a single blank is dropped, and a
// run of two or more becomes one empty line: "A B  C" gives "A", "B", "", "C", joined as
// "A\nB\n\nC".
QString WrappingButton::uprightText() const {
    const QString caption = text().trimmed();
    QStringList lines;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u' ') {
            lines.append(caption.at(i));
            continue;
        }
        qsizetype run = 1;
        while (i + run < caption.size() && caption.at(i + run) == u' ') ++run;
        if (run > 1) lines.append(QString());
        i += run - 1;
    }
    return lines.join(u'\n');
}

}  // namespace crepusk
