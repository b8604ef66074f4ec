// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/wrapping_button.h"

namespace crepusk {

namespace {

// A WrappingButton fits when its shown caption, laid out in its caption area with its flags, fits
// both in width and in height. Any other button compares the one-line width of its caption,
// ampersands removed, with the content rectangle its style gives.
bool captionFits(const QPushButton& button, const QFont& font) {
    const QFontMetrics metrics(font);
    if (const auto* wrapping = qobject_cast<const WrappingButton*>(&button)) {
        const QRect area = wrapping->captionArea();
        const QRect needed =
            metrics.boundingRect(area, wrapping->captionFlags(), wrapping->shownCaption());
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QString shown = button.text();
    shown.remove(u'&');
    return metrics.horizontalAdvance(shown) <= room.width();
}

}  // namespace

void fitCaption(QPushButton* button) {
    if (!button) return;
    QFont font = button->font();
    const double full = font.pointSizeF();
    // A font sized in pixels reports a point size of -1 and is left as it is.
    if (full <= 0 || captionFits(*button, font)) return;
    // Sizes are tried half a point apart down to half the original. From 8.25 that tries 7.75,
    // 7.25 and so on down to 4.25. A caption that still does not fit keeps 4.25.
    for (double size = full - 0.5; size >= full / 2; size -= 0.5) {
        font.setPointSizeF(size);
        // The size being tried is set on the button before the check, so the button that
        // captionFits measures carries that font.
        button->setFont(font);
        if (captionFits(*button, font)) return;
    }
}

}  // namespace crepusk
