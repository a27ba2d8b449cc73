// Qt's private API in the program: each use runs only on the Qt release it was written for, and
// the diary starts as well on Qt's public behaviour. Each test runs in a process of its own, so
// each sees the process's first registration of Qt Quick's types and its own environment.

#include "app/DiaryApplication.h"
#include "platform/qtprivate/AccessibleBoxes.h"
#include "platform/qtprivate/QtPrivateVersion.h"
#include "platform/qtprivate/QuickTypesAhead.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class QuickTypes : public AppFixture {
protected:
    // The diary's window shows its home screen with no warning from Qt, each Qt Quick type is
    // registered once, and no plugin library was loaded for them.
    void expectTheDiaryStartsOnTypesRegisteredOnce()
    {
        if (!qtprivate::quickTypesAheadAvailable())
            GTEST_SKIP() << "not the Qt release the registration ahead was written for";
        seedDiary({});
        warnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings().append(text);
        });
        auto diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        const bool started = diary->start();
        qInstallMessageHandler(previous);
        ASSERT_TRUE(started);
        EXPECT_EQ(warnings(), QStringList());
        UiDriver ui(diary->window());
        EXPECT_TRUE(ui.isShown("yellowButton"));
        const qtprivate::QuickTypeCount count = qtprivate::countQuickTypes();
        EXPECT_GT(count.types, 50);
        EXPECT_EQ(count.twice, QStringList());
        QFile maps(QStringLiteral("/proc/self/maps"));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        EXPECT_FALSE(maps.readAll().contains("qtquick2plugin"));
    }

    static QStringList &warnings()
    {
        static QStringList said;
        return said;
    }
};

TEST_F(QuickTypes, AreRegisteredOnceAheadOfTheDiarysEngine)
{
    expectTheDiaryStartsOnTypesRegisteredOnce();
    // Once the diary's engine has imported them, an import naming a version is served too.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport QtQuick.Window\nItem { width: 3 }", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
}

// Qt refuses a versioned first import of QtQuick once its types are registered ahead, so the
// diary's QML never names a version of a Qt Quick module.
TEST_F(QuickTypes, TheDiarysQmlImportsQtQuickWithoutAVersion)
{
    const QRegularExpression versioned(QStringLiteral("^\\s*import\\s+QtQuick(\\.\\w+)*\\s+\\d"),
                                       QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator it(QStringLiteral(":/qt/qml/VayloDiary"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        EXPECT_FALSE(versioned.match(QString::fromUtf8(file.readAll())).hasMatch()) << file.fileName().toStdString();
    }
    EXPECT_GT(files, 100);
}

TEST_F(QuickTypes, AnEngineThatImportedThemFirstLeavesThemAsTheyAre)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 3 }", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr);
    expectTheDiaryStartsOnTypesRegisteredOnce();
    EXPECT_EQ(item->property("width").toInt(), 3);
}

// Switched off, as on any other Qt release, every private use stands aside: the diary starts on
// Qt's public behaviour, Qt Quick's types registered by their import, once each, and Qt Quick's
// own accessible boxes told.
TEST_F(QuickTypes, SwitchedOffTheDiaryStartsOnQtsPublicBehaviour)
{
    qputenv("VAYLO_QT_PRIVATE", "off");
    EXPECT_FALSE(qtprivate::available());
    EXPECT_FALSE(qtprivate::quickTypesAheadAvailable());
    seedDiary({});
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().append(text);
    });
    auto diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
    const bool started = diary->start();
    qInstallMessageHandler(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(warnings(), QStringList());
    UiDriver ui(diary->window());
    EXPECT_TRUE(ui.isShown("yellowButton"));
    EXPECT_FALSE(installDrawnAccessibleBoxes());
    if (VAYLO_QT_PRIVATE_BUILT)
        EXPECT_EQ(qtprivate::countQuickTypes().twice, QStringList());
}

} // namespace
