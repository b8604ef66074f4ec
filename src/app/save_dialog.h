// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace crepusk {

// The desktop's save dialog over parent, with caption, a suggested path and
// filters given by their untranslated texts (kCsvFilter, kPngFilter, ...).
// The dialog shows the filters in the user's language; *chosenFilter comes
// in as the filter to preselect and goes out as the untranslated text of the
// one the user left chosen, so callers compare it with the constants.
// Returns the chosen path, or an empty text when the user cancelled.
QString askSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                    const QStringList& filters, QString* chosenFilter);

// A filter's text in the user's language.
QString shownFilter(const QString& filter);

}  // namespace crepusk
