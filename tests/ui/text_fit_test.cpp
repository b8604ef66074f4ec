// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed text fits its control whole, measured with the font each real
// widget resolved on this machine: the longest result label, every zone
// entry, every caption, the result boxes' longest texts and the About box.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <memory>
#include <string>
#include <vector>

#include "civil/zone_table.h"
#include "support/app_fixture.h"
#include "support/text_room.h"
#include "ui/about_box.h"
#include "ui/wrapping_button.h"

namespace crepusk::testing {
namespace {

// Checks that every fixed text of the location form, the main window and the About box fits its
// control whole, in the font each widget actually resolved. The fixture loads one place, starts
// the application and shows both windows, so that fonts and sizes are the real ones. Each FitCase
// names a control, its widget and the texts it may show. expectFits measures each text with the
// widget's font metrics against the room textRoom reports for that widget, using the drawing flags
// and drawn form from the shared text-room helpers. Each failure prints the control, the text, and
// the font's family and pixel size.
struct FitCase {
    std::string control;
    // Not owned here; it points into a window the fixture has shown.
    QWidget* widget;
    QStringList texts;  // each is shown alone; an empty list means the widget's own text
};

class TextFit : public AppFixture {
protected:
    void SetUp() override {
        writeFile("city.txt", defaultFile(cityLine("Denver", " CO", "N39 44 W104 59 MST Y ")));
        start();
        ASSERT_TRUE(messages.isEmpty());
        mainWindow()->show();
        form()->show();
    }

    template <typename T>
    T* child(QWidget* parent, const char* name) {
        // A missing child records a failure naming it but still returns null, which expectFits
        // then stops on.
        T* found = parent->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The text the widget shows itself, used for cases that give no texts; any other kind of
    // widget gives an empty string.
    static QString ownText(QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        return {};
    }

    void expectFits(const std::vector<FitCase>& cases) {
        for (const FitCase& c : cases) {
            ASSERT_NE(c.widget, nullptr) << c.control;
            // Metrics come from the widget's resolved font, not from the application default.
            const QFontMetrics metrics(c.widget->font());
            const QRect room = textRoom(c.widget);
            const QStringList texts = c.texts.isEmpty() ? QStringList{ownText(c.widget)} : c.texts;
            for (const QString& text : texts) {
                const QRect needed =
                    metrics.boundingRect(room, drawFlags(c.widget), drawnText(c.widget, text));
                // One line is measured by its advance, which a bounding
                // rectangle would clip to the room given.
                const QString drawn = drawnText(c.widget, text);
                // A text counts as one line when the widget does not wrap and the drawn text holds
                // no line break.
                const bool oneLine =
                    !(drawFlags(c.widget) & Qt::TextWordWrap) && !drawn.contains(u'\n');
                // Ampersands are removed before measuring one line, since they mark a shortcut and
                // take no width. Wrapped text uses the bounding rectangle's width instead.
                const int width = oneLine ? metrics.horizontalAdvance(QString(drawn).remove(u'&'))
                                          : needed.width();
                EXPECT_LE(width, room.width())
                    << c.control << ": \"" << text.toStdString() << "\" in "
                    << QFontInfo(c.widget->font()).family().toStdString() << " "
                    << QFontInfo(c.widget->font()).pixelSize() << " px";
                // Height is taken from the bounding rectangle in both cases.
                EXPECT_LE(needed.height(), room.height())
                    << c.control << ": \"" << text.toStdString() << "\" in "
                    << QFontInfo(c.widget->font()).family().toStdString();
            }
        }
    }
};

// Gives one string per character, that character repeated count times: repeated(kDigits, 3) runs
// from "000" to "999", so the font's widest digit sets the worst case.
QStringList repeated(const QStringList& characters, int count) {
    QStringList texts;
    for (const QString& c : characters) texts.append(c.repeated(count));
    return texts;
}

const QStringList kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

TEST_F(TextFit, DialogTextsFitTheirControls) {
    QStringList zones;
    for (std::string_view entry : zoneEntries()) {
        zones.append(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    // Every zone entry in the table must also be in the list, so the check covers all of them.
    ASSERT_EQ(zones.size(), form()->tzList()->count());
    LocationForm* f = form();
    expectFits({
        {"SunriseSunset",
         f->sunriseSunset(),
         {"Sunrise: 12:59a  Sunset: 12:59p", "Sunrise: none  Sunset: none",
          "Sunrise: 4:14am Sunset: 6:55p"}},
        {"TZList", f->tzList(), zones},
        {"LongDeg", f->longDeg(), repeated(kDigits, 3)},
        {"LongSec", f->longSec(), repeated(kDigits, 2)},
        {"LatDeg", f->latDeg(), repeated(kDigits, 2)},
        {"LatSec", f->latSec(), repeated(kDigits, 2)},
        {"LongDir", f->longDir(), {"E", "W", "99"}},
        {"LatDir", f->latDir(), {"N", "S", "99"}},
        {"tbNow", f->tbNow(), repeated(kDigits + QStringList{"-", "/"}, 12)},
        {"cmdAdd", child<QWidget>(f, "cmdAdd"), {}},
        {"cmdLoad", child<QWidget>(f, "cmdLoad"), {}},
        {"cmdSave", child<QWidget>(f, "cmdSave"), {}},
        {"Command1", child<QWidget>(f, "Command1"), {}},
        {"Command3", child<QWidget>(f, "Command3"), {}},
        {"DSTAutoCk", f->dstAutoCk(), {}},
        {"DSTCk", f->dstCk(), {}},
        {"Label1(0)", child<QWidget>(f, "Label1_0"), {}},
        {"Label1(1)", child<QWidget>(f, "Label1_1"), {}},
        {"Label1(2)", child<QWidget>(f, "Label1_2"), {}},
        {"Label1(3)", child<QWidget>(f, "Label1_3"), {}},
        {"Label1(4)", child<QWidget>(f, "Label1_4"), {}},
        {"Label1(5)", child<QWidget>(f, "Label1_5"), {}},
        {"Label1(6)", child<QWidget>(f, "Label1_6"), {}},
        {"Label1(7)", child<QWidget>(f, "Label1_7"), {}},
    });
}

TEST_F(TextFit, MainWindowAndAboutBoxTextsFitTheirControls) {
    MainWindow* w = mainWindow();
    expectFits({
        {"txtCrepusk", w->txtCrepusk(), {"12:59p", "12:59a", "10:00p", "none"}},
        {"cmdLocation", child<QWidget>(w, "cmdLocation"), {}},
    });

    // The About box is a separate window with no parent; it is owned here and shown so that its
    // layout is done before measuring.
    auto about = std::make_unique<AboutBox>(nullptr);
    about->show();
    std::vector<FitCase> cases;
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
        cases.push_back({name, child<QWidget>(about.get(), name), {}});
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        cases.push_back({name, child<QWidget>(about.get(), name), {}});
    }
    expectFits(cases);
}

}  // namespace
}  // namespace crepusk::testing
