// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_room.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include "ui/wrapping_button.h"

namespace crepusk::testing {

// The room a widget gives its text, as its style lays it out.
QRect textRoom(QWidget* widget) {
    // The widget's own style is used, so any style set on that widget alone is measured too.
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // contentsRect already excludes the frame; the label's margin is then taken off all four
        // sides.
        return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The option is filled as a line edit fills it for painting; a frameless edit gets a line
        // width of zero, and the text margins are removed from the contents.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        // A line edit keeps two pixels free on either side of its text.
        return contents.adjusted(2, 0, -2, 0);
    }
    // This branch comes before the QPushButton one, which would otherwise take any QPushButton
    // subclass.
    if (auto* button = qobject_cast<WrappingButton*>(widget)) return button->captionArea();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The text goes into the option because the style may place the contents according to it.
        option.text = box->text();
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // Whether the box is editable and framed moves its edit field, so both are copied in.
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The label is drawn one pixel in from either side of the edit field.
        return style
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    }
    // A non-fatal failure: the test goes on, measuring against an empty rectangle.
    ADD_FAILURE() << "no rule for " << widget->metaObject()->className();
    return {};
}

// For example, a word-wrapping QLabel gives TextShowMnemonic | TextWordWrap, and a line edit gives
// TextShowMnemonic | TextSingleLine.
int drawFlags(QWidget* widget) {
    if (auto* button = qobject_cast<WrappingButton*>(widget)) return button->captionFlags();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
    }
    return Qt::TextShowMnemonic | Qt::TextSingleLine;
}

QString drawnText(QWidget* widget, const QString& text) {
    // For a WrappingButton the text passed in is ignored in favour of the caption as the button
    // breaks it.
    if (auto* button = qobject_cast<WrappingButton*>(widget)) return button->shownCaption();
    return text;
}

}  // namespace crepusk::testing
