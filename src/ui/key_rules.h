// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typing rules of the location dialog's text boxes. Each rule takes the
// character typed and gives the character to enter, or a null QChar to
// discard the key.

#include <QChar>
#include <QString>

class QLineEdit;

namespace crepusk {

enum class KeyRule {
    Digits,      // control characters pass; "0" to "9" only
    EastWest,    // upper-cased; "E" or "W" only; control characters discarded
    NorthSouth,  // upper-cased; "N" or "S" only; control characters discarded
    Date,        // upper-cased; control characters, digits, "-" and "/" pass
};

QChar applyKeyRule(KeyRule rule, QChar typed);

// Makes edit apply rule to every typed character, and select its whole text
// when it gains the focus, by keyboard or by a click (once the click is over;
// a click into a box that already has the focus places the cursor). Enter, Esc, Tab and Delete are
// left to the dialog and the box; text committed by an input method follows the rule too.
void installKeyRule(QLineEdit* edit, KeyRule rule);

}  // namespace crepusk
