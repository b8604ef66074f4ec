// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

#include "app/calcs.h"
#include "app/catalogue.h"
#include "app/catalogue_text.h"
#include "app/crepusk.h"
#include "cities/city_file.h"
#include "cities/city_writer.h"
#include "civil/zone_table.h"
#include "platform/city_refusal_text.h"
#include "platform/city_store.h"
#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk {

namespace {

// The zero-filled box texts are kept so that the same texts are both written and, for Add, put
// back in the boxes.
struct FilledTexts {
    QString latDeg, latSec, longDeg, longSec;
};

QString filled(const QLineEdit* box, std::size_t width) {
    return QString::fromStdString(zeroFill(box->text().toStdString(), width));
}

FilledTexts zeroFilledTexts(const LocationForm* form) {
    // Longitude degrees get width 3 (they reach 180); latitude degrees and both minute boxes get
    // width 2.
    return {filled(form->latDeg(), 2), filled(form->latSec(), 2), filled(form->longDeg(), 3),
            filled(form->longSec(), 2)};
}

// The zone id is written after the pre-sort key when the place has one.
ComposeResult composeCurrentPlace(const LocationForm* form, const FilledTexts& texts, bool autoDst,
                                  const QString& zoneId) {
    // The list's text is split into a city name and a region for the record's separate fields.
    auto [name, region] = splitDisplayName(form->cityList()->text().toStdString());
    CityRecord record;
    record.name = std::move(name);
    record.region = std::move(region);
    record.latDir = form->latDir()->text().toStdString();
    record.latDeg = texts.latDeg.toStdString();
    record.latMin = texts.latSec.toStdString();
    record.longDir = form->longDir()->text().toStdString();
    record.longDeg = texts.longDeg.toStdString();
    record.longMin = texts.longSec.toStdString();
    // The zone code is looked up from the zone list's current text.
    record.zoneCode = zoneCodeOf(form->tzList()->currentText().toStdString());
    record.autoDst = autoDst;
    record.zoneId = zoneId.toStdString();
    return composeDataLine(record);
}

void refuse(Crepusk& app, const ComposeResult& result) {
    // The refusal reason comes first, then the instruction naming the field to correct.
    app.notify(cityRefusalText(result) +
               //: %1 is the box to correct ("latitude", "city name").
               QCoreApplication::translate("crepusk::Catalogue",
                                           "\n\nCorrect the %1 and try again; nothing was "
                                           "written.")
                   .arg(cityFieldText(result.field)));
}

void writeBack(QLineEdit* box, const QString& text) {
    // Only a text that differs is set, so an unchanged box does not trigger a change-driven
    // recompute.
    if (box->text() != text) box->setText(text);
}

}  // namespace

void cmdAddClick(Crepusk& app) {
    LocationForm* form = app.ensureLocationForm();
    const FilledTexts texts = zeroFilledTexts(form);
    // Add records only the automatic-daylight-saving box; Save below also counts the manual one.
    const ComposeResult line =
        composeCurrentPlace(form, texts, form->dstAutoCk()->isChecked(), app.state().ZoneId);
    // A refused line changes neither the boxes nor any file.
    if (!line.ok()) {
        refuse(app, line);
        return;
    }
    // The boxes show the filled texts from now on; each change recomputes.
    writeBack(form->latDeg(), texts.latDeg);
    writeBack(form->latSec(), texts.latSec);
    writeBack(form->longDeg(), texts.longDeg);
    writeBack(form->longSec(), texts.longSec);

    // An existing full city file in the folder is appended to; otherwise the path names a new file
    // there.
    const QString path = findCityFilePath(app.cityFolder(), kFullCityFile)
                             .value_or(QDir(app.cityFolder()).filePath(kFullCityFile));
    const QString error = appendCityLine(path, line.line);
    if (!error.isEmpty())
        app.notify(
            //: %1 is why the city file could not be written.
            QCoreApplication::translate("crepusk::Catalogue",
                                        "%1\nThe cities already in the file are kept.")
                .arg(error));
}

void cmdSaveClick(Crepusk& app) {
    LocationForm* form = app.ensureLocationForm();
    // Either daylight-saving box being checked sets the flag written to the default file.
    const bool flag = form->dstCk()->isChecked() || form->dstAutoCk()->isChecked();
    const ComposeResult line =
        composeCurrentPlace(form, zeroFilledTexts(form), flag, app.state().ZoneId);
    if (!line.ok()) {
        refuse(app, line);
        return;
    }
    // An existing default file is replaced in place; when none is found, a file named
    // kNewDefaultCityFile is created in the city folder.
    const QString path = findCityFilePath(app.cityFolder(), kDefaultCityFile)
                             .value_or(QDir(app.cityFolder()).filePath(kNewDefaultCityFile));
    const QString error = replaceCityFile(path, defaultFileBytes(line.line));
    if (!error.isEmpty()) {
        //: %1 is why the city file could not be written.
        app.notify(QCoreApplication::translate("crepusk::Catalogue",
                                               "%1\nThe default city was not changed.")
                       .arg(error));
        return;
    }
    // The dialog shows the place as the saved file reads back, whichever
    // entry of the list is selected.
    // A composed line always reads back as one entry.
    const CityEntry saved = parseCityFile(defaultFileBytes(line.line)).entries.front();
    form->cityList()->setText(fromCityBytes(saved.displayName));
    applyCityRecord(app, fromCityBytes(saved.dataPart));
    ShowTimes(app);
    // The dialog is hidden only after a successful write and apply; any failure returns earlier
    // with the dialog still shown.
    app.ensureLocationForm()->hide();
}

}  // namespace crepusk
