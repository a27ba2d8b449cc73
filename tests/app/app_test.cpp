#include "app/HomeScreen.h"
#include "app/StartupProblemScreen.h"
#include "tests/support/AppFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int posixMode(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}

} // namespace

class StartUp : public AppFixture {};

TEST_F(StartUp, FirstStartProvisionsTheTemplateAndShowsTheFirstRunHome)
{
    ASSERT_FALSE(QFileInfo::exists(paths.databaseFile()));
    start();
    ASSERT_TRUE(QFileInfo::exists(paths.databaseFile()));
    EXPECT_EQ(posixMode(paths.databaseFile()), 0600);
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_EQ(app->state.estimatedBaseline, 999);
    EXPECT_EQ(app->state.dayNumber, 1);
    EXPECT_FALSE(app->state.displayBaseline);
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->firstRun());
    EXPECT_EQ(home->mainButtonText(), "CREATE NEW DIARY");
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "introDisclaimer");
    // Nothing was stored by starting.
    EXPECT_FALSE(QFileInfo::exists(paths.settingsFile()));
}

TEST_F(StartUp, LaterStartLeavesTheDatabaseFileAsItIs)
{
    seedDiary({});
    seedDay(1, 1, segments(16, "sleep", "low"), "5,1,1");
    const QByteArray before = fileHash(paths.databaseFile());
    const QDateTime mtime = QFileInfo(paths.databaseFile()).lastModified();
    start();
    restart();
    EXPECT_EQ(fileHash(paths.databaseFile()), before);
    EXPECT_EQ(QFileInfo(paths.databaseFile()).lastModified(), mtime);
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->firstRun());
}
