/*
 * Builds local times, self-removing folders and a bounded wait that keeps Qt's events flowing
 * while a condition is polled.
 */
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace vaylo::test {

QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

TempFolder::TempFolder()
{
    m_dir.setAutoRemove(true);
}

bool processEventsUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A plain processEvents() call does not carry out deleteLater() requests, so they are sent
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

} // namespace vaylo::test
