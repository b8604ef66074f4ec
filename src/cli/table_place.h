// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The place a table is for, from the command line's choice: a city of the
// program's city files, typed coordinates with a zone, or the default place.
// The engine texts are built as the window builds them from its boxes, so the
// table's times are the window's.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "cities/city_line.h"
#include "cli/table_options.h"
#include "tables/day_table.h"

namespace crepusk {

struct ResolvedPlace {
    std::optional<TablePlace> place;
    // The place's own daylight-saving rule, which place->rule points to;
    // nullptr when the place has none (the United States rule).
    std::shared_ptr<const DaylightSavingRule> rule;
    QString error;         // why there is no place (one sentence)
    QStringList warnings;  // things to say while still writing the table
};

// The place for the options, looking cities up in cityFolder: --city in the
// full city file, then in the default file, by display name ignoring case,
// else by the name without its state or country when one city alone has it
// (several: an error naming them); --place in the gazetteer (the best match;
// the next four are named as warnings), at its zone's standard offset
// whether or not the zone table has it;
// no place given: the first entry of the default file, or of the full file
// when the default file cannot be opened, as the window starts. --dst, when
// given, replaces the city's flag ("Y" auto, "N" off). The rule "auto"
// follows is that of --tz, else of the city's zone id, read from the
// system's time-zone database; an id it does not know is an error for --tz
// and a warning for a city (which keeps the United States rule, as the
// window does).
ResolvedPlace resolvePlace(const TableOptions& options, const QString& cityFolder);

}  // namespace crepusk
