#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vaylo {

// A desktop notification with one action.
struct Notification {
    QString appName;
    QString title;
    QString body;
    QString iconName;     // a themed icon's name (the app id)
    QString desktopEntry; // the desktop entry's id, which lets the desktop group it with the app
    QString actionKey;    // e.g. "record-today"
    QString actionLabel;  // what the action's button reads
};

// Shows notifications and tells when their action is chosen. One notification at a time: a new one
// replaces the one shown.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Sends it; sent() or failed() tells how it went, without blocking the caller.
    virtual void send(const Notification &n) = 0;
    // Takes the notification shown away, if any.
    virtual void withdraw() = 0;

signals:
    void sent();
    // No notification service took it (none on the bus, or it answered with an error).
    void failed();
    // The user chose the notification's action.
    void actionInvoked(const QString &key);
    // The notification went without its action (dismissed, expired, or taken away).
    void closed();
};

// Notifications through the desktop's notification service (org.freedesktop.Notifications), or,
// inside a sandbox that has the desktop portal, through the portal's notification interface.
class DesktopNotifier final : public Notifier {
    Q_OBJECT
public:
    enum class Route { Automatic, NotificationService, Portal };
    explicit DesktopNotifier(QDBusConnection bus, Route route = Route::Automatic, QObject *parent = nullptr);

    void send(const Notification &n) override;
    void withdraw() override;

    // Whether the program runs in a sandbox (Flatpak, Snap), where notifications go through the portal.
    static bool sandboxed();
    Route route() const { return m_route; }

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onNotificationClosed(uint id, uint reason);
    void onPortalActionInvoked(const QString &id, const QString &action, const QVariantList &parameter);

private:
    void sendToService(const Notification &n);
    void sendToPortal(const Notification &n);

    QDBusConnection m_bus;
    Route m_route;
    uint m_id = 0;        // the notification service's id of the one shown; 0: none
    bool m_portalShown = false;
    bool m_connected = false;
};

} // namespace vaylo
