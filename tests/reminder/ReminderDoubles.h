/*
 * Stands in for the notification service and the timer, so a test can read back what the reminder
 * asked of them without a bus. A send counts as delivered at once, as its signal is emitted inside
 * the call. The timer double logs install requests even when it is set as unavailable, but then
 * keeps no time and returns false.
 */
#pragma once

#include "platform/Notifications.h"
#include "platform/ReminderTimes.h"
#include "platform/ReminderUnits.h"

#include <QStringList>

#include <vector>

namespace vaylo::test {

// Keeps every notification sent; the test chooses its action.
class RecordingNotifier final : public Notifier {
public:
    void send(const Notification &n) override
    {
        sentList.push_back(n);
        emit sent();
    }
    void withdraw() override { ++withdrawn; }
    std::vector<Notification> sentList;
    int withdrawn = 0;
};

// Keeps what the reminder asked of the timer: "install 20:00", "remove".
class RecordingUnits final : public ReminderUnits {
public:
    bool available() const override { return there; }
    bool install(int timeMinutes, const QString &program) override
    {
        calls << QStringLiteral("install %1").arg(reminder::timeText(timeMinutes));
        lastProgram = program;
        if (there)
            installedTime = timeMinutes;
        return there;
    }
    bool remove() override
    {
        calls << QStringLiteral("remove");
        installedTime = 0;
        return true;
    }
    bool installedFor(int timeMinutes, const QString &program) const override
    {
        return installedTime == timeMinutes && program == lastProgram;
    }
    bool installed() const override { return installedTime != 0; }
    // Minutes after midnight, so 20:00 is 1200; 0 means that no timer is installed.
    int installedTime = 0;
    bool there = true;
    QStringList calls;
    QString lastProgram;
};

} // namespace vaylo::test
