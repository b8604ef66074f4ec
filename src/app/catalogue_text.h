// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the city files' Windows-1252 bytes and the windows' texts.

#include <QString>
#include <string>
#include <string_view>

#include "cities/code_page.h"

namespace crepusk {

inline QString fromCityBytes(std::string_view bytes) {
    return QString::fromStdString(cp1252ToUtf8(bytes));
}

// Every text read from a city file encodes back to the same bytes.
inline std::string toCityBytes(const QString& text) {
    return utf8ToCp1252(text.toStdString()).value_or(std::string());
}

}  // namespace crepusk
