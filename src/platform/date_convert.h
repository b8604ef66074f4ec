// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include "civil/civil_date.h"

namespace crepusk {

// An invalid QDate becomes 1 January of year 1, so the core never sees month 0.
inline CivilDate toCivil(const QDate& date) {
    if (!date.isValid()) return CivilDate{};
    return {date.year(), date.month(), date.day()};
}

inline QDate toQDate(const CivilDate& date) {
    return QDate(date.year, date.month, date.day);
}

}  // namespace crepusk
