// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The programs' translations: which of the shipped languages the desktop
// asks for, and loading it with Qt's own translation of its standard texts
// (buttons, dialogs). The shipped .qm files are embedded under :/i18n/
// (translations/CMakeLists.txt); Qt's come from Debian's
// qt6-translations-l10n, in QLibraryInfo's translations folder.

#include <QString>
#include <QStringList>
#include <Qt>

namespace crepusk {

// The folder of the embedded translations, ":/i18n".
QString shippedTranslationsFolder();

// The shipped languages: "de", "fr", "pt_BR", ... (the names of the
// crepusk_<language>.qm files in folder), sorted.
QStringList shippedLanguages(const QString& folder = shippedTranslationsFolder());

// The language to show, from the desktop's languages in order of preference
// (QLocale::uiLanguages(): "pt-BR", "de-Latn-DE", "fr", "C"; "_" is taken for
// "-" too): the first that names a language of available, by its full name
// ("pt_BR") or by its language alone ("de" for "de-AT"). English ("en",
// "en-GB"), "C" and "POSIX" before any of them mean English: empty. An
// unknown or unshipped language ("xx", "ja") is passed over. Empty when
// nothing fits.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Installs into the running QCoreApplication the translation chosen for
// uiLanguages from folder, and Qt's own translation for that language
// (qtbase_<language>.qm, or qtbase_<base language>.qm, from qtFolder; the
// window speaks the language even where Qt has none); in the C locale the
// messages' locale becomes C.UTF-8, so that the gazetteer's names (gettext)
// follow LANGUAGE as the window does. Nothing is installed,
// and nothing said, when the choice is English or no file fits. Returns the
// language loaded ("de"), or empty. Call once, after the application object
// is made and before any window is built; loadedLanguage() gives the answer
// afterwards.
QString installTranslations(const QStringList& uiLanguages, const QString& folder,
                            const QString& qtFolder);

// installTranslations for the desktop's languages, the shipped files and
// Qt's translations folder; and the C library's numbers back to the C
// locale's (a decimal point in every language).
QString installTranslations();

// The writing direction of the desktop's first language that Qt knows
// (right to left for "ar", "he", "fa"; "xx" and "C" are passed over), left to
// right when none. The window mirrors for it whether or not it speaks the
// language, as Qt's own dialogs do.
Qt::LayoutDirection desktopLayoutDirection(const QStringList& uiLanguages);

// The language installTranslations loaded ("de", "pt_BR"), empty for English.
QString loadedLanguage();

}  // namespace crepusk
