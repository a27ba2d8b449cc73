// Restores from randomly damaged copies of a real backup: bytes flipped anywhere, in the file's
// first page or its last, and the file cut short. Each restore ends in the diary as it was, byte
// for byte, or in a sound new one: the template's objects and no other, which the diary opens,
// records into and backs up. Never in a state the diary cannot record into.

#include "storage/Backups.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/StoredRows.h"
#include "tests/stress/StressRuns.h"
#include "tests/support/AppFixture.h"

#include <QDir>

#include <random>

namespace vaylo::test {
namespace {

class RestoreFuzz : public AppFixture {
protected:
    void SetUp() override
    {
        paths.documentsDir = documents.path();
        DiarySetup first;
        seedDiary(first);
        for (int day = 1; day <= 6; ++day)
            seedDay(1, day, segments(14 + day, "sleep", "low"), QString("%1,4,5").arg(day), QString("40,20,20,20"),
                    QString("day %1: \u00e9t\u00e9, \u05DB\u05D0\u05D1 \U0001F915").arg(day));
        DiarySetup second;
        second.diaryNumber = 2;
        second.start = at(2024, 4, 2, 9, 15);
        second.symptoms = {"Exhaustion", "PENE", "Tinnitus"};
        second.ownSymptoms = {"Tinnitus"};
        seedDiary(second);
        for (int day = 1; day <= 4; ++day)
            seedDay(2, day, segments(16, "sleep", "medium"), QString("6,2,%1").arg(day));
    }

    enum class Damage { Flips, FirstPage, LastPage, Truncation };

    static QByteArray damaged(const QByteArray &original, std::mt19937 &gen, Damage kind)
    {
        QByteArray bytes = original;
        const auto below = [&gen](qsizetype n) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(gen)); };
        const auto flipAt = [&](qsizetype from, qsizetype to) {
            const int flips = 1 + int(below(3));
            for (int i = 0; i < flips; ++i)
                bytes[from + below(to - from)] ^= char(1 + below(255));
        };
        const qsizetype page = std::min<qsizetype>(4096, bytes.size());
        switch (kind) {
        case Damage::Flips: flipAt(0, bytes.size()); break;
        case Damage::FirstPage: flipAt(0, page); break;
        case Damage::LastPage: flipAt(bytes.size() - page, bytes.size()); break;
        case Damage::Truncation: bytes.truncate(below(bytes.size())); break;
        }
        return bytes;
    }

    TempFolder documents;
};

TEST_F(RestoreFuzz, ADamagedCopyEndsInTheOldStateOrASoundNewOne)
{
    clock.set(at(2024, 4, 6, 10, 0));
    start();
    const BackupInfo good = app->backups().backUpNow();
    const QByteArray original = bytesOf(good.file);
    app->db().updateDayComment(1, 1, "changed since the backup");
    TempFolder t;
    Rows shipped;
    {
        SQLite::Database db(copyTemplate(t).toStdString(), SQLite::OPEN_READONLY);
        shipped = schemaOf(db);
    }
    const QString file = documents.file("damaged.vaylobackup");

    std::mt19937 gen(stress::seedFor(28));
    const int cases = stress::restoreCases();
    int refused = 0, restored = 0;
    for (int n = 0; n < cases; ++n) {
        const Damage kind = Damage(n % 4);
        SCOPED_TRACE("case " + std::to_string(n) + " of seed " + std::to_string(stress::seedFor(28)) + ", damage " +
                     std::to_string(int(kind)));
        ASSERT_TRUE(writeBytes(file, damaged(original, gen, kind)));
        // Each case from the state the one before left; the next one's restore backs it up first.
        const QByteArray dbBefore = bytesOf(paths.databaseFile());
        const QByteArray storeBefore = bytesOf(paths.settingsFile());
        try {
            app->backups().restore(file);
        } catch (const BackupRefused &) {
            ++refused;
            ASSERT_EQ(bytesOf(paths.databaseFile()), dbBefore);
            ASSERT_EQ(bytesOf(paths.settingsFile()), storeBefore);
            ASSERT_FALSE(QFile::exists(paths.databaseFile() + ".restoring"));
            continue;
        } catch (const StorageError &e) {
            FAIL() << "neither refused nor restored: " << e.what();
        }
        ++restored;
        {
            SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
            ASSERT_EQ(integrityOf(db), "ok");
            ASSERT_EQ(schemaOf(db), shipped);
        }
        // The diary records into it, and now and then opens it again.
        const int diary = app->state.diaryNumber;
        app->db().insertDay(diary, 1000, segments(16, "sleep", "low"), "yes");
        app->db().updateDayComment(diary, 1000, "recorded after the restore");
        EXPECT_EQ(app->db().dayComment(diary, 1000), "recorded after the restore");
        clock.advanceMs(60'000);
        if (restored % 8 == 0) {
            restart();
            ASSERT_NE(screen<HomeScreen>(), nullptr);
        }
    }
    std::printf("restores of damaged copies: %d refused, %d restored\n", refused, restored);
    EXPECT_GT(refused, 0);
    EXPECT_GT(restored, 0);
}

} // namespace
} // namespace vaylo::test
