// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One window per desktop session. The running program owns the well-known
// name CREPUSK_APP_ID on the session bus and serves the desktop's
// org.freedesktop.Application interface at the path made of that name
// (/org/example/crepusk): Activate raises its window, ActivateAction runs one
// of the desktop entry's actions ("find-place", "year-chart") there. A second
// start finds the name owned, asks the owner, and ends. Both steps are plain
// calls that the bus answers at once: no start waits on a timeout when no
// other instance runs. The bus drops the name when its owner ends, however
// it ends (a signal, a crash), so nothing blocks the next start; each
// session has its own bus and so its own window. Without a session bus the
// program simply starts.

#include <QObject>
#include <QString>
#include <functional>

namespace crepusk {

class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    enum class Outcome {
        // This instance owns the name and serves the interface.
        First,
        // Another instance owns the name and took the request: end, with 0.
        HandedOver,
        // No session bus, or it refused: this instance runs on its own.
        Alone,
    };
    // What Activate (empty action) or ActivateAction asks of this instance.
    using Handler = std::function<void(const QString& action)>;

    explicit SingleInstance(QObject* parent = nullptr);

    // Claims the name; when another instance owns it, hands it action (empty:
    // only raise its window).
    Outcome claim(const QString& action);
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // The interface's own calls, as the bus delivers them.
    void activate(const QString& action);

    // The bus's name and the interface's path.
    static QString busName();
    static QString objectPath();

private:
    Handler m_handler;
};

}  // namespace crepusk
