// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's choices survive a restart; a missing, garbled or unreadable
// settings file starts with the defaults and a line on standard error; an
// unwritable one loses the choice, not the program. The place is not kept.

#include <QAction>
#include <QDir>
#include <QFile>

#include "support/app_fixture.h"
#include "ui/phase_calendar.h"

namespace crepusk::testing {
namespace {

class ViewChoicesTest : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST N ")));
    }
    QAction* act(const char* name) { return mainWindow()->findChild<QAction*>(name); }
    // 2025-01-13 is a full moon by New York's clock.
    bool phaseShown() {
        return mainWindow()->phaseCalendar()->phaseOn(QDate(2025, 1, 13)).has_value();
    }
};

TEST_F(ViewChoicesTest, ChoicesSurviveARestartAndThePlaceIsNotKept) {
    start();
    EXPECT_FALSE(state().PreciseTimes);
    EXPECT_TRUE(state().PhaseSymbols);
    EXPECT_TRUE(phaseShown());
    act("actPreciseTimes")->trigger();
    act("actPhaseSymbols")->trigger();
    EXPECT_FALSE(phaseShown());
    const std::string settings = readFile("settings.ini");
    EXPECT_NE(settings.find("preciseTimes=true"), std::string::npos) << settings;
    EXPECT_NE(settings.find("phaseSymbols=false"), std::string::npos) << settings;
    // Nothing of the place is in it.
    EXPECT_EQ(settings.find("New York"), std::string::npos) << settings;
    mainWindow()->close();
    EXPECT_EQ(readFile("settings.ini"), settings) << "closing the window saves nothing";

    start();
    EXPECT_TRUE(state().PreciseTimes);
    EXPECT_FALSE(state().PhaseSymbols);
    EXPECT_TRUE(act("actPreciseTimes")->isChecked());
    EXPECT_FALSE(act("actPhaseSymbols")->isChecked());
    EXPECT_FALSE(phaseShown());
    act("actPhaseSymbols")->trigger();
    EXPECT_TRUE(phaseShown());
}

TEST_F(ViewChoicesTest, ABadSettingsFileGivesTheDefaultsAndALine) {
    const struct {
        const char* name;
        std::string bytes;
        bool folder;
        const char* said;
    } cases[] = {
        {"missing", "", false, nullptr},
        {"not true or false", "[General]\npreciseTimes=banana\nphaseSymbols=0\n", false,
         "neither true nor false"},
        {"binary garbage", std::string("\x00\xff[[[\n=\x01\x02=\n\xfe", 12), false, nullptr},
        {"a folder in its place", "", true, "could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).rmdir("settings.ini");
        QFile::remove(QDir(folder()).filePath("settings.ini"));
        if (c.folder) {
            QDir(folder()).mkdir("settings.ini");
        } else if (!c.bytes.empty()) {
            writeFile("settings.ini", c.bytes);
        }
        ::testing::internal::CaptureStderr();
        start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(state().PreciseTimes);
        EXPECT_TRUE(state().PhaseSymbols);
        EXPECT_TRUE(phaseShown());
        if (c.said) {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
        } else if (c.bytes.empty()) {
            EXPECT_EQ(err, "");
        }
        // The program goes on: a choice still works for this run.
        EXPECT_EQ(mainWindow()->txtCrepusk()->text(), "4:53p");
        act("actPreciseTimes")->trigger();
        EXPECT_TRUE(state().PreciseTimes);
        EXPECT_EQ(mainWindow()->txtCrepusk()->text(), "4:54p");
    }
}

TEST_F(ViewChoicesTest, AnUnwritableFileLosesTheChoiceNotTheProgram) {
    start();
    // A settings file under a regular file can never be written, even by root.
    writeFile("plain", "x");
    app().setSettingsFile(QDir(folder()).filePath("plain/settings.ini"));
    ::testing::internal::CaptureStderr();
    act("actPreciseTimes")->trigger();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be written"), std::string::npos) << err;
    EXPECT_TRUE(state().PreciseTimes);
    EXPECT_TRUE(act("actPreciseTimes")->isChecked());
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace crepusk::testing
