#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vaylo {

// One diary window at a time: the running diary owns its app id as a name on the session bus and
// answers there as a desktop application (org.freedesktop.Application). A second start finds the
// name taken, asks the running diary to show itself and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The action that opens today's activity page.
    static inline const QString recordTodayAction = QStringLiteral("record-today");

    enum class Claim {
        Owned,     // this process is the diary
        Running,   // another process is
        NoBus,     // no session bus: nothing can tell, and the diary runs on its own
    };

    SingleInstance(QDBusConnection bus, QString appId, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the name and answers on it. A name already owned is left to its owner.
    Claim claim();

    // Whether a diary owns the name on `bus`.
    static bool isRunning(const QDBusConnection &bus, const QString &appId);
    // Asks the diary that owns the name to show its window and, with `action`, to run it.
    // False when it did not answer.
    static bool activateRunning(const QDBusConnection &bus, const QString &appId, const QString &action = {});
    // The object path of a desktop application with this id: "/example/vaylodiary/VayloDiary".
    static QString objectPath(const QString &appId);

signals:
    // Another start asked for the window.
    void activated();
    // Another start, or a notification, asked for an action ("record-today").
    void actionRequested(const QString &action);

private:
    QDBusConnection m_bus;
    QString m_appId;
    bool m_owned = false;
};

} // namespace vaylo
