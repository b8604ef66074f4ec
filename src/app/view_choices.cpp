// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_choices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <iterator>
#include <memory>

namespace crepusk {

namespace {

// One line a remembered choice.
constexpr ViewChoice kChoices[] = {
    {"preciseTimes", &AppState::PreciseTimes, false},
    {"phaseSymbols", &AppState::PhaseSymbols, true},
};

// An empty path opens the native settings under the name "crepusk" for both organization and
// application; any other path is opened as an INI file. Each call builds a new object, so each
// read or write starts from what is on disk at that moment.
std::unique_ptr<QSettings> open(const QString& path) {
    if (path.isEmpty()) return std::make_unique<QSettings>("crepusk", "crepusk");
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Every message goes to standard error as one line, led by "crepusk: ", for a user who started the
// program from a terminal.
void warn(const QString& text) {
    std::fprintf(stderr, "crepusk: %s\n", qPrintable(text));
}

}  // namespace

// count receives the table's length (2 here) and must point at an int; the pointer returned stays
// valid for the whole run.
const ViewChoice* viewChoices(int* count) {
    *count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

// A linear scan comparing member pointers, so the answer depends only on which AppState field is
// named.
const ViewChoice* viewChoiceFor(bool AppState::*member) {
    for (const ViewChoice& choice : kChoices) {
        if (choice.member == member) return &choice;
    }
    return nullptr;
}

void readViewChoices(const QString& path, AppState& state) {
    // The defaults go in first, so each early return and each value that is not understood leaves
    // that choice at its default.
    for (const ViewChoice& choice : kChoices) state.*choice.member = choice.byDefault;
    const std::unique_ptr<QSettings> settings = open(path);
    const QString file = settings->fileName();
    // A status other than NoError right after opening means the file could not be read or parsed.
    if (settings->status() != QSettings::NoError) {
        warn(QCoreApplication::translate(
                 "crepusk::ViewChoices",
                 "the settings file %1 could not be read; the View menu's choices are the "
                 "defaults.")
                 .arg(file));
        return;
    }
    // A file that does not exist is not an error and gives the defaults silently; only a file that
    // exists but cannot be read is reported here.
    if (QFileInfo::exists(file) && !QFileInfo(file).isReadable()) {
        warn(QCoreApplication::translate(
                 "crepusk::ViewChoices",
                 "the settings file %1 is not readable; the View menu's choices are the "
                 "defaults.")
                 .arg(file));
        return;
    }
    for (const ViewChoice& choice : kChoices) {
        // A key that is absent keeps its default and prints nothing.
        if (!settings->contains(choice.key)) continue;
        // The value is trimmed and lowered, so " True " and "FALSE" are both accepted.
        const QString value = settings->value(choice.key).toString().trimmed().toLower();
        if (value == "true") {
            state.*choice.member = true;
        } else if (value == "false") {
            state.*choice.member = false;
        } else {
            // The warning quotes the value as stored, before trimming, so the user can find it in
            // the file.
            warn(QCoreApplication::translate(
                     "crepusk::ViewChoices",
                     "the settings file %1 holds \"%2\" for %3, neither true nor false; "
                     "the default is used.")
                     .arg(file, settings->value(choice.key).toString(), choice.key));
        }
    }
}

bool writeViewChoice(const QString& path, const ViewChoice& choice, bool on) {
    const std::unique_ptr<QSettings> settings = open(path);
    // Writing into a file that failed to parse would save only the entries that were understood,
    // so the write is refused instead.
    if (settings->status() != QSettings::NoError) {
        // A garbled file would be written over with only what was understood:
        // it is left as it is.
        warn(QCoreApplication::translate(
                 "crepusk::ViewChoices",
                 "the settings file %1 could not be read, so it is left as it is; the "
                 "choice holds until the program ends.")
                 .arg(settings->fileName()));
        return false;
    }
    // A bool is stored, which an INI file holds as true or false, the two words the reader
    // accepts.
    settings->setValue(choice.key, on);
    // sync writes now and refreshes status, so a failed write is caught by the check below instead
    // of passing unnoticed when the object is destroyed.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        warn(QCoreApplication::translate(
                 "crepusk::ViewChoices",
                 "the settings file %1 could not be written; the choice holds until the "
                 "program ends.")
                 .arg(settings->fileName()));
        return false;
    }
    return true;
}

}  // namespace crepusk
