// The crash writer: the app making its own writes, one after the other, until it is killed.
// Usage: crash_writer <folder> <seed> <run> [<n>]
// It starts the app object over the diary files in <folder> (as a launch does), then records days
// the way a user does: the recording or the editing screen, a day button, circles painted on the
// activity page, its next arrow, scores on the symptoms page, its next arrow, the energy split
// when the diary uses it, a comment saved with the comment box's SAVE (sometimes twice, sometimes
// not at all), Complete. Now and then it changes the energy-domains option and the estimated
// baseline on the settings page and presses Save (a flush of the settings store and an update of
// the "estimatedBaseline" row); now and then it makes a backup ("Back up now"), saves a backup file
// into the documents folder ("Save backup file"), or restores one of the backups and goes home.
// The app's clock stands on day 20 of the diary, <run> half-minutes after 15:30, and moves on a
// second before each write, so that backups made in different runs have different times.
// Before each write it prints what the page is about to store,
// after the press has returned and the app has moved on it prints the acknowledgement
// (see CrashWrites.h); anything unexpected (a failure pop-up, a page that did not change) ends
// it with a "fail" line.
// With <n>, the writer kills itself right before the n-th write to a database file, by the
// app's connection or the comment box's (through the fault VFS): a crash at an exact point
// inside a commit.

#include "app/HomeScreen.h"
#include "app/VayloDiary.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PhotoLibrary.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/setup/SettingsPage.h"
#include "storage/Backups.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "tests/stress/CrashWrites.h"
#include "tests/support/FaultVfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <sys/prctl.h>
#include <unistd.h>

using namespace vaylo;
using namespace vaylo::test::crash;

namespace {

void print(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0)
            std::_Exit(3);   // nobody is listening any more
        done += n;
    }
}

[[noreturn]] void fail(const QString &why)
{
    print(QStringLiteral("fail\t%1\n").arg(why));
    std::_Exit(2);
}

class Writer {
public:
    Writer(VayloDiary &app, SettableClock &clock, std::uint32_t seed) : m_app(app), m_clock(clock), m_rng(seed) {}

    void run()
    {
        for (;;) {
            const int what = pick(20);
            if (what < 4)
                saveSettings();
            else if (what < 6)
                backUp(Write::Kind::Backup);
            else if (what < 7)
                backUp(Write::Kind::BackupFile);
            else if (what < 9)
                restore();
            else
                recordDay();
        }
    }

private:
    int pick(int below) { return int(m_rng() % unsigned(below)); }

    template <typename T>
    T &screen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *s = dynamic_cast<T *>(m_app.screen());
        if (!s)
            fail(QStringLiteral("not on the expected screen but on ") +
                 QString::fromLatin1(m_app.screen() ? m_app.screen()->metaObject()->className() : "none"));
        if (m_app.popups().isOpen())
            fail(QStringLiteral("a pop-up is open: ") + m_app.popups().message());
        return *s;
    }

    // Through the bottom menu, as the user goes there.
    void menuTo(const QString &item)
    {
        m_app.bottomMenu().menuButtonPressed();
        m_app.bottomMenu().itemPressed(item);
    }

    // Announces the write, runs the press that makes it and acknowledges it once `done` holds.
    template <typename Press, typename Done>
    void write(const Write &w, Press press, Done done, const QString *made = nullptr, const QString *refused = nullptr)
    {
        const int k = ++m_writes;
        m_clock.advanceMs(1000);
        print(doLine(k, w));
        press();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_app.popups().isOpen())
            fail(QStringLiteral("write %1 was refused: %2").arg(k).arg(m_app.popups().message()));
        if (!done())
            fail(QStringLiteral("write %1 did not move on").arg(k));
        print(okLine(k, made ? *made : QString(), refused ? *refused : QString()));
    }

    // A file's path inside the diary's folder, as the lines name it.
    QString inFolder(const QString &file) const
    {
        return QDir(m_app.paths().storageDir).relativeFilePath(file);
    }

    QSet<QString> backupFiles() const
    {
        QSet<QString> files;
        for (const BackupInfo &b : m_app.backups().all())
            files.insert(b.file);
        return files;
    }

    // "Back up now", or "Save backup file" into the documents folder, from the settings page
    // (where the backups screen is reached), then home.
    void backUp(Write::Kind kind)
    {
        menuTo(QStringLiteral("menu_settings"));
        screen<SettingsPage>();
        Write w;
        w.kind = kind;
        QString made;
        write(
            w,
            [&] {
                try {
                    made = inFolder(kind == Write::Kind::Backup ? m_app.backups().backUpNow().file
                                                                : m_app.backups().saveBackupFile());
                } catch (const StorageError &e) {
                    fail(QStringLiteral("the backup failed: ") + QString::fromUtf8(e.what()));
                }
            },
            [&] { return !made.isEmpty() && QFileInfo::exists(QDir(m_app.paths().storageDir).filePath(made)); },
            &made);
        menuTo(QStringLiteral("menu_home"));
        screen<HomeScreen>();
    }

    // One of the backups the app lists, restored from the settings page; then the home screen of
    // the restored diary.
    void restore()
    {
        const std::vector<BackupInfo> all = m_app.backups().all();
        if (all.empty())
            return;
        menuTo(QStringLiteral("menu_settings"));
        screen<SettingsPage>();
        const QString file = all[std::size_t(pick(int(all.size())))].file;
        const QSet<QString> before = backupFiles();
        Write w;
        w.kind = Write::Kind::Restore;
        w.file = inFolder(file);
        QString made, refused;
        write(
            w,
            [&] {
                try {
                    m_app.backups().restore(file);
                } catch (const StorageError &e) {
                    refused = knownRefusal(file, e);
                    if (refused.isEmpty())
                        fail(QStringLiteral("the restore failed: ") + QString::fromUtf8(e.what()));
                }
                // The backup of the state it replaced.
                for (const BackupInfo &b : m_app.backups().all()) {
                    if (b.reason == BackupReason::BeforeRestore && !before.contains(b.file)) {
                        if (!made.isEmpty())
                            fail(QStringLiteral("the restore made more than one backup"));
                        made = inFolder(b.file);
                    }
                }
                menuTo(QStringLiteral("menu_home"));
            },
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return (!made.isEmpty() || !refused.isEmpty()) && dynamic_cast<HomeScreen *>(m_app.screen());
            },
            &made, &refused);
    }

    // The one restore the back end refuses while leaving the diary as it was (the test checks
    // that): the backup chosen was removed meanwhile by the pruning of the daily backup on the
    // worker. Anything else ends the writer.
    QString knownRefusal(const QString &file, const StorageError &e) const
    {
        if (!QFileInfo::exists(file) && QString::fromUtf8(e.what()).contains(u"no longer on this device"))
            return QStringLiteral("pruned");
        return {};
    }

    void recordDay()
    {
        // The recording screen from the home screen's button when it offers days, else a day of
        // the editing screen.
        screen<HomeScreen>().mainButtonPressed();
        DayFlowScreen *s = &screen<DayFlowScreen>();
        int day = 0;
        if (!s->offeredDays().empty() && pick(2) == 0) {
            day = s->offeredDays()[std::size_t(pick(int(s->offeredDays().size())))];
        } else {
            menuTo(QStringLiteral("menu_edit_date"));
            s = &screen<DayFlowScreen>();
            day = 1 + pick(kToday);
        }
        s->dayPressed(day);
        if (s->currentPage() != DayFlowScreen::Page::Activity)
            fail(QStringLiteral("day %1 did not open").arg(day));

        // Activity: a level and some circles, in strokes of neighbours; often the whole day.
        ActivityPage *activity = s->activity();
        static const char *const levels[] = {"sleep", "rest", "low", "medium", "high"};
        const int strokes = pick(3) == 0 ? 1 + pick(4) : 48;
        for (int i = 0; i < strokes; ++i) {
            activity->levelPressed(QString::fromLatin1(levels[pick(5)]));
            const int first = strokes == 48 ? i : pick(48);
            for (int c = first; c < std::min(48, first + 1 + pick(6)); ++c)
                activity->circlePressed(c);
        }
        Write w;
        w.kind = Write::Kind::Segments;
        w.day = day;
        w.value = encodings::formatSegments(activity->segments());
        w.complete = encodings::dayCompleteText(activity->segments());
        write(w, [&] { s->nextPressed01(); }, [&] { return s->currentPage() == DayFlowScreen::Page::Symptoms; });

        // Symptoms: a score on each slider; the first press of the arrow shows the second group.
        SymptomsPage *symptoms = s->symptoms();
        for (SnapSlider *slider : symptoms->sliders())
            slider->setValueByUser(pick(11));
        s->nextPressed02();
        if (s->currentPage() != DayFlowScreen::Page::Symptoms || symptoms->nextPressed() != 1)
            fail(QStringLiteral("the symptoms page did not show its second group"));
        w = {};
        w.kind = Write::Kind::Symptoms;
        w.day = day;
        w.value = symptoms->scoresText();
        write(w, [&] { s->nextPressed02(); }, [&] { return s->currentPage() != DayFlowScreen::Page::Symptoms; });

        if (s->currentPage() == DayFlowScreen::Page::Energy) {
            EnergyPage *energy = s->energy();
            for (SnapSlider *slider : energy->sliders())
                slider->setValueByUser(10 * pick(11));
            w = {};
            w.kind = Write::Kind::Energy;
            w.day = day;
            w.value = encodings::formatEnergySplit(energy->split());
            write(w, [&] { s->nextPressedEnergy(); },
                  [&] { return s->currentPage() == DayFlowScreen::Page::Comments; });
        }
        if (s->currentPage() != DayFlowScreen::Page::Comments)
            fail(QStringLiteral("the comments page did not open"));

        CommentBox *box = s->commentBox();
        for (int saves = pick(3); saves > 0; --saves) {
            w = {};
            w.kind = Write::Kind::Comment;
            w.day = day;
            w.salt = quint32(m_rng());
            w.length = pick(8) == 0 ? 10000 + pick(30000) : 1 + pick(2000);
            box->focusGained();
            box->setText(commentText(w.salt, w.length));
            write(w, [&] { box->savePressed(); }, [&] { return box->saveLabel() == u"SAVED"; });
        }
        s->completePressed();
        screen<HomeScreen>();
    }

    void saveSettings()
    {
        menuTo(QStringLiteral("menu_settings"));
        SettingsPage &page = screen<SettingsPage>();
        // Another value than the one saved, so that the old and the new content tell apart.
        const bool energy = pick(2) == 0;
        int baseline = 10 * pick(11);
        if (energy == m_app.state.saveEnergyDomain && baseline == m_app.state.estimatedBaseline)
            baseline = (baseline + 10) % 110;
        if (energy != page.energyDomainsOn())
            page.energyDomainsPressed();
        page.baselineSlider()->setValueByUser(baseline);
        Write w;
        w.kind = Write::Kind::Settings;
        w.energy = energy;
        w.baseline = baseline;
        if (m_app.state.saveEnergyDomain != energy || m_app.state.estimatedBaseline != baseline)
            fail(QStringLiteral("the settings page did not take the values"));
        write(w, [&] { page.savePressed(); }, [&] { return page.saveText() == u"Saved"; });
        menuTo(QStringLiteral("menu_home"));
        screen<HomeScreen>();
    }

    VayloDiary &m_app;
    SettableClock &m_clock;
    std::mt19937 m_rng;
    int m_writes = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: crash_writer <folder> <seed> <run> [<n>]\n");
        return 1;
    }
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);

    QCoreApplication qapp(argc, argv);
    const std::uint32_t seed = std::uint32_t(std::strtoul(argv[2], nullptr, 10));
    const int crashAtWrite = argc == 5 ? std::atoi(argv[4]) : 0;
    vaylo::test::FaultVfs vfs;
    Paths paths;
    paths.storageDir = QString::fromLocal8Bit(argv[1]);
    paths.databaseVfs = vaylo::test::FaultVfs::name();

    SettableClock clock(writerClock(std::atoi(argv[3]), seed));
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    VayloDiary app(VayloDiary::Services{clock, launcher, photos, paths});
    // A damaged store would be moved aside and replaced by the next flush: the test must see it.
    if (app.settings().damaged())
        fail(QStringLiteral("the settings store was damaged"));
    registerScreens(app);
    app.checkDefaultDB();
    if (!app.startupProblem().isEmpty())
        fail(QStringLiteral("the diary did not open: ") + app.startupProblem());
    if (crashAtWrite)
        vfs.arm({vaylo::test::FaultVfs::Operation::Write, crashAtWrite, SQLITE_IOERR_WRITE, false, true});
    print(QStringLiteral("ready\n"));
    Writer(app, clock, seed).run();
    return 0;
}
