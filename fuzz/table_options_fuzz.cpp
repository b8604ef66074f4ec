// SPDX-License-Identifier: GPL-3.0-or-later
// crepusk-table's command line: any argument vector (the input split at NUL
// bytes, read as UTF-8) is either accepted as a consistent set of options or
// rejected with a one-sentence reason, which the program prints as its one
// usage line (exit status 2). Never a crash, never a hang.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "cli/table_options.h"
#include "fuzz_check.h"
#include "tables/next_event.h"

using namespace crepusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            arguments << QString::fromUtf8(reinterpret_cast<const char*>(data) + start,
                                           static_cast<qsizetype>(i - start));
            start = i + 1;
        }
    }
    if (size == 0) arguments.clear();
    const ParsedOptions parsed = parseTableOptions(arguments, {2026, 3, 29});
    if (!parsed.options) {
        FUZZ_CHECK(!parsed.error.trimmed().isEmpty());
        return 0;
    }
    const TableOptions& options = *parsed.options;
    if (options.help || options.version) return 0;
    FUZZ_CHECK(!(options.first > options.last));
    FUZZ_CHECK(options.offsetMinutes >= -24 * 60 && options.offsetMinutes <= 24 * 60);
    const bool needsEvent =
        options.action == TableAction::Next || options.action == TableAction::Wait;
    FUZZ_CHECK(needsEvent == !options.event.isEmpty());
    if (needsEvent) FUZZ_CHECK(findEventColumn(options.event.toStdString()) != nullptr);
    for (const QString& event : options.icsEvents) {
        FUZZ_CHECK(findEventColumn(event.toStdString()) != nullptr);
    }
    if (options.now) {
        FUZZ_CHECK(options.now->secondOfDay >= 0 && options.now->secondOfDay < 86400);
        FUZZ_CHECK(options.action != TableAction::Table && options.action != TableAction::Wait);
    }
    if (options.moonPhases) {
        FUZZ_CHECK(!options.moon && !options.columns && options.action == TableAction::Table);
    }
    if (options.moon) FUZZ_CHECK(options.columns && needsMoon(*options.columns));
    if (options.alarmMinutes || !options.icsEvents.isEmpty()) {
        FUZZ_CHECK(options.format == TableFormat::Ics && options.action == TableAction::Table);
    }
    // A picture's size stays within what can be drawn; a picture has no columns.
    FUZZ_CHECK(options.width >= 320 && options.width <= 8000);
    FUZZ_CHECK(options.height >= 240 && options.height <= 8000);
    if (options.format == TableFormat::Svg || options.format == TableFormat::Png) {
        FUZZ_CHECK(!options.columns && options.action == TableAction::Table);
    }
    return 0;
}
