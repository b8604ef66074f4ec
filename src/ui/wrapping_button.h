// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A push button that shows its caption over several lines: wrapped at blanks,
// or, for the narrow upright buttons, one character a line with a gap where
// the caption has a run of blanks. The caption stays the button's text, so it
// is also its accessible name.

#include <QPushButton>

namespace crepusk {

class WrappingButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappingButton)
public:
    enum class Wrap { AtBlanks, Upright };
    WrappingButton(const QString& caption, Wrap wrap, QWidget* parent = nullptr);

    // How the caption is drawn: the lines shown, the text flags and the area.
    QString shownCaption() const;
    int captionFlags() const;
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption one character a line; a run of two or more blanks is one empty line.
    QString uprightText() const;

    Wrap m_wrap;
};

}  // namespace crepusk
