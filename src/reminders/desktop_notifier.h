// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Desktop notifications over the session bus (org.freedesktop.Notifications,
// through Qt D-Bus). The bus is connected when a notification is to be shown;
// when it or the server is gone, the call fails with a reason and the next
// notification tries again on a fresh connection.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

namespace crepusk {

class DesktopNotifier final : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // Shows a notification with the program's icon and, where the server
    // offers actions, a "Snooze 10 min" one. Its id, or nothing when it could
    // not be shown (why then says why, in one line).
    std::optional<uint> show(const QString& summary, const QString& body, QString& why);

signals:
    // The user chose "Snooze" on the notification with this id.
    void snoozeChosen(uint id);

private slots:
    void onActionInvoked(uint id, const QString& action);

private:
    bool connectBus(QString& why);
    void dropBus();

    QString m_busName;
    int m_connections = 0;
};

}  // namespace crepusk
