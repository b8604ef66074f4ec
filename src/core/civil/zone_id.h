// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form of a time-zone database id, checked before the id is looked up as
// a file of the database's folder.

#include <string_view>

namespace crepusk {

// Whether id has the form of a database id: one or more names of ASCII
// letters, digits and "._+-", joined by single slashes, none of them "." or
// "..", at most 255 characters in all. Such an id, put after the database's
// folder and a slash, names a file inside that folder: it cannot start at
// the root, climb out, or hold a NUL. "Europe/Kyiv", "Etc/GMT+5", "EST5EDT"
// have the form; "", "/etc/passwd", "../x", "a//b", "a/./b", "a b" do not.
bool hasZoneIdForm(std::string_view id);

}  // namespace crepusk
