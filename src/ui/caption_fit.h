// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Buttons whose place and size are fixed: a caption longer than the button
// holds (a translation runs a third longer than English) is drawn smaller,
// never cut.

class QPushButton;

namespace crepusk {

// Shrinks button's font a half point at a time, down to half its size, until
// its caption fits the room the button draws it in (a WrappingButton's lines
// included); a caption that fits already, as every English one does, keeps
// its font. Call it after the button's font and text are set.
void fitCaption(QPushButton* button);

}  // namespace crepusk
