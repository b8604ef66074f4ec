// SPDX-License-Identifier: GPL-3.0-or-later
// Export Month... and Export Year... from the calendar's context menu, with
// the save dialog's answer put in by the test. What is written is read back
// by real CSV and iCalendar parsers (tests/support/read_export.py).

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <string>

#include "app/calendar_menu.h"
#include "civil/dst_window.h"
#include "solar/engine.h"
#include "support/app_fixture.h"
#include "support/file_size_limit.h"

namespace crepusk::testing {
namespace {

// gtest prints std::string values when a comparison fails, so QStrings are turned into them.
std::string str(const QString& text) {
    return text.toStdString();
}

const std::string kNewYork = cityLine("New York", " NY", "N40 45 W074 00 EST Y ");

// One sunrise or sunset at New York as the engine gives it, with the United
// States rule of the day: minutes after local midnight, or -1 for none.
int newYorkMinute(const QDate& day, bool rising) {
    // The engine gets the zone as -5 and -1 on days the United States rule puts in daylight
    // saving, else 0.
    const CivilDate civil{day.year(), day.month(), day.day()};
    const std::int16_t dst = isUsDaylightSaving(civil) ? -1 : 0;
    const SunEvent event =
        sunEvent(prepareEngine("74.00", "40.45", -5, dst, civil), rising, kOfficialZenithCos);
    // Any kind other than Time counts as no event.
    return event.kind == EventKind::Time ? event.minuteOfDay : -1;
}

QString clock(int minute) {
    // Minutes after midnight as zero-padded hours and minutes: 390 gives "06:30".
    return QString("%1:%2").arg(minute / 60, 2, 10, QChar('0')).arg(minute % 60, 2, 10, QChar('0'));
}

class CalendarExportTest : public AppFixture {
protected:
    // The window must be exposed before the context menu and clicks can find their geometry; March
    // 2023 is shown because daylight saving starts within it, on the 12th.
    void SetUp() override {
        writeFile("city.txt", defaultFile(kNewYork));
        start();
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
        mainWindow()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
        ASSERT_TRUE(m_out.isValid());
        mainWindow()->selCal()->setCurrentPage(2023, 3);
    }

    QString outPath(const QString& name) const { return QDir(m_out.path()).filePath(name); }

    // Right-clicks a day of the calendar and clicks the menu entry, the save
    // dialog answering with path and filter.
    void exportThroughMenu(const char* action, const QString& path, const QString& filter) {
        // Stands in for the save dialog: it records the suggested name, answers with filter and
        // returns path, an empty path being taken as a cancel.
        mainWindow()->calendarMenu()->setSavePathChooser(
            [this, path, filter](QWidget*, const QString& suggested, QString* chosenFilter) {
                suggestions.append(suggested);
                *chosenFilter = filter;
                return path;
            });
        auto* view = mainWindow()->selCal()->findChild<QTableView*>("qt_calendar_calendarview");
        QWidget* viewport = view->viewport();
        // A cell away from the first row and column, so the right-click lands on a day rather than
        // on the day names or week numbers.
        const QPoint pos = view->visualRect(view->model()->index(3, 3)).center();
        // Sent straight to the viewport, where the calendar view receives its context menu events.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);

        auto* menu = mainWindow()->findChild<QMenu*>("selCalMenu");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        QStringList texts;
        // The entries are the menu bar's, mnemonics and all.
        QAction* entry = nullptr;
        for (QAction* a : menu->actions()) {
            // Mnemonic ampersands are removed, and separators read as empty texts, which gives the
            // "||" in the expected list.
            texts.append(QString(a->text()).remove('&'));
            if (a->objectName() == action) entry = a;
        }
        EXPECT_EQ(
            str(texts.join('|')),
            "Find a Place...||Export Month...|Export Year...|Year Chart...|Day...||Precise Times");
        ASSERT_NE(entry, nullptr);
        // Clicking at the entry's centre triggers it, which must also close the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        EXPECT_FALSE(menu->isVisible());
    }

    // The parsers' reading of a file, one line per row or event.
    QStringList readBack(const char* kind, const QString& path) {
        QProcess python;
        // The script gets the kind and the path; it has 60 seconds, a nonzero exit prints its
        // stderr, and empty output lines are dropped.
        python.start("/usr/bin/python3", {CREPUSK_TEST_SUPPORT "/read_export.py", kind, path});
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    QStringList suggestions;

private:
    // A fresh temporary folder for each test, so the file counts in later tests see only what that
    // test wrote.
    QTemporaryDir m_out;
};

TEST_F(CalendarExportTest, MonthToCsvHoldsEveryDayAsTheEngineGivesIt) {
    const QString path = outPath("march.csv");
    // The path ends in .csv while the filter is iCalendar: the file must come out as CSV.
    exportThroughMenu("actExportMonth", path, kIcsFilter);  // the extension decides
    ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    // The suggested name's last path part is the place and the month.
    EXPECT_EQ(str(suggestions.value(0).section('/', -1)), "New York, NY 2023-03");

    const QStringList lines = readBack("csv", path);
    // The header row and one row for each of March's 31 days.
    ASSERT_EQ(lines.size(), 1 + 31);
    EXPECT_EQ(str(lines[0]),
              "date,sunrise,sunset,day_length,civil_dawn,civil_dusk,nautical_dawn,nautical_dusk,"
              "astronomical_dawn,astronomical_dusk,utc_offset,note");
    for (int d = 1; d <= 31; ++d) {
        const QDate day(2023, 3, d);
        SCOPED_TRACE(str(day.toString(Qt::ISODate)));
        // The script prints each row as five '|'-separated fields: date, sunrise, sunset, UTC
        // offset and note.
        const QStringList f = lines[d].split('|');
        ASSERT_EQ(f.size(), 5);
        EXPECT_EQ(str(f[0]), str(day.toString(Qt::ISODate)));
        EXPECT_EQ(str(f[1]), str(clock(newYorkMinute(day, true))));
        EXPECT_EQ(str(f[2]), str(clock(newYorkMinute(day, false))));
        // The offset moves from -05:00 to -04:00 on the 12th, the day daylight saving starts.
        EXPECT_EQ(str(f[3]), d < 12 ? "-05:00" : "-04:00");
    }
    // The worked example.
    EXPECT_EQ(str(lines[1].section('|', 1, 2)), "06:30|17:47");
    // The note field of row 12, that is 12 March, names the change.
    EXPECT_NE(str(lines[12].section('|', 4)).find("daylight saving starts"), std::string::npos);
}

TEST_F(CalendarExportTest, MonthToICalendarHoldsEverySunriseAndSunsetInUtc) {
    // No extension: the chosen filter's is added.
    exportThroughMenu("actExportMonth", outPath("march"), kIcsFilter);
    ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    const QStringList lines = readBack("ics", outPath("march.ics"));
    // The VERSION line, then sunrise and sunset for each day, sunrise first, matching the loop
    // order below.
    ASSERT_EQ(lines.size(), 1 + 2 * 31);
    EXPECT_EQ(str(lines[0]), "VERSION 2.0");
    QSet<QString> uids;
    int index = 1;
    for (int d = 1; d <= 31; ++d) {
        const QDate day(2023, 3, d);
        const int offset = d < 12 ? -5 * 60 : -4 * 60;
        for (const bool rising : {true, false}) {
            SCOPED_TRACE(str(day.toString(Qt::ISODate)) + (rising ? " sunrise" : " sunset"));
            const QStringList f = lines[index++].split('|');
            ASSERT_EQ(f.size(), 3);
            EXPECT_TRUE(f[0].startsWith(rising ? "Sunrise" : "Sunset")) << str(f[0]);
            EXPECT_TRUE(f[0].contains("New York, NY")) << str(f[0]);
            // Local minute minus the offset gives UTC: a sunrise at 390 minutes with offset -300
            // is at 690, that is 11:30 UTC.
            const QDateTime utc = QDateTime(day, QTime(0, 0), Qt::UTC)
                                      .addSecs(60 * (newYorkMinute(day, rising) - offset));
            EXPECT_EQ(str(f[1]), str(utc.toString("yyyy-MM-ddTHH:mm")));
            uids.insert(f[2]);
        }
    }
    // Every event carries its own UID.
    EXPECT_EQ(uids.size(), 2 * 31);
}

TEST_F(CalendarExportTest, YearToCsvAndICalendarCoverTheShownYear) {
    exportThroughMenu("actExportYear", outPath("year.csv"), kCsvFilter);
    // Both answers use the CSV filter; the .ics extension alone must make the second one
    // iCalendar.
    exportThroughMenu("actExportYear", outPath("year.ics"), kCsvFilter);
    ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    EXPECT_EQ(str(suggestions.value(0).section('/', -1)), "New York, NY 2023");

    const QStringList csv = readBack("csv", outPath("year.csv"));
    // 2023 is not a leap year: the header and 365 rows.
    ASSERT_EQ(csv.size(), 1 + 365);
    QDate day(2023, 1, 1);
    for (int i = 1; i <= 365; ++i, day = day.addDays(1)) {
        ASSERT_EQ(str(csv[i].section('|', 0, 0)), str(day.toString(Qt::ISODate)));
    }
    // Row 0 is the header, so a day's year number is its row index.
    EXPECT_NE(str(csv[QDate(2023, 11, 5).dayOfYear()].section('|', 4)).find("daylight saving ends"),
              std::string::npos);
    const QStringList ics = readBack("ics", outPath("year.ics"));
    EXPECT_EQ(ics.size(), 1 + 2 * 365);
}

TEST_F(CalendarExportTest, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    const QString path = outPath("old.csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept\n");
    }
    {
        // The size limit holds only within this block; a year's CSV is far larger than 4096 bytes,
        // so the write fails.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        exportThroughMenu("actExportYear", path, kCsvFilter);
    }

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(str(messages[0]), "Could not write \"" + str(path) + "\": File too large.");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll().toStdString(), "kept\n");
    // Only the old file remains in the folder.
    EXPECT_EQ(QDir(outPath("")).entryList(QDir::Files).size(), 1) << "no temporary file is left";

    // A folder that does not exist: the message names the file.
    messages.clear();
    // Only the start of the message is checked, since the reason after the colon comes from the
    // system.
    exportThroughMenu("actExportMonth", outPath("missing/march.csv"), kCsvFilter);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(str(messages[0])
                  .rfind("Could not write \"" + str(outPath("missing/march.csv")) + "\": ", 0),
              0u)
        << str(messages[0]);
}

// Far west of its zone's meridian, the last sunset of 9999 falls in UTC year
// 10000, which no iCalendar date holds: it is left out, and the user told.
TEST_F(CalendarExportTest, EventsPastTheLastICalendarDateAreLeftOutAndTold) {
    // A new default place 135 degrees west on Eastern time, and the app is started again with it.
    writeFile("city.txt", defaultFile(cityLine("Far West", " XX", "N40 45 W135 00 EST N ")));
    start();
    ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
    mainWindow()->show();
    mainWindow()->selCal()->setCurrentPage(9999, 12);
    const QString path = outPath("last.ics");
    exportThroughMenu("actExportMonth", path, kIcsFilter);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(str(messages[0]),
              str(QStringLiteral("\"%1\" is written without 1 event(s) whose UTC date lies outside "
                                 "0001-01-01..9999-12-31, which an iCalendar file cannot hold: "
                                 "sunset of 9999-12-31.")
                      .arg(path)));
    // The VERSION line and every event but the one left out.
    EXPECT_EQ(readBack("ics", path).size(), 1 + 2 * 31 - 1);
}

TEST_F(CalendarExportTest, CancellingTheSaveDialogWritesNothing) {
    // An empty path is a cancel: the chooser is still asked once, but nothing is written.
    exportThroughMenu("actExportMonth", QString(), kCsvFilter);
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QDir(outPath("")).entryList(QDir::Files).isEmpty());
}

TEST(ExportTarget, TheExtensionDecidesElseTheFilter) {
    const struct {
        const char* name;
        QString path;
        QString filter;
        QString expectedPath;
        ExportFormat format;
    } cases[] = {
        {"csv extension", "/t/a.csv", kIcsFilter, "/t/a.csv", ExportFormat::Csv},
        {"upper-case ics extension", "/t/a.ICS", kCsvFilter, "/t/a.ICS", ExportFormat::ICalendar},
        {"none, iCalendar filter", "/t/a", kIcsFilter, "/t/a.ics", ExportFormat::ICalendar},
        {"none, CSV filter", "/t/a", kCsvFilter, "/t/a.csv", ExportFormat::Csv},
        {"a point in the name", "/t/St. Louis, MO 2023", kIcsFilter, "/t/St. Louis, MO 2023.ics",
         ExportFormat::ICalendar},
        {"another extension", "/t/a.txt", kCsvFilter, "/t/a.txt.csv", ExportFormat::Csv},
    };
    // Each case checks that an extension of csv or ics (in either case) is kept, and that any
    // other or none gets the filter's extension appended: "a.txt" becomes "a.txt.csv".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportTarget target = exportTargetFor(c.path, c.filter);
        EXPECT_EQ(str(target.path), str(c.expectedPath));
        EXPECT_EQ(target.format, c.format);
    }
    // '/', ':', '"' and '?' each become '_', while blanks stay; a name of only blanks gives "Sun
    // times", and a year span omits the month.
    EXPECT_EQ(str(suggestedExportName("A/B: \"C\"?", ExportSpan::Month, 2023, 3)),
              "A_B_ _C__ 2023-03");
    EXPECT_EQ(str(suggestedExportName("  ", ExportSpan::Year, 2023, 3)), "Sun times 2023");
}

}  // namespace
}  // namespace crepusk::testing
