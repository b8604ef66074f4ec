#include "tables/csv_writer.h"

#include "tables/table_text.h"

namespace crepusk {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string writeCsv(std::span<const DayRow> rows) {
    std::string out = "date,sunrise,sunset,day_length";
    for (std::size_t k = 2; k < eventColumns().size(); ++k) {
        out += ",";
        out += eventColumns()[k].name;
    }
    out += ",utc_offset,note\r\n";
    for (const DayRow& row : rows) {
        out += isoDate(row.date);
        for (std::size_t k = 0; k < eventColumns().size(); ++k) {
            out += ",";
            out += eventClockText(row.*eventColumns()[k].event).value_or("");
            if (k == 1) {
                out += ",";
                out += dayLengthText(row).value_or("");
            }
        }
        out += ",";
        out += utcOffsetText(row.utcOffsetMinutes);
        out += ",";
        out += csvField(row.note);
        out += "\r\n";
    }
    return out;
}

}  // namespace crepusk
