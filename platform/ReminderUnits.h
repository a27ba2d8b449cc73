#pragma once

#include <QDBusConnection>
#include <QString>

namespace vaylo {

// What starts the reminder-only program at the chosen time while the diary is closed.
class ReminderUnits {
public:
    virtual ~ReminderUnits() = default;
    // Whether there is anything to start it (a systemd user manager).
    virtual bool available() const = 0;
    // Starts `program --remind` every day at `timeMinutes` after midnight, in place of any time
    // installed before. False when it could not be set up; nothing is left half-installed.
    virtual bool install(int timeMinutes, const QString &program) = 0;
    // Takes it away again; true when nothing is left.
    virtual bool remove() = 0;
    // Whether what is installed starts `program` at `timeMinutes`; false when nothing is.
    virtual bool installedFor(int timeMinutes, const QString &program) const = 0;
    // Whether anything is installed.
    virtual bool installed() const = 0;
};

// A systemd user timer and its service in the user's systemd folder, enabled and started through
// the user manager (org.freedesktop.systemd1 on the session bus).
class SystemdReminderUnits final : public ReminderUnits {
public:
    static inline const QString unitName = QStringLiteral("vaylodiary-reminder");

    // `folder`: where user units go; empty: $XDG_CONFIG_HOME/systemd/user (~/.config/systemd/user).
    explicit SystemdReminderUnits(QDBusConnection bus, QString folder = {});

    bool available() const override;
    bool install(int timeMinutes, const QString &program) override;
    bool remove() override;
    bool installedFor(int timeMinutes, const QString &program) const override;
    bool installed() const override;

    QString folder() const { return m_folder; }
    QString timerFile() const;
    QString serviceFile() const;

    // The unit files' text.
    static QByteArray timerText(int timeMinutes);
    static QByteArray serviceText(const QString &program);
    // The user's systemd folder.
    static QString userUnitFolder();

private:
    bool call(const QString &method, const QVariantList &args) const;

    QDBusConnection m_bus;
    QString m_folder;
};

} // namespace vaylo
