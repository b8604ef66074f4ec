// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: texts, names, window kind, closing, and System Info.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/program_starter_system.h"
#include "platform/registry.h"
#include "ui/about_box.h"

namespace crepusk {
namespace {

// What a modal message box showed.
struct CaughtMessage {
    // Stays false unless the catcher's timer found a QMessageBox as the active modal widget, so
    // tests read it to tell whether any box appeared at all.
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// While it lives, watches for a modal message box, reads it and closes it, so
// that a test that opens one does not block.
class MessageCatcher {
public:
    // A modal box runs its own event loop, so this 10 ms timer still fires inside it; the handler
    // copies the box's title, text and buttons and closes it with done(Ok), which returns control
    // to the code that opened it. A later box overwrites the earlier one's record. Because m_timer
    // is the connection's context object, the handler stops with the catcher.
    MessageCatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            m_message = {true, box->windowTitle(), box->text(), box->standardButtons()};
            box->done(QMessageBox::Ok);
        });
        m_timer.start(10);
    }
    const CaughtMessage& message() const { return m_message; }

private:
    QTimer m_timer;
    CaughtMessage m_message;
};

class AboutBoxTest : public ::testing::Test {
protected:
    // A box whose System Info finds its tool in m_toolDir, over the system's
    // registry (which has no keys here).
    QPointer<AboutBox> openBox() {
        // The box is a child of m_parent, so one a test leaves open is deleted with the fixture.
        // Its starter looks only in m_toolDir, which is empty unless a test links a tool into it,
        // so System Info fails by default.
        auto* box =
            new AboutBox(&m_parent, makeSystemRegistry(),
                         std::make_unique<SystemProgramStarter>(QStringList{m_toolDir.path()}));
        box->show();
        return box;
    }

    template <typename T>
    static T* child(QWidget* box, const char* name) {
        // A missing child is recorded as a failure with its name but null is still returned;
        // callers ASSERT_NE before dereferencing.
        T* found = box->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The texts a user reads, by object name.
    static std::map<QString, QString> texts(QWidget* box) {
        // The window title goes under the key "caption". Widgets without an object name share the
        // empty key, so the last one read wins. A sorted map makes two calls compare equal
        // regardless of child order.
        std::map<QString, QString> shown{{"caption", box->windowTitle()}};
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            shown[label->objectName()] = label->text();
        }
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            shown[button->objectName()] = button->text();
        }
        return shown;
    }

    static void flushDeletes() {
        // Runs pending deferred deletions (the kind deleteLater posts) without an event loop, so a
        // box deleted on close is gone before a QPointer check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before m_toolDir, so it is destroyed after it, taking any still-open boxes with it.
    QWidget m_parent;
    QTemporaryDir m_toolDir;
};

TEST_F(AboutBoxTest, ShowsItsTextsAndNames) {
    const QPointer<AboutBox> box = openBox();
    EXPECT_EQ(box->objectName(), "frmAbout");
    EXPECT_EQ(box->windowTitle(), "About Crepusk");
    struct Row {
        const char* name;
        QString text;
        QString accessibleName;
    };
    const Row labels[] = {
        {"lblTitle", "Crepusk", "Crepusk"},
        {"lblVersion", "Version 2.0.8", "Version 2.0.8"},
        {"lblDescription", "Sunrise and sunset times for a place and day",
         "Sunrise and sunset times for a place and day"},
    };
    for (const Row& row : labels) {
        SCOPED_TRACE(row.name);
        const auto* label = child<QLabel>(box, row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), row.text);
        EXPECT_EQ(label->accessibleName(), row.accessibleName);
    }
    // Button texts keep the '&' mnemonic marker while the accessible name drops it; label rows
    // above use one string for both.
    const Row buttons[] = {
        {"cmdOK", "OK", "OK"},
        {"cmdSysInfo", "&System Info...", "System Info..."},
    };
    for (const Row& row : buttons) {
        SCOPED_TRACE(row.name);
        const auto* button = child<QPushButton>(box, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), row.text);
        EXPECT_EQ(button->accessibleName(), row.accessibleName);
    }

    // Three lines joined by CR LF; the maker's addresses are build settings,
    // so only their form is checked.
    const auto* disclaimer = child<QLabel>(box, "lblDisclaimer");
    ASSERT_NE(disclaimer, nullptr);
    // Splitting on "\r\n" means a text joined by bare "\n" stays one line and fails the count of
    // 3.
    const QStringList lines = disclaimer->text().split("\r\n");
    ASSERT_EQ(lines.size(), 3) << disclaimer->text().toStdString();
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_EQ(lines[1], "Please visit our Website.");
    EXPECT_TRUE(lines[2].startsWith("Email: ") && lines[2].contains('@')) << lines[2].toStdString();
    EXPECT_EQ(disclaimer->accessibleName(), disclaimer->text());

    const auto* icon = child<QLabel>(box, "picIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->accessibleName().isEmpty());
    // A null pixmap here means the icon resource is not registered in the test binary.
    EXPECT_FALSE(icon->pixmap().isNull()) << "the icon resource is not registered";
    EXPECT_EQ(icon->size(), QSize(32, 32));
}

TEST_F(AboutBoxTest, SeparatorIsGreyOverWhite) {
    const QPointer<AboutBox> box = openBox();
    std::map<int, QFrame*> lines;
    // Two frames share the name "Line1" and are told apart by their "index" property; a repeated
    // index would collapse in the map, so both size and keys 0 and 1 are checked.
    for (QFrame* line : box->findChildren<QFrame*>("Line1")) {
        lines[line->property("index").toInt()] = line;
    }
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(lines.contains(0) && lines.contains(1));
    // The grey line, index 1, must lie above the white one, index 0, which lies above OK.
    EXPECT_EQ(lines[1]->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(lines[0]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_LT(lines[1]->y(), lines[0]->y());
    EXPECT_LT(lines[0]->y(), child<QPushButton>(box, "cmdOK")->y());
}

TEST_F(AboutBoxTest, IsFixedModelessDialogOfItsParent) {
    const QPointer<AboutBox> box = openBox();
    EXPECT_TRUE(box->isWindow());
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    EXPECT_EQ(box->parentWidget(), &m_parent);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_EQ(box->size(), QSize(382, 237));
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(child<QPushButton>(box, "cmdOK")->isDefault());
}

TEST_F(AboutBoxTest, OkEnterEscAndCloseDestroyIt) {
    // Each way of closing gets a fresh box; after flushing deferred deletions its QPointer must be
    // null, proving it was destroyed and not just hidden.
    const std::pair<const char*, std::function<void(AboutBox*)>> actions[] = {
        {"OK",
         [](AboutBox* box) {
             QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
         }},
        {"Enter", [](AboutBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Esc", [](AboutBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"WindowClose", [](AboutBox* box) { box->close(); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        const QPointer<AboutBox> box = openBox();
        ASSERT_TRUE(box->isVisible());
        action(box);
        flushDeletes();
        EXPECT_TRUE(box.isNull());
    }
}

TEST_F(AboutBoxTest, ReopeningShowsSameTexts) {
    QPointer<AboutBox> first = AboutBox::open(&m_parent);
    ASSERT_TRUE(first->isVisible());
    const auto shownFirst = texts(first);
    QTest::mouseClick(child<QPushButton>(first, "cmdOK"), Qt::LeftButton);
    flushDeletes();
    ASSERT_TRUE(first.isNull());

    const QPointer<AboutBox> second = AboutBox::open(&m_parent);
    EXPECT_NE(second.data(), nullptr);
    // Map equality compares every key and text, so any label or button that differs on the second
    // opening fails.
    EXPECT_EQ(texts(second), shownFirst);
    EXPECT_EQ(shownFirst.at("lblVersion"), "Version 2.0.8");
}

TEST_F(AboutBoxTest, SysInfoStartsPlatformToolAndStaysOpen) {
    const QString trueProgram = QStandardPaths::findExecutable("true");
    ASSERT_FALSE(trueProgram.isEmpty());
    // Links the system's "true" program into m_toolDir under the tool's name, so the starter finds
    // a program that exits at once with success.
    ASSERT_TRUE(QFile::link(trueProgram, m_toolDir.filePath("kinfocenter")));
    const QPointer<AboutBox> box = openBox();
    // Created before the click so its timer is already running if a modal box blocks.
    const MessageCatcher catcher;
    QTest::mouseClick(child<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);
    EXPECT_FALSE(catcher.message().shown) << catcher.message().text.toStdString();
    EXPECT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutBoxTest, SysInfoWithoutToolShowsMessageAndStaysOpen) {
    const QPointer<AboutBox> box = openBox();
    {
        const MessageCatcher catcher;
        QTest::mouseClick(child<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);
        const CaughtMessage& message = catcher.message();
        // With m_toolDir left empty no tool is found, so a message must have been caught.
        ASSERT_TRUE(message.shown);
        EXPECT_EQ(message.text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(message.title, "Crepusk");
        EXPECT_EQ(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(box.isNull());
}

}  // namespace
}  // namespace crepusk
