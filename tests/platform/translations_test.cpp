// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's language: which shipped translation its languages choose,
// and what installing one does to the window and to Qt's own buttons. A
// small German fixture (tests/data/i18n) stands for the shipped files.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTranslator>

#include "platform/translations.h"
#include "support/app_fixture.h"

namespace crepusk::testing {
namespace {

// Folder of the German test fixture. The test below shows that shippedLanguages reads only "de"
// from it, while the compiled-in list has five languages.
const QString kFixture = QStringLiteral(CREPUSK_TEST_TRANSLATIONS);
// Qt's own translations folder. The German "Abbrechen" on the standard Cancel button can only come
// from Qt's catalogue here, not from the fixture.
const QString kQtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

// What Qt says while something runs (warnings included).
class MessageCatcher {
public:
    // Clears the shared list first, so each catcher starts empty, then installs its handler and
    // keeps the previous one for the destructor to restore. Only one catcher should live at a
    // time, since all of them share one list.
    MessageCatcher() { s_caught.clear(), m_previous = qInstallMessageHandler(catchMessage); }
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    const QStringList& caught() const { return s_caught; }

private:
    // Must be static because qInstallMessageHandler takes a plain function pointer with no object.
    // The message type is ignored, so debug output and warnings alike count as caught.
    static void catchMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
        s_caught << text;
    }
    static inline QStringList s_caught;
    QtMessageHandler m_previous = nullptr;
};

// Takes every installed translation out again.
void removeTranslations() {
    // findChildren reaches only translators whose parent is the application object. The
    // empty-children check in the English test depends on that same parenting.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        delete translator;
    }
}

// Top-level menu texts in menu-bar order, with their '&' mnemonic markers kept.
QStringList menuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    return titles;
}

// A throwaway box whose Cancel button text comes from Qt's installed translations. This shows
// whether Qt's own catalogue took effect, apart from the program's.
QString qtCancelText() {
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

TEST(ChooseLanguage, TakesTheFirstShippedLanguageUnlessEnglishComesFirst) {
    const QStringList shipped{"de", "es", "fr", "nl", "pt_BR"};
    const struct {
        const char* name;
        QStringList desktop;
        QString chosen;
    } cases[] = {
        {"a language alone", {"de"}, "de"},
        {"with a script and territory", {"de-Latn-DE", "de-DE"}, "de"},
        {"another territory of a shipped language", {"fr-CA"}, "fr"},
        {"a territory that the file names", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {"the same with underscores", {"pt_BR"}, "pt_BR"},
        {"another Portuguese is not Brazilian", {"pt-PT", "pt"}, ""},
        {"an unknown language is passed over", {"xx", "nl"}, "nl"},
        {"an unshipped one too", {"ja-JP", "es-MX"}, "es"},
        {"English first wins", {"en-GB", "de"}, ""},
        {"English alone", {"en"}, ""},
        {"the C locale", {"C"}, ""},
        {"an unknown language, then C", {"xx", "C", "de"}, ""},
        {"nothing", {}, ""},
    };
    // The cases show the rules. A script or territory falls back to its language (fr-CA gives fr).
    // A file that names a territory matches only that territory, with a hyphen or an underscore.
    // An unknown language is skipped. English or C ends the search with "", even when shipped
    // languages follow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseLanguage(c.desktop, shipped), c.chosen);
    }
}

TEST(ShippedLanguages, AreTheFiveCompiledIntoTheProgram) {
    EXPECT_EQ(shippedLanguages(), (QStringList{"de", "es", "fr", "nl", "pt_BR"}));
    EXPECT_EQ(shippedLanguages(kFixture), QStringList{"de"});
}

// The first recognised language decides. "xx" is skipped and then "he" mirrors, but a leading "de"
// keeps left-to-right although "ar" follows.
TEST(LayoutDirection, MirrorsForARightToLeftDesktop) {
    EXPECT_EQ(desktopLayoutDirection({"ar", "ar-Arab-EG"}), Qt::RightToLeft);
    EXPECT_EQ(desktopLayoutDirection({"xx", "he"}), Qt::RightToLeft);
    EXPECT_EQ(desktopLayoutDirection({"de", "ar"}), Qt::LeftToRight);
    EXPECT_EQ(desktopLayoutDirection({"C"}), Qt::LeftToRight);
    EXPECT_EQ(desktopLayoutDirection({}), Qt::LeftToRight);
}

class TranslationsTest : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST Y ")));
    }
    // Translations are removed before the base teardown so that German cannot leak into the Qt
    // buttons of later tests.
    void TearDown() override {
        removeTranslations();
        AppFixture::TearDown();
    }
};

TEST_F(TranslationsTest, GermanGivesTheGermanMenuAndQtsOwnButtons) {
    // Read before installing, so the same call is seen to switch from Cancel to Abbrechen.
    const QString english = qtCancelText();
    MessageCatcher messages;
    // Installed before start(), so the window is built while the German translator is in place.
    EXPECT_EQ(installTranslations({"de-DE", "de"}, kFixture, kQtFolder), "de");
    start();
    EXPECT_EQ(menuTitles(*mainWindow()).mid(0, 3), (QStringList{"&Datei", "&Ort", "&Ansicht"}));
    EXPECT_EQ(english, "Cancel");
    EXPECT_EQ(qtCancelText(), "Abbrechen");
    // Any Qt message, such as a warning about a file that failed to load, fails the test and is
    // printed.
    EXPECT_TRUE(messages.caught().isEmpty()) << messages.caught().join('\n').toStdString();
}

TEST_F(TranslationsTest, AnUnknownLanguageOrCStaysEnglishWithoutAWord) {
    // en-US belongs here: English yields no translator at all, not an English one.
    for (const QStringList& desktop : {QStringList{"xx"}, QStringList{"C"}, QStringList{"en-US"}}) {
        SCOPED_TRACE(desktop.join(',').toStdString());
        MessageCatcher messages;
        EXPECT_EQ(installTranslations(desktop, kFixture, kQtFolder), "");
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
        EXPECT_EQ(qtCancelText(), "Cancel");
        EXPECT_TRUE(messages.caught().isEmpty()) << messages.caught().join('\n').toStdString();
    }
    start();
    EXPECT_EQ(menuTitles(*mainWindow()).mid(0, 3), (QStringList{"&File", "&Place", "&View"}));
}

// Run by ctest with the desktop's language in the environment (LANGUAGE,
// LANG); the window is built as the program builds it.
TEST_F(TranslationsTest, DesktopLanguageFromTheEnvironment) {
    // The expectation follows the LANGUAGE prefix, so the same test checks German or English
    // depending on how ctest runs it.
    const QString language = qEnvironmentVariable("LANGUAGE");
    const bool german = language.startsWith("de");
    MessageCatcher messages;
    const QString loaded =
        installTranslations(QLocale::system().uiLanguages(), kFixture, kQtFolder);
    start();
    EXPECT_EQ(loaded, german ? "de" : "");
    EXPECT_EQ(menuTitles(*mainWindow()).first(), german ? "&Datei" : "&File");
    EXPECT_EQ(qtCancelText(), german ? "Abbrechen" : "Cancel");
    EXPECT_TRUE(messages.caught().isEmpty()) << messages.caught().join('\n').toStdString();
}

}  // namespace
}  // namespace crepusk::testing
