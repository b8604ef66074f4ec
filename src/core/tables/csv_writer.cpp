// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/csv_writer.h"

#include "tables/day_columns.h"

namespace crepusk {

// Writes rows as CSV text: a header of the chosen columns' names, then one line per row built from
// cellValue, with a missing value written as an empty field. csvField quotes only the fields that
// need it.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char ch : text) {
        // Quotes are doubled: a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string writeCsv(std::span<const DayRow> rows, const ColumnSet& columns) {
    std::string out;
    for (const DayColumn* column : columns) {
        if (!out.empty()) out += ",";
        out += column->name;
    }
    out += "\r\n";
    for (const DayRow& row : rows) {
        bool first = true;
        for (const DayColumn* column : columns) {
            if (!first) out += ",";
            first = false;
            out += csvField(cellValue(*column, row).value_or(""));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace crepusk
