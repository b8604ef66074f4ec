// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that run longer than English still fit: with a pseudo-translation
// (every text 40% longer and accented, made at build time from the sources)
// and with each shipped translation, every window and dialog is opened and
// no label, button, check box, group box, drop-down entry or placeholder may
// cut its text, at the fonts this machine resolves.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTranslator>
#include <memory>

#include "platform/translations.h"
#include "support/app_fixture.h"
#include "support/text_room.h"
#include "ui/about_box.h"

namespace crepusk::testing {
namespace {

// One text that does not fit, with where as "window/objectName (className)" so a failure names the
// exact widget.
struct Cut {
    QString where;
    QString text;
};

// The texts of one widget and whether each fits the room it is drawn in.
void collectCuts(QWidget* widget, const QString& window, QList<Cut>& cuts) {
    const QString where =
        window + "/" + widget->objectName() + " (" + widget->metaObject()->className() + ")";
    const QFontMetrics metrics(widget->font());
    // Empty texts and zero-size rooms are skipped. Single-line text is measured by advance width
    // with every '&' removed, since a mnemonic ampersand is not drawn: "&Save" is measured as
    // "Save". Wrapped or multi-line text uses the bounding rect laid out in the room.
    const auto check = [&](const QRect& room, int flags, const QString& text) {
        if (text.isEmpty() || room.isEmpty()) return;
        const bool oneLine = !(flags & Qt::TextWordWrap) && !text.contains(u'\n');
        const QRect needed = metrics.boundingRect(room, flags, text);
        const int width =
            oneLine ? metrics.horizontalAdvance(QString(text).remove(u'&')) : needed.width();
        if (width > room.width() || needed.height() > room.height()) cuts.append({where, text});
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label showing a pixmap draws no text, so its text is not checked.
        if (label->pixmap().isNull()) {
            check(textRoom(label), drawFlags(label), label->text());
        }
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        // The room is the style's rect for the title label. The title is cut if that rect runs
        // past the box's right edge, and is also checked against the whole box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, box);
        check(box->rect(), Qt::TextShowMnemonic | Qt::TextSingleLine, box->title());
        if (room.right() > box->rect().right()) cuts.append({where, box->title()});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Every entry is checked against the closed combo's room, not only the current one.
        for (int i = 0; i < combo->count(); ++i) {
            check(textRoom(combo), Qt::TextSingleLine, combo->itemText(i));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        check(textRoom(edit), Qt::TextSingleLine, edit->placeholderText());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Only the exact class QToolButton is skipped, because the class name is compared, not
        // inherited.
        if (!button->text().isEmpty() &&
            button->metaObject()->className() != QByteArray("QToolButton")) {
            check(textRoom(button), drawFlags(button), drawnText(button, button->text()));
        }
    }
}

QList<Cut> cutsIn(QWidget* window) {
    QList<Cut> cuts;
    const QString name = window->objectName();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A widget belonging to another top-level window is left for that window's own pass, so no
        // text is reported twice or under the wrong name.
        if (widget->isVisibleTo(window) && widget->window() == window) {
            collectCuts(widget, name, cuts);
        }
    }
    return cuts;
}

class TranslatedFit : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString language = GetParam();
        // "pseudo" loads from the build-time folder, and any other code such as "de" loads
        // crepusk_de.qm from the shipped folder.
        const QString file = language == u"pseudo"
                                 ? QStringLiteral(CREPUSK_PSEUDO_TRANSLATION "/crepusk_pseudo.qm")
                                 : shippedTranslationsFolder() + "/crepusk_" + language + ".qm";
        m_translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(m_translator->load(file)) << file.toStdString();
        // The translator is installed before start() so windows are built with translated texts.
        QCoreApplication::installTranslator(m_translator.get());
        writeFile("city.txt", defaultFile(cityLine("Denver", " CO", "N39 44 W104 59 MST Y ")));
        start();
    }
    void TearDown() override {
        // Removed before fixture teardown so the next language's run does not also see this
        // translator.
        QCoreApplication::removeTranslator(m_translator.get());
        AppFixture::TearDown();
    }

    void trigger(const char* action) {
        auto* found = mainWindow()->findChild<QAction*>(action);
        // This assertion returns only from trigger, so the test goes on with the remaining
        // actions.
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

TEST_P(TranslatedFit, EveryWindowKeepsItsTextsWhole) {
    mainWindow()->show();
    showDialog();
    for (const char* action : {"actFindPlace", "actYearChart", "actDay", "actReminders"}) {
        trigger(action);
    }
    auto about = std::make_unique<AboutBox>(mainWindow());
    about->show();
    // Lets pending show and layout events run so sizes are final before measuring.
    QApplication::processEvents();

    QList<Cut> cuts;
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        ++windows;
        cuts += cutsIn(window);
    }
    // Guards against passing vacuously when the windows opened above are not visible.
    EXPECT_GE(windows, 7);
    // Each cut is its own failure, so one run lists all of them.
    for (const Cut& cut : cuts) {
        ADD_FAILURE() << cut.where.toStdString() << " cuts \"" << cut.text.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFit,
                         ::testing::Values("pseudo", "de", "es", "fr", "nl", "pt_BR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace crepusk::testing
