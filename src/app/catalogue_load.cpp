// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/catalogue_text.h"
#include "app/crepusk.h"
#include "platform/city_store.h"
#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk {

namespace {

// Marked for translation but kept as source text; cannotOpen translates it when it is shown.
const char* const kCannotOpen =
    QT_TRANSLATE_NOOP("crepusk::Catalogue", "CITIES.TXT could not be opened.");

// Shows the busy pointer while a file is read.
class BusyPointer {
public:
    // The override cursor is a stack. m_active makes restore idempotent, so an early restore
    // followed by the destructor pops it only once.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { restore(); }
    void restore() {
        if (m_active) QApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

// When no file of that name is found, the result is a value-initialised CityFileRead.
CityFileRead readFromFolder(const Crepusk& app, const QString& name) {
    const std::optional<QString> path = findCityFilePath(app.cityFolder(), name);
    if (!path) return {};
    return app.readCityFile(*path);
}

// Replaces the catalogue and the list's entries with what was read. With
// currentCity given, returns the 1-based position of its last occurrence, or 0.
int fillCatalogue(Crepusk& app, const CityCatalogue& catalogue, const QString* currentCity) {
    AppState& state = app.state();
    SimpleCombo* list = app.ensureLocationForm()->cityList();
    // Slot 0 of both lists is a blank placeholder, so entry k lives at index k and matches the
    // 1-based CityCount.
    state.CityNames = QStringList{QString()};
    state.CityData = QStringList{QString()};
    state.CityCount = 0;
    list->clear();
    int remembered = 0;
    for (const CityEntry& entry : catalogue.entries) {
        const QString name = fromCityBytes(entry.displayName);
        ++state.CityCount;
        list->addItem(name);
        state.CityNames.append(name);
        state.CityData.append(fromCityBytes(entry.dataPart));
        // list->count() just after addItem is the new entry's 1-based position. Later matches
        // overwrite earlier ones: with entries A, B, A and current city A, the result is 3.
        if (currentCity && name == *currentCity) remembered = list->count();
    }
    return remembered;
}

// Tells the user what a load left out or could not read.
void reportLoadProblems(Crepusk& app, const QString& fileName, const CityFileRead& read) {
    // A file too large to read gets only this message; no other problem is reported for it.
    if (read.tooLarge) {
        app.notify(tooLargeText(fileName));
        return;
    }
    // This message does not return, so a partial read can be followed by the skipped-lines message
    // too.
    if (!read.readError.isEmpty()) {
        //: %1 is the city file, %2 the system's reason.
        app.notify(QCoreApplication::translate("crepusk::Catalogue",
                                               "Reading %1 failed part-way (%2). The cities "
                                               "read before the failure are listed.")
                       .arg(fileName, read.readError));
    }
    const std::size_t skipped = read.catalogue.skippedDataLines;
    // The lines beyond kMaxCities are counted by the reader. The message says how many were
    // dropped, using its plural form.
    if (skipped > 0) {
        const int leftOut = static_cast<int>(skipped);
        //: %1 is the city file, %2 the most cities a list holds; %n lines left out.
        app.notify(QCoreApplication::translate("crepusk::Catalogue",
                                               "%1 holds more than %2 cities. The first %2 are "
                                               "listed; %n more lines were left out.",
                                               nullptr, leftOut)
                       .arg(fileName, QString::number(kMaxCities)));
    }
}

void cannotOpen(Crepusk& app, BusyPointer& busy) {
    // The busy pointer is restored before the message, so the message is not shown under a wait
    // cursor. The location dialog is then discarded.
    busy.restore();
    app.notify(QCoreApplication::translate("crepusk::Catalogue", kCannotOpen));
    app.discardLocationForm();
}

void centreOnScreen(QWidget* dialog) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // The frame, title bar included, is centred on the primary screen. For a width of 1920 and a
    // frame of 500 wide, left is 710. Odd halves are truncated by the cast.
    const double left = (area.width() - dialog->frameGeometry().width()) / 2.0;
    const double top = (area.height() - dialog->frameGeometry().height()) / 2.0;
    dialog->move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

}  // namespace

void LoadCityList(Crepusk& app) {
    BusyPointer busy;
    const auto [fileName, read] = readStartingCatalogue(
        app.cityFolder(), [&app](const QString& path) { return app.readCityFile(path); });
    if (!read.opened) {
        cannotOpen(app, busy);
        return;
    }
    LocationForm* form = app.ensureLocationForm();
    // With no current city passed, no position is tracked, and the return value is ignored.
    fillCatalogue(app, read.catalogue, nullptr);
    // The cursor is restored before ApplyCity, since applying may show a message.
    busy.restore();
    // Selecting row 0 makes ApplyCity read currentRow()+1 = 1, the first entry.
    if (app.state().CityCount > 0) form->cityList()->selectRow(0);
    centreOnScreen(form);
    if (app.state().CityCount > 0) ApplyCity(app);
    reportLoadProblems(app, fileName, read);
}

void cmdLoadClick(Crepusk& app) {
    BusyPointer busy;
    const CityFileRead read = readFromFolder(app, kFullCityFile);
    if (!read.opened) {
        cannotOpen(app, busy);
        return;
    }
    AppState& state = app.state();
    const QString current = state.CurCity;
    // CurCity is taken before filling, because CityListClick below overwrites it with the newly
    // selected entry's name.
    const int remembered = fillCatalogue(app, read.catalogue, &current);
    busy.restore();
    if (state.CityCount > 0) {
        CityListClick(app);
        if (state.AutoDST || app.ensureLocationForm()->dstCk()->isChecked()) {
            CheckDST(app, state.SelDate);
        }
        SimpleCombo* list = app.ensureLocationForm()->cityList();
        list->selectRow(0);
        // ShowTimes runs here only when the previously current city is missing from the new file.
        if (remembered != 0) {
            list->selectRow(remembered - 1);
        } else {
            ShowTimes(app);
        }
    }
    // Problems are reported under the full file's name, after the list is refilled.
    reportLoadProblems(app, kFullCityFile, read);
}

}  // namespace crepusk
