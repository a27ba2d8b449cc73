#pragma once

#include <QDateTime>

namespace vaylo {

// The current date and time. Every date rule of the diary reads the time through this.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that shows what it is told; for tests, benchmarks and the scripted journey.
class SettableClock final : public Clock {
public:
    explicit SettableClock(QDateTime t = QDateTime::currentDateTime()) : m_now(std::move(t)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};

} // namespace vaylo
