#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vaylo::test {

// A local date and time, built the way the tests write them: at(2024, 3, 5, 14, 30).
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Runs queued events (timers at 0, deferred deletes) until `done` is true or `ms` have passed.
bool processEventsUntil(const std::function<bool()> &done, int ms = 2000);

} // namespace vaylo::test
