// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace crepusk {

// Translates in the crepusk::FileFilters context, so the filter constants must be marked there; a
// text without a translation comes back unchanged.
QString shownFilter(const QString& filter) {
    return QCoreApplication::translate("crepusk::FileFilters", filter.toUtf8().constData());
}

QString askSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                    const QStringList& filters, QString* chosenFilter) {
    QStringList shown;
    for (const QString& filter : filters) shown << shownFilter(filter);
    QString chosen = chosenFilter ? shownFilter(*chosenFilter) : QString();
    const QString path = QFileDialog::getSaveFileName(parent, caption, suggestedPath,
                                                      shown.join(QStringLiteral(";;")), &chosen);
    if (chosenFilter) {
        // shown was built in the same order as filters, so an index into one is an index into the
        // other; a text not found leaves *chosenFilter as it came in.
        const qsizetype index = shown.indexOf(chosen);
        if (index >= 0) *chosenFilter = filters.at(index);
    }
    return path;
}

}  // namespace crepusk
