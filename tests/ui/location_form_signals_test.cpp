// SPDX-License-Identifier: GPL-3.0-or-later
// The location dialog on its own, with no program behind it: each thing a
// user does emits its one signal, and nothing else.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui/location_form.h"
#include "ui/simple_combo.h"

namespace crepusk {
namespace {

using Signal = void (LocationForm::*)();

// Each signal checked is listed here by the name the cases use. The test spies on every entry, so
// a signal missing from a case's emitted map must fire zero times, and a signal not listed here
// goes unchecked.
const std::map<std::string, Signal> kSignals = {
    {"coordinatesEdited", &LocationForm::coordinatesEdited},
    {"zonePicked", &LocationForm::zonePicked},
    {"dateEdited", &LocationForm::dateEdited},
    {"dateLeft", &LocationForm::dateLeft},
    {"dstToggled", &LocationForm::dstToggled},
    {"cityPicked", &LocationForm::cityPicked},
    {"loadListClicked", &LocationForm::loadListClicked},
    {"addToListClicked", &LocationForm::addToListClicked},
    {"saveForDefaultClicked", &LocationForm::saveForDefaultClicked},
    {"returnClicked", &LocationForm::returnClicked},
    {"cancelClicked", &LocationForm::cancelClicked},
};

// Replaces a box's text as a user does: into the box, select all, type.
void retype(QLineEdit* box, const char* text) {
    box->setFocus();
    // Selecting after the focus moves makes the typed keys replace the whole text, whatever the
    // box's own focus handling left selected.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Finds a push button by object name. ASSERT_NE in a void helper ends only this helper, so a
// missing button reports its name and the case then fails on its signal counts.
void clickButton(LocationForm& form, const char* name) {
    auto* button = form.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Each case gets a fresh, shown form with a spy on every signal in kSignals. After the action each
// spy must hold the count the case lists, or zero, which checks both the one signal and nothing
// else.
TEST(LocationFormSignals, EachUserActionEmitsItsSignal) {
    const struct {
        const char* action;
        std::function<void(LocationForm&)> act;
        std::map<std::string, int> emitted;
    } cases[] = {
        {"typing a latitude's degrees",
         [](LocationForm& f) { retype(f.latDeg(), "5"); },
         {{"coordinatesEdited", 1}}},
        {"typing a direction (lower case, entered as upper case)",
         [](LocationForm& f) { retype(f.longDir(), "e"); },
         {{"coordinatesEdited", 1}}},
        {"picking the next zone with the arrow key",
         [](LocationForm& f) {
             // The combo box needs the focus for the Down key to move its current entry, here from
             // the first of the two zones added below to the second.
             f.tzList()->setFocus();
             QTest::keyClick(f.tzList(), Qt::Key_Down);
         },
         {{"zonePicked", 1}}},
        {"typing into the date box",
         [](LocationForm& f) { retype(f.tbNow(), "1"); },
         {{"dateEdited", 1}}},
        {"leaving the date box",
         [](LocationForm& f) {
             // The focus goes into the date box and then out to the auto box. Only the leave
             // should count, since the date set before the spies is not retyped.
             f.tbNow()->setFocus();
             f.dstAutoCk()->setFocus();
         },
         {{"dateLeft", 1}}},
        {"ticking Daylight Savings Time",
         [](LocationForm& f) { QTest::mouseClick(f.dstCk(), Qt::LeftButton); },
         {{"dstToggled", 1}}},
        {"clicking a city",
         [](LocationForm& f) {
             // Mouse events for list items go to the viewport, at the centre of item 1's
             // rectangle, which is the second city, Beta.
             QListWidget* list = f.cityList()->listWidget();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(1)).center());
         },
         {{"cityPicked", 1}}},
        {"Load List", [](LocationForm& f) { clickButton(f, "cmdLoad"); }, {{"loadListClicked", 1}}},
        {"Add to List",
         [](LocationForm& f) { clickButton(f, "cmdAdd"); },
         {{"addToListClicked", 1}}},
        {"Save for Default",
         [](LocationForm& f) { clickButton(f, "cmdSave"); },
         {{"saveForDefaultClicked", 1}}},
        {"Return", [](LocationForm& f) { clickButton(f, "Command1"); }, {{"returnClicked", 1}}},
        {"Cancel", [](LocationForm& f) { clickButton(f, "Command3"); }, {{"cancelClicked", 1}}},
        {"Esc",
         [](LocationForm& f) { QTest::keyClick(&f, Qt::Key_Escape); },
         {{"cancelClicked", 1}}},
        {"the window manager's close", [](LocationForm& f) { f.close(); }, {{"cancelClicked", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Each case builds its own form, so focus, selection and list positions from one case do
        // not reach the next.
        LocationForm form(nullptr);
        // Two zones and two cities give the arrow key and the city click an entry other than the
        // first to reach.
        form.tzList()->addItems({"First Time (FST)  +1:00", "Second Time (SST)  +2:00"});
        form.cityList()->addItem("Alpha, AA");
        form.cityList()->addItem("Beta, BB");
        // The date box starts with 1 March 2025 in the locale's short format, for example 3/1/25
        // with M/d/yy, so the leave case has a valid date in the box.
        form.tbNow()->setText(QLocale().toString(QDate(2025, 3, 1), QLocale::ShortFormat));
        form.show();
        // Key and focus events need the window to be the active one; without the wait the keyboard
        // cases could reach nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

        // The spies are attached only after the setup above, so filling the lists and the date box
        // is not counted.
        std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
        for (const auto& [name, signal] : kSignals) {
            spies[name] = std::make_unique<QSignalSpy>(&form, signal);
        }
        c.act(form);
        for (const auto& [name, spy] : spies) {
            const auto expected = c.emitted.find(name);
            // A signal the case does not name must have fired zero times.
            EXPECT_EQ(spy->count(), expected == c.emitted.end() ? 0 : expected->second) << name;
        }
    }
}

// The slot reads the visibility at the moment of the signal, so true there and false afterwards
// shows that each button's signal comes before the hide.
TEST(LocationFormSignals, ReturnAndCancelHideTheDialogAfterTheirSignal) {
    for (const char* button : {"Command1", "Command3"}) {
        SCOPED_TRACE(button);
        LocationForm form(nullptr);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        bool visibleAtSignal = false;
        const auto seeVisibility = [&] { visibleAtSignal = form.isVisible(); };
        QObject::connect(&form, &LocationForm::returnClicked, seeVisibility);
        QObject::connect(&form, &LocationForm::cancelClicked, seeVisibility);
        clickButton(form, button);
        EXPECT_TRUE(visibleAtSignal);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(LocationFormSignals, LeavingTheDateBoxRewritesAValidDateBeforeItsSignal) {
    LocationForm form(nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QLocale locale;
    // The locale's short form of 1 March 2025, for example 3/1/25 when the short format is M/d/yy.
    const QString canonical = locale.toString(QDate(2025, 3, 1), QLocale::ShortFormat);
    // The same day written another way that the short format still reads.
    const QString other = locale.toString(QDate(2025, 3, 1), locale.dateFormat(QLocale::ShortFormat)
                                                                 .replace("M", "MM")
                                                                 .replace("d", "dd")
                                                                 .replace("MMMM", "MM")
                                                                 .replace("dddd", "dd"));
    // Each field is padded: M/d/yy becomes MM/dd/yy, giving 03/01/25. The MMMM and dddd
    // replacements fold back fields that were already two letters and got doubled. A format whose
    // fields all have two letters gives the same text, and this assertion stops the test there.
    ASSERT_NE(other, canonical);
    form.tbNow()->setText(other);
    QString textAtSignal;
    // The slot records the box's text at the moment dateLeft fires, so the check sees the rewrite
    // only if it came first.
    QObject::connect(&form, &LocationForm::dateLeft, [&] { textAtSignal = form.tbNow()->text(); });
    form.tbNow()->setFocus();
    // Moving the focus from the date box to DSTCk is the leave.
    form.dstCk()->setFocus();
    EXPECT_EQ(textAtSignal, canonical) << other.toStdString();
}

}  // namespace
}  // namespace crepusk
