// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/calendar_wording.h"
#include "tables/csv_writer.h"
#include "tables/ics_writer.h"

namespace crepusk {

// The suffix is compared lower-cased, so "Times.ICS" keeps its path and becomes iCalendar. Only
// the last suffix counts, so "times.txt" with the iCalendar filter becomes "times.txt.ics".
ExportTarget exportTargetFor(const QString& chosenPath, const QString& chosenFilter) {
    ExportTarget target{chosenPath, ExportFormat::Csv};
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    if (suffix == "csv") return target;
    if (suffix == "ics") {
        target.format = ExportFormat::ICalendar;
        return target;
    }
    // The filter is compared exactly with the untranslated kIcsFilter text. Any other text,
    // including an empty one, falls through to CSV.
    if (chosenFilter == kIcsFilter) {
        target.format = ExportFormat::ICalendar;
        target.path += ".ics";
    } else {
        target.path += ".csv";
    }
    return target;
}

DaySpan exportDays(ExportSpan span, int year, int month) {
    // For a Year span the month argument is not used.
    if (span == ExportSpan::Year) return {{year, 1, 1}, {year, 12, 31}};
    return {{year, month, 1}, {year, month, daysInMonth(year, month)}};
}

QString suggestedExportName(const QString& placeName, ExportSpan span, int year, int month) {
    // Built once: slash, backslash, colon, asterisk, question mark, double quote, angle brackets,
    // bar and the control characters 0x00–0x1f. Trimming comes first, so an all-blank name becomes
    // "Sun times". A name made only of refused characters becomes underscores, not empty.
    static const QRegularExpression refused(R"([/\\:*?"<>|\x00-\x1f])");
    QString name = placeName.trimmed();
    name.replace(refused, "_");
    if (name.isEmpty()) name = "Sun times";
    // The month is zero-padded to two digits: year 2023, month 3 gives "2023-03".
    const QString period = span == ExportSpan::Year
                               ? QString::number(year)
                               : QString("%1-%2").arg(year).arg(month, 2, 10, QChar('0'));
    return name + " " + period;
}

std::string exportBytes(const TablePlace& place, const DaySpan& days, ExportFormat format,
                        std::vector<std::string>* leftOut) {
    const std::vector<DayRow> rows = dayTable(place, days.first, days.last);
    if (format == ExportFormat::Csv) return writeCsv(rows);
    // Only the iCalendar branch reads the clock. CSV bytes depend on the rows alone.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const UtcTime stamp{{now.date().year(), now.date().month(), now.date().day()},
                        now.time().hour(),
                        now.time().minute(),
                        now.time().second()};
    // The product text is "major.minor.patch", taken from the build's version macros.
    const std::string product = QString("%1.%2.%3")
                                    .arg(CREPUSK_VERSION_MAJOR)
                                    .arg(CREPUSK_VERSION_MINOR)
                                    .arg(CREPUSK_VERSION_PATCH)
                                    .toStdString();
    // The events' titles and descriptions in the window's language; every
    // other line of the file as any calendar reads it.
    return writeIcs(place, rows, stamp, product, leftOut, defaultIcsColumns(), std::nullopt,
                    translatedIcsWording());
}

}  // namespace crepusk
