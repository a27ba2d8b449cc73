#pragma once

#include <QDateTime>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>
#include <mutex>
#include <utility>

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

// Every warning and error Qt reports while installed: a binding that fails, a view that does not
// load, a type error in a handler.
class QtMessages {
public:
    QtMessages()
    {
        taken();
        s_previous = qInstallMessageHandler(&QtMessages::handle);
    }
    ~QtMessages() { qInstallMessageHandler(s_previous); }
    static QStringList taken()
    {
        std::lock_guard lock(s_mutex);
        return std::exchange(s_messages, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            std::lock_guard lock(s_mutex);
            s_messages << message.left(300);
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_messages;
};

// Runs queued events (timers at 0, deferred deletes) until `done` is true or `ms` have passed.
bool processEventsUntil(const std::function<bool()> &done, int ms = 2000);

} // namespace vaylo::test
