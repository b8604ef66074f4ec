#include "tables/json_writer.h"

#include <cstdio>
#include <optional>

#include "tables/table_text.h"

namespace crepusk {

namespace {

std::string jsonValue(const std::optional<std::string>& text) {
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

std::string writeJson(std::span<const DayRow> rows) {
    if (rows.empty()) return "[]\n";
    std::string out = "[\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DayRow& row = rows[r];
        out += "  {\"date\": " + jsonString(isoDate(row.date));
        for (std::size_t k = 0; k < eventColumns().size(); ++k) {
            out += ", " + jsonString(eventColumns()[k].name) + ": " +
                   jsonValue(eventClockText(row.*eventColumns()[k].event));
            if (k == 1) out += ", \"day_length\": " + jsonValue(dayLengthText(row));
        }
        out += ", \"utc_offset\": " + jsonString(utcOffsetText(row.utcOffsetMinutes));
        out += ", \"note\": " + jsonString(row.note) + "}";
        out += r + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

}  // namespace crepusk
