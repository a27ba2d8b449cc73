/*
 * Sends one notification at a time over D-Bus, by one of two routes that the constructor settles
 * for the object's lifetime. send() makes an asynchronous call, and the reply both records that
 * something is shown and emits sent() or failed(). That record, m_id for the notification service
 * and m_portalShown for the portal, decides what withdraw() takes away and whether a vanished
 * service counts as a closing. The bus signals for a chosen action or a closing are connected at
 * the first send and checked against the notification's id before they are passed on.
 */
#include "platform/Notifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QLoggingCategory>

namespace vaylo {

namespace {

Q_LOGGING_CATEGORY(lcNotify, "vaylo.notifications", QtInfoMsg)

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Notification");
// The portal knows a notification by the id its app gives it.
const QString kPortalId = QStringLiteral("reminder");

bool portalOnBus(const QDBusConnection &bus)
{
    // The interface is null when the bus is not connected, which counts as no portal.
    const QDBusConnectionInterface *iface = bus.interface();
    return iface && iface->isServiceRegistered(kPortalService).value();
}

} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, Route route, QObject *parent)
    : Notifier(parent), m_bus(std::move(bus)), m_route(route)
{
    // From here on m_route is never Automatic, so the later code only has to tell Portal from the
    // rest. The connection is tested before the portal is looked for on it.
    if (m_route == Route::Automatic)
        m_route = sandboxed() && m_bus.isConnected() && portalOnBus(m_bus) ? Route::Portal : Route::NotificationService;
    // QtDBus can only marshal the portal's list of buttons once its type is registered.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // A service that goes away takes its notifications with it: nothing can be chosen any more.
    auto *watcher = new QDBusServiceWatcher(m_route == Route::Portal ? kPortalService : kService, m_bus,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // The state is cleared before closed() is emitted, so a slot that sends again at once
        // starts without the id of a service that is gone.
        const bool shown = m_id != 0 || m_portalShown;
        m_id = 0;
        m_portalShown = false;
        if (shown)
            emit closed();
    });
}

bool DesktopNotifier::sandboxed()
{
    return QFile::exists(QStringLiteral("/.flatpak-info")) || !qEnvironmentVariableIsEmpty("SNAP");
}

void DesktopNotifier::send(const Notification &n)
{
    if (!m_bus.isConnected()) {
        qCInfo(lcNotify, "no session bus: the notification is not shown");
        // Queued, so that failed() arrives after send() has returned, as it does when a reply
        // brings the failure.
        QMetaObject::invokeMethod(this, &Notifier::failed, Qt::QueuedConnection);
        return;
    }
    if (m_route == Route::Portal)
        sendToPortal(n);
    else
        sendToService(n);
}

void DesktopNotifier::sendToService(const Notification &n)
{
    // Connected once only: a second connection would deliver each signal twice.
    if (!m_connected) {
        // The empty service name takes these signals from any sender on the bus; the slots pick
        // out the right one by its id.
        m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint,QString)));
        m_bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                      SLOT(onNotificationClosed(uint,uint)));
        m_connected = true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    if (!n.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), n.desktopEntry);
    // A gentle note: normal urgency, so it never pushes itself over what the user is doing.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QStringList actions;
    if (!n.actionKey.isEmpty())
        actions << n.actionKey << n.actionLabel;
    // The order of the arguments is fixed by Notify. m_id stands in the place of the notification
    // to replace: 0 asks for a new one, any other value replaces the one shown. The final -1
    // leaves the time it stays up to the service.
    call << n.appName << m_id << n.iconName << n.title << n.body << actions << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCInfo(lcNotify, "the notification service did not take the notification: %s",
                   qPrintable(reply.error().name()));
            emit failed();
            return;
        }
        // Kept for the next send, which replaces this notification, and for matching the signals
        // about it.
        m_id = reply.value();
        emit sent();
    });
}

void DesktopNotifier::sendToPortal(const Notification &n)
{
    if (!m_connected) {
        m_bus.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onPortalActionInvoked(QString,QString,QVariantList)));
        m_connected = true;
    }
    QVariantMap notification;
    notification.insert(QStringLiteral("title"), n.title);
    notification.insert(QStringLiteral("body"), n.body);
    notification.insert(QStringLiteral("priority"), QStringLiteral("normal"));
    if (!n.actionKey.isEmpty()) {
        // The portal starts the app through its desktop entry when the notification itself is
        // chosen; the button asks for the same.
        notification.insert(QStringLiteral("default-action"), n.actionKey);
        // One button, as a list holding a single map with two entries, label and action.
        QList<QVariantMap> buttons{{{QStringLiteral("label"), n.actionLabel}, {QStringLiteral("action"), n.actionKey}}};
        notification.insert(QStringLiteral("buttons"), QVariant::fromValue(buttons));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                       QStringLiteral("AddNotification"));
    // The id is the same at every send, so the portal replaces the earlier notification instead of
    // adding another.
    call << kPortalId << notification;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        if (reply.isError()) {
            qCInfo(lcNotify, "the desktop portal did not take the notification: %s", qPrintable(reply.error().name()));
            emit failed();
            return;
        }
        // The portal's reply carries no id, so a flag is enough to remember that something is
        // shown.
        m_portalShown = true;
        emit sent();
    });
}

void DesktopNotifier::withdraw()
{
    if (!m_bus.isConnected())
        return;
    if (m_route == Route::Portal) {
        // The flag is read and cleared in one step: with nothing shown, or at a second withdraw(),
        // no call goes out.
        if (!std::exchange(m_portalShown, false))
            return;
        m_bus.asyncCall(QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                       QStringLiteral("RemoveNotification")) << kPortalId);
        return;
    }
    // The id is cleared as it is read, so the next send asks for a new notification rather than
    // replacing the one taken away.
    if (const uint id = std::exchange(m_id, 0))
        m_bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
                        << id);
}

void DesktopNotifier::onActionInvoked(uint id, const QString &key)
{
    // m_id is 0 while nothing is shown, so an id of 0 has to be refused separately or it would
    // match. Other programs' notifications fail the second test.
    if (id == 0 || id != m_id)
        return;
    emit actionInvoked(key);
}

void DesktopNotifier::onNotificationClosed(uint id, uint)
{
    if (id == 0 || id != m_id)
        return;
    // Cleared before the signal, so a slot that calls send() does not ask to replace a
    // notification that has gone.
    m_id = 0;
    emit closed();
}

void DesktopNotifier::onPortalActionInvoked(const QString &id, const QString &action, const QVariantList &)
{
    if (id != kPortalId)
        return;
    // The portal route connects to no closing signal, so a chosen action itself ends the record,
    // and a later withdraw() makes no call.
    m_portalShown = false;
    emit actionInvoked(action);
}

} // namespace vaylo
