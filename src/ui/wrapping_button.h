#pragma once

// A push button that wraps its caption over several lines when the button is
// too narrow for it: at blanks, or anywhere for the narrow upright buttons.
// The caption stays the button's text, so it is also its accessible name.

#include <QPushButton>

namespace crepusk {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    enum class Wrap { AtBlanks, Anywhere };
    WrappingButton(const QString& caption, Wrap wrap, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Wrap m_wrap;
};

}  // namespace crepusk
