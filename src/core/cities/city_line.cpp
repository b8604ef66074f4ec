// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_line.h"

namespace crepusk {
namespace {

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Cuts text at its first TAB: the text before it goes to head, and text
// becomes what follows it, up to kMaxPartLength characters. Returns false
// (nothing changed) when there is no TAB.
bool cutAtTab(std::string_view& text, std::string_view& head) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return false;
    }
    head = text.substr(0, tab);
    text = text.substr(tab + 1, kMaxPartLength);
    return true;
}

// The characters of text at columns first to first + width - 1 (counted
// from 1), as far as they exist.
std::string columns(std::string_view text, std::size_t first, std::size_t width) {
    if (text.size() < first) {
        return {};
    }
    return std::string(text.substr(first - 1, width));
}

}  // namespace

bool isCommentLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

CityEntry splitDataLine(std::string_view line) {
    std::string_view rest = line;
    std::string_view name;
    std::string_view state;
    if (cutAtTab(rest, name)) {
        cutAtTab(rest, state);
    }
    name = trimBlanks(name);
    state = trimBlanks(state);

    CityEntry entry;
    entry.displayName = std::string(name);
    if (!state.empty()) {
        entry.displayName += ", ";
        entry.displayName += state;
    }
    entry.dataPart = std::string(rest);
    return entry;
}

CityFields readFixedColumns(std::string_view dataPart) {
    CityFields fields;
    fields.latDir = columns(dataPart, 1, 1);
    fields.latDeg = columns(dataPart, 2, 2);
    fields.latMin = columns(dataPart, 5, 2);
    fields.longDir = columns(dataPart, 8, 1);
    fields.longDeg = columns(dataPart, 9, 3);
    fields.longMin = columns(dataPart, 13, 2);
    fields.zoneCode = columns(dataPart, 16, 3);
    fields.autoDst = columns(dataPart, 20, 1) == "Y";
    return fields;
}

std::string readZoneId(std::string_view dataPart) {
    std::string_view rest = dataPart;
    for (int field = 0; field < 3; ++field) {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string_view::npos) {
            return {};
        }
        rest = rest.substr(tab + 1);
    }
    return std::string(trimBlanks(rest.substr(0, rest.find('\t'))));
}

}  // namespace crepusk
