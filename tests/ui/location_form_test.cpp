// SPDX-License-Identifier: GPL-3.0-or-later
// The location dialog driven as a user drives it: typing into its boxes,
// picking a zone, the date box, the daylight-saving boxes, Return and Cancel,
// and the names that find its controls.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontInfo>
#include <QFrame>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "solar/engine.h"
#include "support/app_fixture.h"
#include "ui/fonts.h"

namespace crepusk::testing {
namespace {

// The day the fixture picks before it opens the dialog; New York's worked example is for this day.
const QDate kFirstOfMarch(2025, 3, 1);
// A day inside the daylight-saving window, on which the rule ticks DSTCk.
const QDate kMidsummer(2025, 7, 1);
// Written into the sunset box between recomputations, so that each real write changes the text and
// emits textChanged.
const QString kSentinel = "#";
// New York on 1 March is the method's worked example: 6:30a and 5:47p, one
// hour later with daylight saving.
const std::string kWorkedExample = "Sunrise: 6:30a  Sunset: 5:47p";
// Both times are one hour after kWorkedExample. The zone test reuses it, since one zone east also
// moves both times one hour later.
const std::string kWorkedExampleWithDst = "Sunrise: 7:30a  Sunset: 6:47p";

// Types text key by key; characters beyond ASCII arrive as keys without a code.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Characters below 128 go through keyClick, which derives a key code from the character.
        // Others go as Key_unknown with the character as the event's text, so only the text
        // carries them, as with the escaped characters in the key-rule cases.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Counts the recomputations: each one writes the sunset into txtCrepusk, and
// nothing else does. The box is reset to a sentinel after every write, so two
// writes of the same time count twice.
class RecomputeCounter {
public:
    // The sentinel is set first, so the first real sunset written afterwards is already a change.
    explicit RecomputeCounter(QLineEdit* sunsetBox) : m_box(sunsetBox) {
        m_box->setText(kSentinel);
        m_connection =
            QObject::connect(m_box, &QLineEdit::textChanged, m_box, [this](const QString& text) {
                // The setText below re-emits textChanged with the sentinel; without this check
                // each recomputation would be counted twice.
                if (text == kSentinel) return;
                ++m_count;
                m_box->setText(kSentinel);
            });
    }
    // The slot captures this, so it is disconnected before the counter goes; copying is deleted
    // for the same reason.
    ~RecomputeCounter() { QObject::disconnect(m_connection); }
    RecomputeCounter(const RecomputeCounter&) = delete;
    RecomputeCounter& operator=(const RecomputeCounter&) = delete;

    // The recomputations since the last call.
    int take() { return std::exchange(m_count, 0); }

private:
    QLineEdit* m_box;
    QMetaObject::Connection m_connection;
    int m_count = 0;
};

// New York on 1 March 2025, the dialog shown and active, as after a click on
// Change Location.
class LocationFormTest : public AppFixture {
protected:
    // The default city has no automatic daylight saving; DateEditDstTest starts with Y instead.
    void SetUp() override { startWith("N"); }

    // autoDst is the city's automatic daylight-saving column, "Y" or "N".
    void startWith(const std::string& autoDst) {
        // One city, New York, NY, at N40 45 W074 00 in EST, with the given auto column. The 074.00
        // and 40.45 in the label expectations below come from this line.
        writeFile("city.txt",
                  defaultFile(cityLine("New York", " NY", "N40 45 W074 00 EST " + autoDst + " ")));
        start();
        // Startup must report no messages; on failure the joined messages are printed.
        ASSERT_TRUE(messages.isEmpty()) << str(messages.join("\n"));
        pickDay(kFirstOfMarch);
        mainWindow()->show();
        // The dialog is opened through the main window's Change Location button, as a user opens
        // it.
        QTest::mouseClick(mainWindow()->findChild<QPushButton*>("cmdLocation"), Qt::LeftButton);
        ASSERT_TRUE(form()->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
        // Made last, so the writes during startup and opening are not counted.
        counter = std::make_unique<RecomputeCounter>(mainWindow()->txtCrepusk());
    }

    void TearDown() override {
        // The counter is dropped first, before the fixture's own teardown, which reverses the
        // order of SetUp.
        counter.reset();
        AppFixture::TearDown();
    }

    // Moves the focus into a box from another control, which selects its text.
    QLineEdit* focusBox(const char* name) {
        // The focus goes to Return first, so that the box's setFocus is a move in from another
        // control, which selects its text. A box that already had the focus would get no focus-in.
        form()->findChild<QWidget*>("Command1")->setFocus();
        QLineEdit* edit = box(name);
        edit->setFocus();
        return edit;
    }

    std::string labelText() { return str(label()); }

    std::unique_ptr<RecomputeCounter> counter;
};

// Shown, every control has the font its layout was drawn with: the dialog's
// families at 8.25 pt, bold except the result label and the degree and
// minute marks; Save for Default in its own families. The fonts are given at
// the first showing and stay through later ones.
TEST_F(LocationFormTest, ShownControlsHaveTheirFonts) {
    const QFont bold = dialogFont(true);
    const QFont regular = dialogFont(false);
    // Save for Default is expected in these families at the same 8.25 pt, bold.
    const QFont save = namedFont({"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, 8.25, true);
    const struct {
        const char* name;
        const QFont& font;
    } controls[] = {
        {"Label1_0", bold},         {"Label1_3", regular}, {"Label1_5", regular},
        {"SunriseSunset", regular}, {"LatDeg", bold},      {"tbNow", bold},
        {"CityListText", bold},     {"Command1", bold},    {"DSTCk", bold},
        {"cmdSave", save},
    };
    // There are two showings. Between them Cancel's handler hides the dialog and show brings it
    // back, so a font lost on a later showing fails the second pass.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            auto* widget = form()->findChild<QWidget*>(c.name);
            ASSERT_NE(widget, nullptr);
            // The families, size and weight are checked as set, then the family each font resolves
            // to on this machine, which must match the expected font's.
            EXPECT_EQ(widget->font().families(), c.font.families());
            EXPECT_EQ(widget->font().pointSizeF(), 8.25);
            EXPECT_EQ(widget->font().bold(), c.font.bold());
            EXPECT_EQ(QFontInfo(widget->font()).family(), QFontInfo(c.font).family());
        }
        form()->onCommand3Click();
        ASSERT_FALSE(form()->isVisible());
        form()->show();
    }
}

TEST_F(LocationFormTest, KeyRulesAndMaximumLengths) {
    const struct {
        const char* name;
        const char* box;
        QString typed;
        QString expected;
    } cases[] = {
        {"degrees take digits only, three at most", "LongDeg", "1a-.2x34", "123"},
        {"minutes take two digits", "LongSec", QStringLiteral("5b\u00b267"), "56"},
        {"latitude degrees take two digits", "LatDeg", "9q 9+9", "99"},
        {"latitude minutes refuse signs, two at most", "LatSec", ",3-45", "34"},
        {"east-west upper-cases and refuses N and S", "LongDir", "sNew", "E"},
        {"east-west takes w", "LongDir", "nSw", "W"},
        {"north-south refuses E and W, one letter", "LatDir", QStringLiteral("eEw\u00e9ns"), "N"},
        {"north-south takes s", "LatDir", "s", "S"},
        {"date takes digits, slash and dash", "tbNow", "12a/3.0-4: 5", "12/30-45"},
        {"date takes twelve characters", "tbNow", "1234567890123", "123456789012"},
    };
    // Each case types over the whole text, since focusBox selects it. LongDeg with 1a-.2x34 keeps
    // 1, 2 and 3, refuses the letters and signs, and stops before 4, past three digits. LongDir
    // with sNew refuses s and N, takes e as E, and the final w leaves E in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = focusBox(c.box);
        typeText(edit, c.typed);
        EXPECT_EQ(str(edit->text()), str(c.expected));
    }
}

// Text that an input method commits is typed text and follows the same rules.
TEST_F(LocationFormTest, InputMethodTextFollowsTheKeyRules) {
    const struct {
        const char* box;
        QString committed;
        const char* expected;
    } cases[] = {
        {"LatDeg", "4x2", "42"},
        {"LongDir", "xe", "E"},
        {"tbNow", QStringLiteral("\uff112/3a"), "2/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* edit = focusBox(c.box);
        // The commit string reaches the box in one event, without keys, so the box's filter must
        // apply to committed text too. In tbNow the first, non-ASCII character and the a are
        // dropped, leaving 2/3.
        QInputMethodEvent commit;
        commit.setCommitString(c.committed);
        QCoreApplication::sendEvent(edit, &commit);
        EXPECT_EQ(str(edit->text()), c.expected);
    }
}

TEST_F(LocationFormTest, BackspaceEditsNumbersAndDatesButNotDirections) {
    const struct {
        const char* box;
        const char* before;
        const char* after;
        int recomputes;
    } cases[] = {
        {"LongDeg", "074", "07", 1}, {"LatSec", "45", "4", 1}, {"tbNow", "3/1/25", "3/1/2", 1},
        {"LongDir", "W", "W", 0},    {"LatDir", "N", "N", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Set before focusBox, so the selection it makes covers the new text.
        box(c.box)->setText(c.before);
        QLineEdit* edit = focusBox(c.box);
        // End clears that selection and puts the cursor after the last character, so Backspace
        // removes one character rather than the whole text.
        QTest::keyClick(edit, Qt::Key_End);
        // Discards whatever was counted so far, so only the Backspace is counted.
        counter->take();
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(str(edit->text()), c.after);
        // Number and date boxes lose a character and recompute once; direction boxes keep their
        // letter and recompute nothing.
        EXPECT_EQ(counter->take(), c.recomputes);
    }
    // With the whole text selected, Backspace still leaves a direction alone.
    QTest::keyClick(focusBox("LatDir"), Qt::Key_Backspace);
    // Here Backspace meets the whole N selected by focusBox, and the box still keeps it.
    EXPECT_EQ(str(box("LatDir")->text()), "N");
}

// Delete is an editing key, not a typed character, in every box; X11 sends
// it with the DEL character as its text.
TEST_F(LocationFormTest, DeleteEditsEveryBox) {
    const struct {
        const char* box;
        const char* before;
        const char* after;
    } cases[] = {
        {"LongDeg", "074", "74"},     {"LongSec", "30", "0"}, {"LongDir", "W", ""},
        {"LatDeg", "40", "0"},        {"LatSec", "45", "5"},  {"LatDir", "N", ""},
        {"tbNow", "3/1/25", "/1/25"},
    };
    // Each case runs first with a bare Delete, then with a Delete whose text is the DEL character,
    // and both must give the same result.
    for (const QString& text : {QString(), QString(QChar(0x7f))}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + (text.isEmpty() ? "" : " with DEL"));
            box(c.box)->setText(c.before);
            QLineEdit* edit = focusBox(c.box);
            // Home puts the cursor before the first character and clears the selection, so Delete
            // removes one character: 074 becomes 74, and a direction box becomes empty.
            QTest::keyClick(edit, Qt::Key_Home);
            counter->take();
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, text, Qt::NoModifier);
            EXPECT_EQ(str(edit->text()), c.after);
            // Unlike Backspace, Delete recomputes once in every box, directions included.
            EXPECT_EQ(counter->take(), 1);
        }
    }
}

TEST_F(LocationFormTest, FocusSelectsTheWholeTextAndTheNextKeyReplacesIt) {
    for (const char* name : {"LongDeg", "LongSec", "LongDir", "LatDeg", "LatSec", "LatDir"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = focusBox(name);
        // The selection must cover the whole text right after the focus moves in.
        EXPECT_EQ(str(edit->selectedText()), str(edit->text()));
    }
    // Reached with Tab as well: from LongDir to LatDeg.
    focusBox("LongDir");
    // Tab from LongDir must land on LatDeg and select its 40, the latitude degrees from the city
    // line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box("LatDeg"));
    EXPECT_EQ(str(box("LatDeg")->selectedText()), "40");

    QLineEdit* longDeg = focusBox("LongDeg");
    ASSERT_EQ(str(longDeg->text()), "074");
    counter->take();
    // The 5 replaces the selected 074, giving 5 with one recomputation. The label then uses
    // longitude 5.00, degrees then minutes, with the latitude still 40.45.
    QTest::keyClick(longDeg, Qt::Key_5);
    EXPECT_EQ(str(longDeg->text()), "5");
    EXPECT_EQ(counter->take(), 1);
    EXPECT_EQ(labelText(), expectedLabel("5.00", "40.45", -5, false, kFirstOfMarch));
}

// A click into a box from another control selects its whole text once the
// click is over, so that the next key replaces a full box; a click inside the
// box that has the focus places the cursor.
TEST_F(LocationFormTest, ClickingIntoABoxSelectsItsTextAndAClickInsideItPlacesTheCursor) {
    for (const char* name :
         {"LongDeg", "LongSec", "LongDir", "LatDeg", "LatSec", "LatDir", "tbNow"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = box(name);
        form()->findChild<QWidget*>("Command1")->setFocus();
        const QPoint leftEdge(1, edit->height() / 2);
        // A click near the left edge from another control must leave the whole text selected once
        // the click ends.
        QTest::mouseClick(edit, Qt::LeftButton, {}, leftEdge);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(str(edit->selectedText()), str(edit->text()));

        // A second click, now inside the focused box near its right edge, places the cursor after
        // the last character and leaves nothing selected.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 1, edit->height() / 2));
        EXPECT_FALSE(edit->hasSelectedText());
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    }

    // "074" fills LongDeg: a click into it and one digit replace the text.
    QLineEdit* longDeg = box("LongDeg");
    ASSERT_EQ(str(longDeg->text()), "074");
    form()->findChild<QWidget*>("Command1")->setFocus();
    // A click in the middle of the full box, coming from Return, still selects all three digits,
    // so 5 replaces them.
    QTest::mouseClick(longDeg, Qt::LeftButton, {}, QPoint(longDeg->width() / 2, 5));
    counter->take();
    QTest::keyClick(longDeg, Qt::Key_5);
    EXPECT_EQ(str(longDeg->text()), "5");
    EXPECT_EQ(counter->take(), 1);
    EXPECT_EQ(labelText(), expectedLabel("5.00", "40.45", -5, false, kFirstOfMarch));
}

// Clicking the calendar's selected day picks it again: the daylight-saving
// box follows the rule once more. A click on another day is one pick too.
TEST_F(LocationFormTest, ClickingTheSelectedDayPicksItAgainOnce) {
    QCalendarWidget* calendar = mainWindow()->selCal();
    auto* days = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    // Finds the grid cell whose text is the day number, passing over the model's row 0 and
    // stopping after the first row that has it.
    const auto clickDay = [&](int day) {
        // Days 8 to 22 of the month shown appear once in its grid.
        QModelIndex cell;
        for (int row = 0; row < days->model()->rowCount() && !cell.isValid(); ++row) {
            for (int column = 0; column < days->model()->columnCount(); ++column) {
                const QModelIndex index = days->model()->index(row, column);
                if (row > 0 && index.data().toString() == QString::number(day)) cell = index;
            }
        }
        ASSERT_TRUE(cell.isValid()) << day;
        // The click goes to the view's viewport at the cell's centre.
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
    };
    // 15 July is inside the daylight-saving window, so the rule ticks DSTCk. The click after it
    // unticks the box by hand, leaving DSTOn false.
    pickDay(QDate(2025, 7, 15));
    ASSERT_TRUE(form()->dstCk()->isChecked());
    QTest::mouseClick(form()->dstCk(), Qt::LeftButton);
    ASSERT_FALSE(state().DSTOn);
    counter->take();

    // Clicking 15 again, the day already selected, applies the rule again. DSTCk and DSTOn are
    // true once more, and the label is recomputed once, with DST.
    clickDay(15);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 7, 15));
    EXPECT_TRUE(form()->dstCk()->isChecked());
    EXPECT_TRUE(state().DSTOn);
    EXPECT_EQ(counter->take(), 1);
    EXPECT_EQ(labelText(), expectedLabel("074.00", "40.45", -5, true, QDate(2025, 7, 15)));

    clickDay(16);
    EXPECT_EQ(state().SelDate, QDate(2025, 7, 16));
    EXPECT_EQ(counter->take(), 1);
    // 16 is now the selected day, and clicking it again is again exactly one pick.
    clickDay(16);
    EXPECT_EQ(counter->take(), 1);

    // Keys move the selection and pick the day they reach, once.
    calendar->setFocus();
    // Right moves the selection from 16 to 17 and picks it; clicking 17 after that picks it once
    // more.
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(state().SelDate, QDate(2025, 7, 17));
    EXPECT_EQ(counter->take(), 1);
    clickDay(17);
    EXPECT_EQ(counter->take(), 1);
}

TEST_F(LocationFormTest, EveryKeystrokeRecomputesWithTheFieldsAsTheyStand) {
    const struct {
        const char* box;
        const char* typed;  // typed over the whole text; "" clears it
        int recomputes;
        const char* longitude;
        const char* latitude;
    } steps[] = {
        {"LatDeg", "5x1", 2, "074.00", "51.45"},   {"LatSec", "3", 1, "074.00", "51.03"},
        {"LongDir", "e", 1, "-074.00", "51.03"},   {"LatDir", "S", 1, "-074.00", "-51.03"},
        {"LongSec", "30", 2, "-074.30", "-51.03"}, {"LatDeg", "", 1, "-074.30", "-.03"},
    };
    // Each step types over the selected text. In LatDeg, 5x1 loses the x, so two keys recompute
    // twice and the latitude reads 51.45; LatSec 3 makes it 51.03. An E direction makes the
    // longitude -074.00, and S makes the latitude negative. Clearing LatDeg leaves -.03, minutes
    // only.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.box) + " <- " + s.typed);
        QLineEdit* edit = focusBox(s.box);
        counter->take();
        // An empty string means clearing the selected text with Backspace, which recomputes once.
        if (*s.typed == '\0') {
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_TRUE(edit->text().isEmpty());
        } else {
            QTest::keyClicks(edit, s.typed);
        }
        EXPECT_EQ(counter->take(), s.recomputes);
        EXPECT_EQ(labelText(), expectedLabel(s.longitude, s.latitude, -5, false, kFirstOfMarch));
    }
}

TEST_F(LocationFormTest, FieldsFilledWhileLoadingDoNotRecompute) {
    const std::string before = labelText();
    // With Loading set, text and zone changes made by code must neither recompute nor change the
    // label.
    state().Loading = true;
    for (const char* name : {"LongDeg", "LongSec", "LongDir", "LatDeg", "LatSec", "LatDir"}) {
        box(name)->setText("1");
    }
    box("tbNow")->setText("1/2/03");
    form()->tzList()->setCurrentIndex(0);
    state().Loading = false;
    EXPECT_EQ(counter->take(), 0);
    EXPECT_EQ(labelText(), before);
}

TEST_F(LocationFormTest, PickingAZoneRecomputesWithItsOffset) {
    QComboBox* zones = form()->tzList();
    ASSERT_EQ(str(zones->currentText()), "Eastern Time (EST)  -5:00");
    zones->setFocus();
    // Down moves from Eastern at -5:00 to Atlantic at -4:00, with one recomputation.
    QTest::keyClick(zones, Qt::Key_Down);
    EXPECT_EQ(str(zones->currentText()), "Atlantic Time (AST)  -4:00");
    EXPECT_EQ(counter->take(), 1);
    // One hour east of the worked example's zone: one hour later.
    EXPECT_EQ(labelText(), kWorkedExampleWithDst);
}

TEST_F(LocationFormTest, EditingTheDateRecomputesButKeepsSelDate) {
    QLineEdit* date = focusBox("tbNow");
    ASSERT_FALSE(date->text().isEmpty());
    EXPECT_EQ(str(date->selectedText()), str(date->text()));
    // Six keys give six recomputations, yet SelDate, the calendar and the label stay on 1 March:
    // the typed date does not move the selected day.
    QTest::keyClicks(date, "7/4/25");
    EXPECT_EQ(counter->take(), 6);
    EXPECT_EQ(state().SelDate, kFirstOfMarch);
    EXPECT_EQ(mainWindow()->selCal()->selectedDate(), kFirstOfMarch);
    EXPECT_EQ(labelText(), kWorkedExample);
}

TEST_F(LocationFormTest, LeavingTheDateRewritesItInTheShortFormat) {
    const struct {
        const char* typed;  // "" empties the box
        const char* afterLeave;
        int recomputesOnLeave;  // the rewrite's change, then the leave itself
    } cases[] = {
        {"03/01/25", "3/1/25", 2},
        {"12/31/99", "12/31/99", 1},
        {"12-5", "12-5", 1},
        {"13/45/25", "13/45/25", 1},
        {"", "", 1},
    };
    // Each case types over the selected date, discards those counts, then tabs out. A date the
    // short format reads, such as 03/01/25, is rewritten as 3/1/25: one recomputation for that
    // change and one for the leave. Text it cannot read, or text already in that form, stays, and
    // only the leave recomputes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* date = focusBox("tbNow");
        if (*c.typed == '\0') {
            QTest::keyClick(date, Qt::Key_Backspace);
            EXPECT_EQ(counter->take(), 0) << "emptying the box recomputes nothing";
        } else {
            QTest::keyClicks(date, c.typed);
            counter->take();
        }
        QTest::keyClick(date, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), date);
        EXPECT_EQ(str(date->text()), c.afterLeave);
        EXPECT_EQ(counter->take(), c.recomputesOnLeave);
        // Whatever the box holds, the label stays on the 1 March worked example.
        EXPECT_EQ(labelText(), kWorkedExample);
    }
}

TEST_F(LocationFormTest, EachClickOnTheDstBoxFlipsDstOnAndRecomputesOnce) {
    QCheckBox* dst = form()->dstCk();
    ASSERT_FALSE(dst->isChecked());
    ASSERT_FALSE(state().DSTOn);
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        // Each click flips the box, DSTOn follows it, and the label moves by one hour with it.
        QTest::mouseClick(dst, Qt::LeftButton);
        EXPECT_EQ(dst->isChecked(), ticked);
        EXPECT_EQ(state().DSTOn, ticked);
        EXPECT_EQ(counter->take(), 1);
        EXPECT_EQ(labelText(), ticked ? kWorkedExampleWithDst : kWorkedExample);
    }
    // Space on the focused box is a click too.
    dst->setFocus();
    // Space on the focused box toggles it as a click does.
    QTest::keyClick(dst, Qt::Key_Space);
    EXPECT_TRUE(dst->isChecked());
    EXPECT_TRUE(state().DSTOn);
    EXPECT_EQ(counter->take(), 1);

    // Set by code under Loading, the box still carries DSTOn with it.
    state().Loading = true;
    // setChecked under Loading still sets DSTOn from the box, but recomputes nothing.
    dst->setChecked(false);
    state().Loading = false;
    EXPECT_FALSE(state().DSTOn);
    EXPECT_EQ(counter->take(), 0);
}

TEST_F(LocationFormTest, TickingTheAutoBoxByHandChangesNothingElse) {
    // Ticking the auto box by hand leaves the city's AutoDST false and recomputes nothing.
    QTest::mouseClick(form()->dstAutoCk(), Qt::LeftButton);
    ASSERT_TRUE(form()->dstAutoCk()->isChecked());
    EXPECT_FALSE(state().AutoDST);
    EXPECT_EQ(counter->take(), 0);
}

// A day inside the window, with DSTCk unticked by hand afterwards.
class DateEditDstTest : public LocationFormTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the city's auto column: true gives Y, false gives N.
    void SetUp() override { startWith(GetParam() ? "Y" : "N"); }
};

TEST_P(DateEditDstTest, DateEditsReapplyTheRuleOnlyForAnAutoDstCity) {
    const bool autoDst = GetParam();
    ASSERT_EQ(state().AutoDST, autoDst);
    // 1 July ticks DSTCk through the rule. Unticking it by hand then sets DSTOn false, and the
    // count is cleared.
    pickDay(kMidsummer);
    ASSERT_TRUE(form()->dstCk()->isChecked());
    QTest::mouseClick(form()->dstCk(), Qt::LeftButton);
    ASSERT_FALSE(state().DSTOn);
    counter->take();

    // After one key in the date box, an auto city has DSTCk ticked again by the rule, and any
    // other city keeps the hand setting; either way there is one recomputation.
    QTest::keyClick(focusBox("tbNow"), Qt::Key_1);
    EXPECT_EQ(form()->dstCk()->isChecked(), autoDst);
    EXPECT_EQ(state().DSTOn, autoDst);
    EXPECT_EQ(counter->take(), 1);
    EXPECT_EQ(labelText(), expectedLabel("074.00", "40.45", -5, autoDst, kMidsummer));
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(AutoDstOnAndOff, DateEditDstTest, ::testing::Bool());

TEST_F(LocationFormTest, EnterRunsReturnAndEscRunsCancelFromEveryTextBox) {
    const char* boxes[] = {"CityListText", "LongDeg", "LongSec", "LongDir",
                           "LatDeg",       "LatSec",  "LatDir",  "tbNow"};
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    for (const char* name : boxes) {
        for (Qt::Key key : keys) {
            SCOPED_TRACE(std::string(name) + " key " + std::to_string(key));
            // Every key hides the dialog, so each pass shows it again and waits until it is active
            // before sending the key.
            form()->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
            auto* edit = form()->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            // A marker: Return and Enter replace CurCity with the city box's text, while Esc
            // leaves the marker.
            state().CurCity = "before";
            QTest::keyClick(edit, key);
            EXPECT_FALSE(form()->isVisible());
            EXPECT_EQ(str(state().CurCity),
                      key == Qt::Key_Escape ? "before" : str(form()->cityList()->text()));
        }
    }
}

TEST_F(LocationFormTest, ReturnTakesATypedCityName) {
    // A name typed into the city box, and not on the list, is taken by Return as it stands and
    // shown in the main window's location box.
    QLineEdit* city = form()->cityList()->lineEdit();
    city->setFocus();
    city->selectAll();
    QTest::keyClicks(city, "Atlantis");
    counter->take();
    QTest::mouseClick(form()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(str(state().CurCity), "Atlantis");
    EXPECT_EQ(str(mainWindow()->txtLocation()->text()), "Atlantis");
    EXPECT_EQ(counter->take(), 0) << "Return does not recompute";
}

TEST_F(LocationFormTest, CancelKeepsTheEditsInForce) {
    // 52 is typed over the selected 40. Cancel hides the dialog, yet the box keeps 52, the main
    // window keeps New York, NY, and the label stays computed with the new latitude.
    QTest::keyClicks(focusBox("LatDeg"), "52");
    QTest::mouseClick(form()->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(str(mainWindow()->txtLocation()->text()), "New York, NY");
    EXPECT_EQ(str(box("LatDeg")->text()), "52");
    // From the reference script tests/tools/almanac_reference.py.
    EXPECT_EQ(labelText(), "Sunrise: 6:43a  Sunset: 5:35p");
}

TEST_F(LocationFormTest, ControlsCarryTheirNamesKindsAndAccessibleNames) {
    const struct {
        const char* name;
        const char* kind;
        QString accessible;
        const char* frame;  // the framing box of a text box
    } controls[] = {
        {"CityList", "crepusk::SimpleCombo", "", nullptr},
        {"CityListText", "QLineEdit", "City", nullptr},
        {"CityListEntries", "QListWidget", "City list", nullptr},
        {"cmdAdd", "QPushButton", " Add  to  List", nullptr},
        {"cmdLoad", "QPushButton", "Load    L i s t", nullptr},
        {"Label1_0", "QLabel", "Longitude", nullptr},
        {"LongDeg", "QLineEdit", "Longitude degrees", "Frame3D1_0"},
        {"Label1_3", "QLabel", QStringLiteral("\u00b0"), nullptr},
        {"LongSec", "QLineEdit", "Longitude minutes", "Frame3D1_1"},
        {"Label1_5", "QLabel", "'", nullptr},
        {"LongDir", "QLineEdit", "Longitude direction", "Frame3D1_2"},
        {"Label1_1", "QLabel", "Latitude", nullptr},
        {"LatDeg", "QLineEdit", "Latitude degrees", "Frame3D1_3"},
        {"Label1_4", "QLabel", QStringLiteral("\u00b0"), nullptr},
        {"LatSec", "QLineEdit", "Latitude minutes", "Frame3D1_4"},
        {"Label1_6", "QLabel", "'", nullptr},
        {"LatDir", "QLineEdit", "Latitude direction", "Frame3D1_5"},
        {"Label1_2", "QLabel", "Time Zone", nullptr},
        {"TZList", "QComboBox", "Time zone", nullptr},
        {"DSTAutoCk", "QCheckBox", "Daylight Savings Auto Calulate", nullptr},
        {"DSTCk", "QCheckBox", "Daylight Savings Time", nullptr},
        {"Label1_7", "QLabel", "Date", nullptr},
        {"tbNow", "QLineEdit", "Date", "Frame3D1_6"},
        {"SunriseSunset", "QLabel", "", nullptr},
        {"cmdSave", "QPushButton", "Save for Default", nullptr},
        {"Command3", "QPushButton", "Cancel", nullptr},
        {"Command1", "QPushButton", "Return", nullptr},
    };
    // Each control is found by object name and checked by class name through inherits. The
    // accessible name is checked only where one is given, and a text box's parent frame only where
    // one is named.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = form()->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
        if (!c.accessible.isEmpty()) {
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(readable, nullptr);
            EXPECT_EQ(str(readable->text(QAccessible::Name)), str(c.accessible));
        }
        if (c.frame) {
            EXPECT_EQ(str(widget->parentWidget()->objectName()), c.frame);
            EXPECT_TRUE(widget->parentWidget()->inherits("QFrame"));
        }
    }
    // The zone list is found by its name; its current entry is its value, and
    // its label names it too.
    QComboBox* zones = form()->tzList();
    // The zone list's accessible interface must report the combo-box role, give the current text
    // both as its value and through its text interface, and have one label relation, naming Time
    // Zone.
    QAccessibleInterface* zoneList = QAccessible::queryAccessibleInterface(zones);
    EXPECT_EQ(zoneList->role(), QAccessible::ComboBox);
    EXPECT_EQ(str(zoneList->text(QAccessible::Value)), str(zones->currentText()));
    ASSERT_NE(zoneList->textInterface(), nullptr);
    EXPECT_EQ(str(zoneList->textInterface()->text(0, zoneList->textInterface()->characterCount())),
              str(zones->currentText()));
    // The popup view's selection must hold exactly the current row.
    const QModelIndexList selected = zones->view()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), zones->currentIndex());
    EXPECT_FALSE(zones->currentText().isEmpty());
    const auto labels = zoneList->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(str(labels.front().first->text(QAccessible::Name)), "Time Zone");

    // The result label's accessible name must be its text.
    EXPECT_EQ(str(QAccessible::queryAccessibleInterface(form()->sunriseSunset())
                      ->text(QAccessible::Name)),
              labelText());
    EXPECT_EQ(str(form()->windowTitle()), "Dove Div Uvuz & Izi & Viviv");
    // The dialog is not modal, and its window flags ask for neither a close button nor a system
    // menu.
    EXPECT_FALSE(form()->isModal());
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(LocationFormTest, TabWalksTheControlsInTheDialogsOrder) {
    const char* order[] = {
        "CityListText", "CityListEntries", "LongDeg",  "LongSec",  "LongDir", "LatDeg",
        "LatSec",       "LatDir",          "Command1", "Command3", "TZList",  "tbNow",
        "DSTCk",        "DSTAutoCk",       "cmdSave",  "cmdLoad",  "cmdAdd",  "CityListText"};
    // The walk starts on the city box, and each Tab must reach the next name. The last entry is
    // CityListText again, so the order wraps.
    form()->cityList()->lineEdit()->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(str(QApplication::focusWidget()->objectName()), order[i])
            << "after " << order[i - 1];
    }
}

}  // namespace
}  // namespace crepusk::testing
