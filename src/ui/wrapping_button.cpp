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

    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic |
                      (m_wrap == Wrap::Anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(area, flags, text());
}

}  // namespace crepusk
