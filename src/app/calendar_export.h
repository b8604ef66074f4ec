// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exporting the calendar's shown month or year for the current place: which
// days, which file format, which file name to suggest, and the file's bytes.

#include <QString>
#include <string>
#include <vector>

#include "civil/civil_date.h"
#include "tables/day_table.h"

namespace crepusk {

enum class ExportSpan { Month, Year };
enum class ExportFormat { Csv, ICalendar };

// The filters of the save dialog, in this order.
// They are the untranslated texts; the dialog shows them translated.
inline const QString kCsvFilter =
    QString::fromUtf8(QT_TRANSLATE_NOOP("crepusk::FileFilters", "CSV files (*.csv)"));
inline const QString kIcsFilter =
    QString::fromUtf8(QT_TRANSLATE_NOOP("crepusk::FileFilters", "iCalendar files (*.ics)"));

struct ExportTarget {
    QString path;
    ExportFormat format = ExportFormat::Csv;
};

// The file and format a save dialog's answer means. An extension ".csv" or
// ".ics" (any case) decides the format; any other path ("a", "a.txt") gets
// the extension of the chosen filter added (CSV when the filter is neither of
// the two).
ExportTarget exportTargetFor(const QString& chosenPath, const QString& chosenFilter);

struct DaySpan {
    CivilDate first, last;
};

// The days of the month (year, month) or of the whole year.
DaySpan exportDays(ExportSpan span, int year, int month);

// A file name to offer: the place name with characters that file systems
// refuse replaced by "_", then " 2023-03" or " 2023"; "Sun times" stands for
// an empty place name. It has no extension, so that the filter picked in the
// save dialog decides the format unless the user types one.
QString suggestedExportName(const QString& placeName, ExportSpan span, int year, int month);

// The bytes of the file: a day table of the place over the days, written as
// CSV or iCalendar. leftOut, when given, gets the iCalendar events left out
// because their UTC date lies outside 0001-01-01..9999-12-31 (writeIcs).
std::string exportBytes(const TablePlace& place, const DaySpan& days, ExportFormat format,
                        std::vector<std::string>* leftOut = nullptr);

}  // namespace crepusk
