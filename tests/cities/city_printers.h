// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable GoogleTest output for the city file types.

#include <ostream>

#include <gtest/gtest.h>

#include "cities/city_line.h"

namespace crepusk {

// Both halves go through GoogleTest's own string printer, so a failing comparison shows them
// quoted, with TABs and other control characters escaped.
inline void PrintTo(const CityEntry& entry, std::ostream* os) {
    *os << "{displayName " << testing::PrintToString(entry.displayName) << ", dataPart "
        << testing::PrintToString(entry.dataPart) << "}";
}

// The fields are joined with bars and the flag is shown as Y or -, so one wrong column stands out
// in a failure message.
inline void PrintTo(const CityFields& f, std::ostream* os) {
    *os << "{" << f.latDir << "|" << f.latDeg << "|" << f.latMin << "|" << f.longDir << "|"
        << f.longDeg << "|" << f.longMin << "|" << f.zoneCode << "|" << (f.autoDst ? "Y" : "-")
        << "}";
}

}  // namespace crepusk
