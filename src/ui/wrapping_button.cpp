#include "ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace crepusk {

WrappingButton::WrappingButton(const QString& caption, Wrap wrap, QWidget* parent)
    : QPushButton(caption, parent), m_wrap(wrap) {}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const bool upright = m_wrap == Wrap::Upright;
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (upright ? 0 : Qt::TextWordWrap);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area.adjusted(-4, 0, 4, 0), flags, upright ? uprightText() : text());
}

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
