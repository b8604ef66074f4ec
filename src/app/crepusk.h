// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Crepusk: the application object.
//
// Design map:
//   Crepusk (this)     owns AppState, the main window frmCal and the lifetime of
//                      the location dialog LocationForm (discarded when a city
//                      file cannot be opened, created afresh on its next use).
//   MainWindow         frmCal: calendar, result boxes, Change Location, About.
//     CalendarDayTips  ui/: a day's tooltip on the calendar (app/day_tooltip.h
//                      gives its text from a day-table row).
//     CalendarMenu     app/: the calendar's Export Month... / Export Year...
//                      (calendar_export.h: days, format, bytes; export_file.h:
//                      the atomic write).
//     YearChartWindow  app/: the shown year's daylight chart (chart/, drawn
//                      by ui/year_chart_view.h), made at the first
//                      "Year Chart..."; follows timesShown() and the shown year.
//     DayWindow        app/: the selected day's altitude and sky-path pictures
//                      (chart/day_chart*, ui/day_chart_view.h), made at the
//                      first "Day..." (Ctrl+D); follows timesShown() and the
//                      calendar's selection.
//   current_place.h    the dialog's place as engine inputs and as a day-table
//                      place; the daylight saving of a day.
//   sunset_state.h     what the sunset box says of itself: "none" explained,
//                      the precise method named.
//   ui/longitude_warning.h  the dialog's warning when the longitude's
//                      direction looks wrong for the zone (set by ShowTimes).
//   LocationForm       ui/: the place: city list, coordinates, zone, date, DST
//                      boxes. It emits what the user did; LocationPresenter
//                      (location_presenter.h) connects that to the driver.
//   calcs.h            ShowTimes (the one recomputation) and CheckDST.
//   app/catalogue.h    LoadCityList, Load List, CityList Click, ApplyCity,
//                      Add to List and Save for Default.
//   platform/city_store.h    reading and writing the city files.
//   platform/zone_dst_rule.h a place's own daylight-saving rule, from its zone id.
//   civil/, sky/, solar/, moon/, cities/, tables/  the core without Qt:
//                      civil time (zones, daylight saving), what the bodies
//                      share, the sun's engine, the moon, the city file
//                      format, day tables and their writers.
// Everything runs on the user-interface thread; a change made by code raises
// the same handler as the user's change, nested inside the changing call.

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "platform/city_store.h"

class QUrl;
class QWidget;

namespace crepusk {

class MainWindow;
class LocationForm;
class AboutBox;

class Crepusk final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Crepusk)
public:
    // Shows a modal message; replaced in tests so that nothing blocks.
    using Notifier = std::function<void(QWidget* parent, const QString& text)>;
    // Opens the About box and returns it; the default builds the real one.
    using AboutOpener = std::function<QWidget*(QWidget* parent)>;
    // Today's date; start-up takes SelDate from it. The default is the system's.
    using Clock = std::function<QDate()>;
    // Opens a manual (a file, or a "man:" address) in the desktop's viewer;
    // false when nothing could open it. The default asks the desktop.
    using HelpOpener = std::function<bool(const QUrl& manual)>;
    // Reads a city file; the default is readCityFile (platform/city_store.h).
    using CityFileReader = crepusk::CityFileReader;

    // cityFolder holds the city files and the help file.
    explicit Crepusk(QString cityFolder, QObject* parent = nullptr);
    ~Crepusk() override;

    void setNotifier(Notifier notifier) { m_notifier = std::move(notifier); }
    void setAboutOpener(AboutOpener opener) { m_aboutOpener = std::move(opener); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setHelpOpener(HelpOpener opener) { m_helpOpener = std::move(opener); }
    // The folder that holds the help file; the program's own by default. The
    // installed manual page and README are looked for beside it
    // (../share/man/man1, ../share/doc/crepusk, ..).
    void setHelpFolder(QString folder) { m_helpFolder = std::move(folder); }
    void setCityFileReader(CityFileReader reader) { m_cityFileReader = std::move(reader); }
    // The settings file (INI); empty, the default, is the desktop's usual
    // one for the program (~/.config/crepusk/crepusk.conf).
    void setSettingsFile(QString path) { m_settingsFile = std::move(path); }
    // The language of the loaded translation, empty for English (none
    // loaded); it decides the clock a first start shows. Set before start().
    void setLanguage(QString language) { m_language = std::move(language); }

    // Start-up: SelDate, the hidden dialog, the city list, then the main window
    // is ready to show (the caller shows it).
    void start();

    AppState& state() { return m_state; }
    const QString& cityFolder() const { return m_cityFolder; }
    MainWindow* mainWindow() const { return m_mainWindow.get(); }

    // The location dialog: created afresh (hidden, with its initial contents
    // and its presenter) when it does not exist, then returned.
    LocationForm* ensureLocationForm();
    // The dialog when it exists, else nullptr; creates nothing.
    LocationForm* locationForm() const;
    // Closes and discards the dialog with everything it holds.
    void discardLocationForm();

    void notify(const QString& text);
    void openAbout();
    // Opens "Crepusk.hlp" of the help folder when that file exists, else the
    // installed manual page, else the README; when none opens, a message says
    // where the manual is.
    void openHelp();
    // Ends the program whatever is open: the location dialog is discarded
    // (its close would only hide it) and the event loop ends.
    void quit();
    CityFileRead readCityFile(const QString& path) const;

    // The caption the dialog writes into the main window: "Crepusk 2.08".
    static QString versionCaption();

    // Ends the program when no window is shown any more.
    void quitWhenNoWindowIsLeft();

    // Ticks or clears Precise Times: remembers it in the settings file and
    // shows the times again.
    void setPreciseTimes(bool on);
    // Shows or hides the moon's phases in the calendar and remembers it.
    void setPhaseSymbols(bool on);
    // Picks how the window writes times (View > Clock): remembers it in the
    // settings file and shows every time again.
    void setClockStyle(ClockStyle style);

    // Today, by the clock set with setClock.
    QDate today() const { return m_clock ? m_clock() : QDate::currentDate(); }

signals:
    // ShowTimes has shown the times again: the place, its daylight saving or
    // the method may have changed.
    void timesShown();

private:
    // Sets a View menu choice and remembers it (view_choices.h); false when
    // it was already so.
    bool setViewChoice(bool AppState::*member, bool on);

    AppState m_state;
    QString m_cityFolder;
    std::unique_ptr<MainWindow> m_mainWindow;
    QPointer<LocationForm> m_locationForm;
    Notifier m_notifier;
    AboutOpener m_aboutOpener;
    Clock m_clock;
    HelpOpener m_helpOpener;
    QString m_helpFolder;
    CityFileReader m_cityFileReader;
    QString m_settingsFile;
    QString m_language;
};

}  // namespace crepusk
