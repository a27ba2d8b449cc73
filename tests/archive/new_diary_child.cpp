// The app in a process of its own, led into New Diary's set-up wizard and ended there by a crash.
// Usage: new_diary_child <folder> <stage> [<n>]
// It starts the app object over the diary files in <folder> (as a launch does), presses New Diary
// on the new-diary page and fills the wizard in: page 1 ("page1"), or page 1 and page 2 ("page2").
// There it prints "ready" and kills itself (SIGKILL: nothing is tidied up, as in a crash or a
// kill by the system). With "done" it presses All Done, having armed the fault VFS to kill the
// process right before the n-th write to a database file (the backups' files included); when All
// Done gets through first, it prints "done" and ends normally.

#include "app/HomeScreen.h"
#include "app/VayloDiary.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PhotoLibrary.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/setup/SetupWizard.h"
#include "tests/support/FaultVfs.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/prctl.h>
#include <unistd.h>

using namespace vaylo;

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stdout, "fail\t%s\n", why);
    std::fflush(stdout);
    std::_Exit(2);
}

template <typename T>
T &on(VayloDiary &app)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    T *screen = dynamic_cast<T *>(app.screen());
    if (!screen)
        fail("not on the expected screen");
    return *screen;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: new_diary_child <folder> <page1|page2|done> [<n>]\n");
        return 1;
    }
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);

    QCoreApplication qapp(argc, argv);
    const QByteArray stage = argv[2];
    const int crashAtWrite = argc == 4 ? std::atoi(argv[3]) : 0;
    vaylo::test::FaultVfs vfs;
    Paths paths;
    paths.storageDir = QString::fromLocal8Bit(argv[1]);
    paths.databaseVfs = vaylo::test::FaultVfs::name();
    SettableClock clock(QDateTime(QDate(2024, 3, 7), QTime(10, 0)));
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    DiaryBackups::setDailyOnWorker(false);
    VayloDiary app(VayloDiary::Services{clock, launcher, photos, paths});
    registerScreens(app);
    app.checkDefaultDB();
    if (!app.startupProblem().isEmpty() || !dynamic_cast<HomeScreen *>(app.screen()))
        fail("the diary did not open on its home screen");

    app.newDiaryPage();
    on<NewDiaryPage>(app).newDiaryPressed();
    SetupWizard &w = on<SetupWizard>(app);
    w.durationPressed(4);
    w.symptomPressed(4);
    if (stage != "page1") {
        w.nextPagePressed();
        w.hourPressed(9);
        w.baselineSlider()->setValueByUser(60);
        if (w.page() != 2)
            fail("page 2 was not reached");
    }
    if (stage == "done") {
        vfs.arm({vaylo::test::FaultVfs::Operation::Write, crashAtWrite, SQLITE_IOERR_WRITE, false, true});
        w.donePressed();
        on<HomeScreen>(app);
        say("done\n");
        return 0;
    }
    say("ready\n");
    ::raise(SIGKILL);
    return 3;
}
