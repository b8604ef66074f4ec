// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

#include "reminders/reminder_text.h"

namespace crepusk {

namespace {

// The freedesktop notification server's well-known name, object path and interface, used for the
// method calls and also for matching the ActionInvoked signal.
const QString kService = "org.freedesktop.Notifications";
const QString kPath = "/org/freedesktop/Notifications";
const QString kInterface = "org.freedesktop.Notifications";
// The action key sent with Notify and compared in onActionInvoked; the user sees only the
// translated label paired with it in the actions list.
const QString kSnooze = "snooze";
// A server that does not answer within this long is taken as gone.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

DesktopNotifier::~DesktopNotifier() {
    dropBus();
}

// Keeps the named private connection while it is still connected. Otherwise it drops it and
// connects again under a new name (crepusk-reminders-1, then -2, ...), so the fresh connection is
// never the one just dropped.
bool DesktopNotifier::connectBus(QString& why) {
    if (!m_busName.isEmpty()) {
        if (QDBusConnection(m_busName).isConnected()) return true;
        dropBus();
    }
    m_busName = QString("crepusk-reminders-%1").arg(++m_connections);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_busName);
    if (!bus.isConnected()) {
        why = ReminderText::tr("no session bus: %1").arg(bus.lastError().message());
        // Clears the name on failure, so the next show opens a fresh connection instead of reusing
        // this one.
        dropBus();
        return false;
    }
    // The signal subscription belongs to this connection, so it is made again each time a new
    // connection is opened.
    bus.connect(kService, kPath, kInterface, "ActionInvoked", this,
                SLOT(onActionInvoked(uint, QString)));
    return true;
}

// Does nothing when no connection is held, so the destructor and every failure path can call it.
void DesktopNotifier::dropBus() {
    if (m_busName.isEmpty()) return;
    QDBusConnection::disconnectFromBus(m_busName);
    m_busName.clear();
}

std::optional<uint> DesktopNotifier::show(const QString& summary, const QString& body,
                                          QString& why) {
    if (!connectBus(why)) return std::nullopt;
    QDBusConnection bus(m_busName);
    // GetCapabilities tells whether a server answers within kCallTimeoutMs, and whether it shows
    // actions, before anything is sent with Notify.
    const QDBusReply<QStringList> capabilities =
        bus.call(QDBusMessage::createMethodCall(kService, kPath, kInterface, "GetCapabilities"),
                 QDBus::Block, kCallTimeoutMs);
    if (!capabilities.isValid()) {
        why = ReminderText::tr("no notification server: %1").arg(capabilities.error().message());
        // Only a lost connection is dropped; a server that fails to answer leaves the connection
        // in place for the next try.
        if (!bus.isConnected()) dropBus();
        return std::nullopt;
    }
    QStringList actions;
    if (capabilities.value().contains("actions")) {
        actions << kSnooze << ReminderText::tr("Snooze 10 min");
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    const QVariantMap hints{{"desktop-entry", QString(CREPUSK_APP_ID)},
                            {"category", QString("x-crepusk.reminder")}};
    // Notify's arguments in order: application name, replaces_id 0 (a new notification), icon,
    // summary, body, actions as key/label pairs, hints, and expire timeout -1 (the server's
    // default).
    notify << QString("Crepusk") << uint{0} << QString("crepusk") << summary << body << actions
           << hints << -1;
    const QDBusReply<uint> id = bus.call(notify, QDBus::Block, kCallTimeoutMs);
    if (!id.isValid()) {
        why = ReminderText::tr("the notification server refused it: %1").arg(id.error().message());
        if (!bus.isConnected()) dropBus();
        return std::nullopt;
    }
    return id.value();
}

// Any other action key is ignored.
void DesktopNotifier::onActionInvoked(uint id, const QString& action) {
    if (action == kSnooze) emit snoozeChosen(id);
}

}  // namespace crepusk
