// SPDX-License-Identifier: GPL-3.0-or-later
#include "cities/city_writer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "cities/city_line.h"
#include "cities/code_page.h"

namespace crepusk {
namespace {

// A composed data part: 21 fixed columns, TAB, "XXX", TAB, "D".
constexpr std::size_t kDataPartLength = 27;

// The longest state or country whose line still reads back whole: the text
// after the name's TAB (state, TAB, data part) is read up to kMaxPartLength.
std::size_t maxRegionLength(std::size_t dataPartLength) {
    return kMaxPartLength - 1 - dataPartLength;
}

// The longest state or country as the list shows it (trimmed): written again
// from the shown name, it gains the blank after the comma.
std::size_t maxShownRegionLength(std::size_t dataPartLength) {
    return maxRegionLength(dataPartLength) - 1;
}

std::size_t utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A time-zone database id: "Area/Place", "UTC", "Etc/GMT+5" and the like.
bool isZoneIdText(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '/' || c == '_' || c == '+' || c == '-' || c == '.';
    });
}

std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool holdsLineBreakOrTab(std::string_view text) {
    return text.find_first_of("\t\r\n") != std::string_view::npos;
}

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

ComposeResult refuse(CityField field, CityRefusal refusal, std::string detail = {}) {
    return ComposeResult{{}, field, refusal, std::move(detail)};
}

// Encodes a text of the record, or gives the refusal that names the
// character it cannot hold.
std::optional<std::string> encode(std::string_view text, CityField field, ComposeResult& refusal) {
    std::string bad;
    std::optional<std::string> bytes = utf8ToCp1252(text, &bad);
    // utf8ToCp1252 names a byte that is not UTF-8 "byte 0xFF (not valid UTF-8)".
    constexpr std::string_view kByte = "byte ";
    if (!bytes && bad.starts_with(kByte)) {
        refusal = refuse(field, CityRefusal::NotUtf8, bad.substr(kByte.size(), 4));
    } else if (!bytes) {
        refusal = refuse(field, CityRefusal::CannotStore, bad);
    }
    return bytes;
}

// A degrees or minutes text is one digit up to width digits.
std::optional<ComposeResult> checkNumber(CityField field, std::string_view text,
                                         std::size_t width) {
    if (text.empty() || text.size() > width || !allDigits(text)) {
        return refuse(
            field, width == 3 ? CityRefusal::NotOneToThreeDigits : CityRefusal::NotOneOrTwoDigits);
    }
    return std::nullopt;
}

}  // namespace

std::pair<std::string, std::string> splitDisplayName(std::string_view displayName) {
    const std::size_t comma = displayName.find(',');
    if (comma == std::string_view::npos) {
        return {std::string(displayName), {}};
    }
    return {std::string(displayName.substr(0, comma)), std::string(displayName.substr(comma + 1))};
}

std::string zeroFill(std::string_view text, std::size_t width) {
    const std::size_t length = utf8Length(text);
    if (length == 0 || length >= width) {
        return std::string(text);
    }
    return std::string(width - length, '0') + std::string(text);
}

ComposeResult composeDataLine(const CityRecord& record) {
    ComposeResult refusal;

    // The name is checked as it reads back: trimmed of blanks.
    const CityField nameField = CityField::CityName;
    const std::string_view readName = trimmedBlanks(record.name);
    if (readName.empty()) {
        return refuse(nameField, CityRefusal::Empty);
    }
    if (readName.front() == '*') {
        return refuse(nameField, CityRefusal::BeginsWithStar);
    }
    if (holdsLineBreakOrTab(record.name)) {
        return refuse(nameField, CityRefusal::HoldsLineBreakOrTab);
    }
    if (holdsControlCharacter(record.name)) {
        return refuse(nameField, CityRefusal::HoldsControlCharacter);
    }
    // A comma would move the rest of the name into the state when the shown
    // name is written again.
    if (record.name.find(',') != std::string::npos) {
        return refuse(nameField, CityRefusal::HoldsComma);
    }
    const std::optional<std::string> name = encode(record.name, nameField, refusal);
    if (!name) {
        return refusal;
    }

    const CityField regionField = CityField::Region;
    if (holdsLineBreakOrTab(record.region)) {
        return refuse(regionField, CityRefusal::HoldsLineBreakOrTab);
    }
    if (holdsControlCharacter(record.region)) {
        return refuse(regionField, CityRefusal::HoldsControlCharacter);
    }
    const std::optional<std::string> region = encode(record.region, regionField, refusal);
    if (!region) {
        return refusal;
    }
    if (!record.zoneId.empty() && !isZoneIdText(record.zoneId)) {
        return refuse(CityField::ZoneId, CityRefusal::NotZoneIdText);
    }
    const std::size_t dataPartLength =
        kDataPartLength + (record.zoneId.empty() ? 0 : 1 + record.zoneId.size());
    if (region->size() > maxRegionLength(dataPartLength) ||
        trimmedBlanks(*region).size() > maxShownRegionLength(dataPartLength)) {
        return refuse(regionField, CityRefusal::TooLong,
                      std::to_string(maxShownRegionLength(dataPartLength)));
    }

    if (record.latDir != "N" && record.latDir != "S") {
        return refuse(CityField::LatitudeDirection, CityRefusal::NotNorS);
    }
    if (auto bad = checkNumber(CityField::LatitudeDegrees, record.latDeg, 2)) {
        return *bad;
    }
    if (auto bad = checkNumber(CityField::LatitudeMinutes, record.latMin, 2)) {
        return *bad;
    }
    if (record.longDir != "E" && record.longDir != "W") {
        return refuse(CityField::LongitudeDirection, CityRefusal::NotEorW);
    }
    if (auto bad = checkNumber(CityField::LongitudeDegrees, record.longDeg, 3)) {
        return *bad;
    }
    if (auto bad = checkNumber(CityField::LongitudeMinutes, record.longMin, 2)) {
        return *bad;
    }

    const CityField zoneField = CityField::ZoneCode;
    if (holdsLineBreakOrTab(record.zoneCode)) {
        return refuse(zoneField, CityRefusal::HoldsLineBreakOrTab);
    }
    const std::optional<std::string> zone = encode(record.zoneCode, zoneField, refusal);
    if (!zone) {
        return refusal;
    }
    if (zone->size() != 3) {
        return refuse(zoneField, CityRefusal::NotThreeCharacters);
    }

    std::string line = *name + '\t' + *region + '\t';
    line += record.latDir + zeroFill(record.latDeg, 2) + ' ' + zeroFill(record.latMin, 2) + ' ';
    line += record.longDir + zeroFill(record.longDeg, 3) + ' ' + zeroFill(record.longMin, 2) + ' ';
    line += *zone + ' ' + (record.autoDst ? 'Y' : 'N') + ' ';
    line += "\tXXX\tD";
    if (!record.zoneId.empty()) {
        line += '\t' + record.zoneId;
    }
    return ComposeResult{std::move(line), CityField::None, CityRefusal::None, {}};
}

}  // namespace crepusk
