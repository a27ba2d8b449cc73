#include "app/DiaryBackups.h"
#include "app/Translations.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Nothing a test does may touch a real user's data.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // English with the C locale's formats, whatever the locale of the shell: the diary takes its
    // language from the device, and the tests of other languages choose theirs.
    qputenv("LANGUAGE", "en");
    qputenv("LC_ALL", "C.UTF-8");
    // Days and clocks in a zone with summer time, as the tests expect; a test that needs another
    // sets its own. (ctest cannot pass it: the properties of discovered tests keep only one
    // variable of a list.)
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/London");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vaylo Diary Tests"));
    // The texts as the app shows them (its plural forms too) in the device's language: English.
    vaylo::Translations::instance().use(QString());
    // Every step of a test happens in a known order; the worker has tests of its own.
    vaylo::DiaryBackups::setDailyOnWorker(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
