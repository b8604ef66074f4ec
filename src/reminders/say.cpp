// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/say.h"

#include <cstdio>

namespace crepusk {

// The line is taken by value so it can be changed in place. Newlines and DEL become "?", so each
// message stays one line.
void say(QString line) {
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'?';
    }
    std::fprintf(stderr, "crepusk-reminders: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

}  // namespace crepusk
