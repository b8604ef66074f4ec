// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue operations of the location dialog: loading the city list,
// applying a city, and writing the current place to the city files.

namespace crepusk {

class Crepusk;

// Start-up: fills the city list from the default city file ("city.txt", else
// "CITIES.TXT"), applies the first city and centres the dialog.
void LoadCityList(Crepusk& app);

// Load List: replaces the list with the full city file and makes the city
// that was current current again when the file holds it.
void cmdLoadClick(Crepusk& app);

// A pick in the city list: CurCity and the list's text become the picked
// display name, then the entry is applied.
void CityListClick(Crepusk& app);

// Applies the selected entry (entry 1 when none is) to the dialog's fields,
// zone and daylight-saving boxes, then recomputes.
void ApplyCity(Crepusk& app);

// Applies the data part record (a city line's fixed columns and tail) as
// ApplyCity does; CurCity becomes the city list's text.
void applyCityRecord(Crepusk& app, const QString& record);

// Add to List: appends the current place to "CITIES.TXT".
void cmdAddClick(Crepusk& app);

// Save for Default: makes the current place the default city file.
void cmdSaveClick(Crepusk& app);

// The zone table and the dialog's zone list, filled once per run.
void FillTimeZones(Crepusk& app);

}  // namespace crepusk
