// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstring>

namespace crepusk {

namespace {

constexpr char kPrefix[] = "crepusk_";

QString& loaded() {
    static QString language;
    return language;
}

bool meansEnglish(const QString& language) {
    return language == u"C" || language == u"POSIX" || language == u"en" ||
           language.startsWith(u"en_");
}

}  // namespace

QString shippedTranslationsFolder() {
    return QStringLiteral(":/i18n");
}

QStringList shippedLanguages(const QString& folder) {
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({QString(kPrefix) + "*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << QFileInfo(file).completeBaseName().mid(int(std::size(kPrefix)) - 1);
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');
        if (meansEnglish(language)) return {};
        const QStringList parts = language.split(u'_');
        // "pt_BR" as it stands, then "pt_BR" out of "pt_Latn_BR", then "pt".
        QStringList candidates{language};
        if (parts.size() == 3) candidates << parts[0] + u'_' + parts[2];
        candidates << parts[0];
        for (const QString& candidate : candidates) {
            if (available.contains(candidate)) return candidate;
        }
    }
    return {};
}

QString installTranslations(const QStringList& uiLanguages, const QString& folder,
                            const QString& qtFolder) {
    const QString language = chooseLanguage(uiLanguages, shippedLanguages(folder));
    if (language.isEmpty()) return {};
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(kPrefix + language, folder) || !QCoreApplication::installTranslator(ours)) {
        delete ours;
        return {};
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QString base = language.section(u'_', 0, 0);
    if ((qt->load("qtbase_" + language, qtFolder) || qt->load("qtbase_" + base, qtFolder))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    // The gazetteer's place names come through gettext, which passes LANGUAGE
    // over in the C locale (Qt does not): the messages' locale becomes C's
    // UTF-8 twin, still English for the system's own texts.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages && (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    loaded() = language;
    return language;
}

QString installTranslations() {
    // Qt's application object took the C library's locale from the desktop:
    // in German its printf and strtod would write and read "42,9". Numbers
    // for programs (CSV, JSON, iCalendar, city files) keep the point; those
    // a person reads go through QLocale.
    std::setlocale(LC_NUMERIC, "C");
    return installTranslations(QLocale::system().uiLanguages(), shippedTranslationsFolder(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Qt::LayoutDirection desktopLayoutDirection(const QStringList& uiLanguages) {
    for (const QString& language : uiLanguages) {
        const QLocale locale(language);
        if (locale.language() != QLocale::C) return locale.textDirection();
    }
    return Qt::LeftToRight;
}

QString loadedLanguage() {
    return loaded();
}

}  // namespace crepusk
