// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/json_writer.h"

#include <cstdio>
#include <optional>

#include "tables/day_columns.h"

namespace crepusk {

namespace {

std::string jsonValue(const std::optional<std::string>& text) {
    // An absent value becomes the bare JSON literal null, not a quoted string.
    return text ? jsonString(*text) : "null";
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string writeJson(std::span<const DayRow> rows, const ColumnSet& columns) {
    // With no rows the output is "[]\n", not an opening bracket with nothing inside.
    if (rows.empty()) return "[]\n";
    std::string out = "[\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "  {";
        bool first = true;
        for (const DayColumn* column : columns) {
            if (!first) out += ", ";
            first = false;
            const std::optional<std::string> value = cellValue(*column, rows[r]);
            out += jsonString(column->name) + ": " +
                   (column->number && value ? *value : jsonValue(value));
        }
        out += "}";
        // Every object but the last is followed by a comma.
        out += r + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

}  // namespace crepusk
