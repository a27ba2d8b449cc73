// Every write of the diary database against failing I/O: the n-th write or sync of the file fails
// (an I/O error, or a disk that is full), for n = 1, 2, 3 ... until the write gets through.

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/FaultVfs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace vaylo;
using namespace vaylo::test;

namespace {

using Operation = FaultVfs::Operation;

QString segmentsText(Level level, int recorded = kSegmentsPerDay)
{
    DaySegments day = emptyDay();
    for (int i = 0; i < recorded; ++i)
        day[i] = level;
    return encodings::formatSegments(day);
}

// A comment long enough to spill over several database pages, so that writing it touches many.
QString longComment(const QString &words)
{
    return words.repeated(20 * 1024 / int(words.size()) + 1);
}

// Two diaries with settings rows and days, some of them with long comments.
void seed(DiaryDatabase &db)
{
    db.insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE,Joint Pain", "60");
    db.insertDiarySettings(2, "1/3/2024", "Exhaustion,PENE,Nausea", "40");
    for (int day = 1; day <= 3; ++day) {
        db.insertDay(1, day, segmentsText(Level::Low, 16 * day), day == 3 ? "yes" : "no");
        db.updateDaySymptoms(1, day, QStringLiteral("%1,2,1").arg(day));
        db.updateDayEnergyDomains(1, day, "20,40,10,30");
        db.updateDayComment(1, day, longComment(QStringLiteral("day %1 was long. ").arg(day)));
    }
    db.insertDay(2, 1, segmentsText(Level::Rest), "yes");
    db.updateDayComment(2, 1, "a quiet day");
}

struct Write {
    const char *name;
    std::function<void(DiaryDatabase &)> run;
};

void PrintTo(const Write &w, std::ostream *os)
{
    *os << w.name;
}

const std::vector<Write> &writes()
{
    static const std::vector<Write> all = {
        {"insertSetting", [](DiaryDatabase &d) { d.insertSetting(3, "startDate", "2/4/2024"); }},
        {"insertDiarySettings",
         [](DiaryDatabase &d) { d.insertDiarySettings(3, "2/4/2024", "Exhaustion,PENE,Dizziness", "50"); }},
        {"updateSetting", [](DiaryDatabase &d) { d.updateSetting(1, "estimatedBaseline", "70"); }},
        {"deleteDiary", [](DiaryDatabase &d) { d.deleteDiary(1); }},
        {"insertDay", [](DiaryDatabase &d) { d.insertDay(1, 4, segmentsText(Level::Medium, 30), "no"); }},
        {"updateDaySegments", [](DiaryDatabase &d) { d.updateDaySegments(1, 2, segmentsText(Level::High), "yes"); }},
        {"updateDaySymptoms", [](DiaryDatabase &d) { d.updateDaySymptoms(1, 2, "9,8,7"); }},
        {"updateDayEnergyDomains", [](DiaryDatabase &d) { d.updateDayEnergyDomains(1, 2, "0,0,50,50"); }},
        {"updateDayComment",
         [](DiaryDatabase &d) { d.updateDayComment(1, 2, longComment(QStringLiteral("a new comment. "))); }},
    };
    return all;
}

struct FaultKind {
    const char *name;
    Operation operation;
    int error;
    bool persistent;
};

const FaultKind kFaults[] = {
    {"one write fails", Operation::Write, SQLITE_IOERR_WRITE, false},
    {"one sync fails", Operation::Sync, SQLITE_IOERR_FSYNC, false},
    {"the disk is full", Operation::Write, SQLITE_FULL, true},
    {"syncing stops working", Operation::Sync, SQLITE_IOERR_FSYNC, true},
};

// Far more writes and syncs than any one of the diary's writes makes.
constexpr int kMaxCalls = 400;

bool inTransaction(DiaryDatabase &db)
{
    return sqlite3_get_autocommit(db.raw().getHandle()) == 0;
}

class DatabaseUnderFailingIo : public ::testing::TestWithParam<Write> {
protected:
    void SetUp() override
    {
        seeded = copyTemplate(folder, "seeded.db");
        ASSERT_FALSE(seeded.isEmpty());
        {
            DiaryDatabase db(seeded);
            seed(db);
            before = storedRows(db.raw());
        }
        // What the write leaves when nothing fails.
        const QString reference = copyOf(seeded, "reference.db");
        DiaryDatabase db(reference);
        GetParam().run(db);
        after = storedRows(db.raw());
        ASSERT_NE(after, before);
    }

    QString copyOf(const QString &file, const QString &name)
    {
        const QString copy = folder.file(name);
        QFile::remove(copy);
        if (!QFile::copy(file, copy))
            ADD_FAILURE() << "cannot copy " << file.toStdString();
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return copy;
    }

    TempFolder folder;
    FaultVfs vfs;
    QString seeded;
    Rows before;
    Rows after;
};

} // namespace

TEST_P(DatabaseUnderFailingIo, AFailedWriteThrowsKeepsWhatWasStoredAndTheConnectionWorksOn)
{
    const Write &write = GetParam();
    for (const FaultKind &kind : kFaults) {
        int failures = 0;
        int n = 1;
        for (; n <= kMaxCalls; ++n) {
            SCOPED_TRACE(std::string(kind.name) + ", call " + std::to_string(n));
            const QString file = copyOf(seeded, "run.db");
            bool threw = false;
            bool fired = false;
            {
                DiaryDatabase db(file, DiaryDatabase::Options{0, FaultVfs::name()});
                vfs.arm({kind.operation, n, kind.error, kind.persistent});
                try {
                    write.run(db);
                } catch (const StorageError &) {
                    threw = true;
                }
                fired = vfs.fired();
                vfs.disarm();

                if (threw) {
                    ++failures;
                    EXPECT_TRUE(fired) << "the write failed without a fault";
                    EXPECT_FALSE(inTransaction(db));
                    // All or nothing: the failing connection and a second one both see what was there.
                    EXPECT_EQ(storedRows(db.raw()), before);
                    {
                        SQLite::Database other(file.toStdString(), SQLite::OPEN_READWRITE);
                        EXPECT_EQ(integrityOf(other), "ok");
                        EXPECT_EQ(storedRows(other), before);
                    }
                    // Once the faults stop, the same connection writes again.
                    EXPECT_NO_THROW(write.run(db));
                }
                // A write that reports success is stored, fault or not.
                EXPECT_FALSE(inTransaction(db));
                EXPECT_EQ(storedRows(db.raw()), after);
            }
            SQLite::Database reopened(file.toStdString(), SQLite::OPEN_READWRITE);
            EXPECT_EQ(integrityOf(reopened), "ok");
            EXPECT_EQ(storedRows(reopened), after);
            if (!threw && !fired)
                break;   // the fault lay beyond the write's last call
        }
        EXPECT_LE(n, kMaxCalls) << kind.name << ": the write never got through";
        EXPECT_GE(failures, 1) << kind.name << ": no fault reached the write";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, DatabaseUnderFailingIo, ::testing::ValuesIn(writes()),
                         [](const auto &info) { return std::string(info.param.name); });
