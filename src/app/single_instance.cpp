// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cstdio>

namespace crepusk {

namespace {

constexpr char kInterface[] = "org.freedesktop.Application";
// The owner answers at once; this only bounds a hung owner.
constexpr int kOwnerAnswerMs = 5000;

void warn(const QString& text) {
    std::fprintf(stderr, "crepusk: %s\n", qPrintable(text));
}

// A session bus is there to ask: its address is set, or the per-user bus
// socket exists. Without either the bus library would start a bus of its
// own for the display, which no other program of the session would share.
bool sessionBusNamed() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath("bus"));
}

}  // namespace

// The desktop's interface of a running application.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance& owner)
        : QDBusAbstractAdaptor(&owner), m_owner(owner) {}

public slots:
    void Activate(const QVariantMap& platformData) {
        Q_UNUSED(platformData);
        m_owner.activate(QString());
    }
    void Open(const QStringList& uris, const QVariantMap& platformData) {
        Q_UNUSED(uris);
        Q_UNUSED(platformData);
        m_owner.activate(QString());
    }
    void ActivateAction(const QString& name, const QVariantList& parameter,
                        const QVariantMap& platformData) {
        Q_UNUSED(parameter);
        Q_UNUSED(platformData);
        m_owner.activate(name);
    }

private:
    SingleInstance& m_owner;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    setObjectName("singleInstance");
    new ApplicationAdaptor(*this);
}

QString SingleInstance::busName() {
    return QStringLiteral(CREPUSK_APP_ID);
}

QString SingleInstance::objectPath() {
    return "/" + busName().replace('.', '/').replace('-', '_');
}

void SingleInstance::activate(const QString& action) {
    if (m_handler) m_handler(action);
}

SingleInstance::Outcome SingleInstance::claim(const QString& action) {
    if (!sessionBusNamed()) return Outcome::Alone;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Outcome::Alone;
    // The object is there before the name, so whoever finds the name finds it.
    bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(busName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        warn(QCoreApplication::translate(
                 "crepusk::SingleInstance",
                 "the session bus refused the name %1 (%2); this window runs on its own.")
                 .arg(busName(), reply.error().message()));
        return Outcome::Alone;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered) return Outcome::First;

    bus.unregisterObject(objectPath());
    QDBusMessage call = QDBusMessage::createMethodCall(
        busName(), objectPath(), kInterface, action.isEmpty() ? "Activate" : "ActivateAction");
    if (action.isEmpty()) {
        call << QVariantMap();
    } else {
        call << action << QVariantList() << QVariantMap();
    }
    const QDBusMessage answer = bus.call(call, QDBus::Block, kOwnerAnswerMs);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        warn(QCoreApplication::translate(
                 "crepusk::SingleInstance",
                 "the running window did not answer (%1); this one runs on its own.")
                 .arg(answer.errorMessage()));
        return Outcome::Alone;
    }
    return Outcome::HandedOver;
}

}  // namespace crepusk

#include "single_instance.moc"
