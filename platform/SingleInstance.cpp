/*
 * Lets one running diary hold the app's name on the session bus and lets a later start hand over
 * to it. claim() places an object on the bus and then asks for the name; the reply tells the first
 * start from a second. A second start can use activateRunning(), whose call reaches the adaptor in
 * the running process and comes out there as signals of its SingleInstance. Both sides derive the
 * object's path from the app id, so they must use the same id.
 */
#include "platform/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace vaylo {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "vaylo.instance", QtInfoMsg)

const QString kAppInterface = QStringLiteral("org.freedesktop.Application");

// The desktop's interface of an application that can be started over the bus: launchers, the
// portal's notifications and a second start of the diary all speak it.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance *owner) : QDBusAbstractAdaptor(owner), m_owner(owner) {}

public slots:
    void Activate(const QVariantMap &) { emit m_owner->activated(); }
    void Open(const QStringList &, const QVariantMap &) { emit m_owner->activated(); }
    // Each action brings the diary forward first, but only recordTodayAction is passed on; another
    // name sent over the bus has no further effect.
    void ActivateAction(const QString &name, const QVariantList &, const QVariantMap &)
    {
        emit m_owner->activated();
        if (name == SingleInstance::recordTodayAction)
            emit m_owner->actionRequested(name);
    }

private:
    SingleInstance *m_owner;
};

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString appId, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_appId(std::move(appId))
{
}

SingleInstance::~SingleInstance()
{
    // Without the name there is nothing to give back, as a failed claim() withdraws its own
    // object.
    if (m_owned) {
        m_bus.unregisterObject(objectPath(m_appId));
        m_bus.unregisterService(m_appId);
    }
}

QString SingleInstance::objectPath(const QString &appId)
{
    // Object paths allow only letters, digits, underscores and slashes, so org.example.my-app
    // becomes /org/example/my_app.
    QString path = QLatin1Char('/') + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_owned)
        return Claim::Owned;
    QDBusConnectionInterface *iface = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!iface) {
        qCInfo(lcInstance, "no session bus: a second start of the diary cannot be told apart");
        return Claim::NoBus;
    }
    // The object answers before the name is taken, so a second start never finds one without it.
    new ApplicationAdaptor(this);
    // ExportAdaptors puts just the adaptor's interface on the bus, not this object's own signals
    // and slots. The adaptor is a child of this object and is deleted with it.
    if (!m_bus.registerObject(objectPath(m_appId), this, QDBusConnection::ExportAdaptors)) {
        qCInfo(lcInstance, "the diary's object could not be placed on the session bus");
        return Claim::NoBus;
    }
    // Without queueing, a name already taken is reported at once instead of being handed over when
    // its owner quits. Refusing replacement keeps the name with this process until it lets go.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        iface->registerService(m_appId, QDBusConnectionInterface::DontQueueService,
                               QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        m_bus.unregisterObject(objectPath(m_appId));
        qCInfo(lcInstance, "the session bus did not answer for the diary's name");
        return Claim::NoBus;
    }
    if (reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // The path is taken back so that this process does not go on answering there without the
        // name.
        m_bus.unregisterObject(objectPath(m_appId));
        return Claim::Running;
    }
    m_owned = true;
    return Claim::Owned;
}

bool SingleInstance::isRunning(const QDBusConnection &bus, const QString &appId)
{
    const QDBusConnectionInterface *iface = bus.isConnected() ? bus.interface() : nullptr;
    return iface && iface->isServiceRegistered(appId).value();
}

bool SingleInstance::activateRunning(const QDBusConnection &bus, const QString &appId, const QString &action)
{
    // The arguments must match the adaptor's slots in type and order: a map for Activate; a name,
    // a list and a map for ActivateAction. The empty list and map are still sent because they are
    // part of the signature.
    QDBusMessage call = action.isEmpty()
        ? QDBusMessage::createMethodCall(appId, objectPath(appId), kAppInterface, QStringLiteral("Activate"))
              << QVariantMap()
        : QDBusMessage::createMethodCall(appId, objectPath(appId), kAppInterface, QStringLiteral("ActivateAction"))
              << action << QVariantList() << QVariantMap();
    QDBusConnection b = bus;
    // Waits up to five seconds, so true means the call was answered, and a diary that hangs counts
    // as a failure.
    const QDBusMessage reply = b.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCInfo(lcInstance, "the running diary did not answer: %s", qPrintable(reply.errorName()));
        return false;
    }
    return true;
}

} // namespace vaylo

#include "SingleInstance.moc"
