// The settings store on real files: typed values, clearing, atomic flushes, damaged files.

#include "storage/SettingsStore.h"
#include "tests/storage/DiaryFiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Drives SettingsStore against real files in temporary folders. Tests follow one path: open a
// store, set values in memory, flush them to disk, then open a second store on the same path to
// see what the file really holds. That second store matters because the first would answer from
// memory even if the flush wrote nothing. Other tests put bytes, modes or stray files in place
// before the store is opened, since loading, setting damaged files aside and sweeping leftovers
// happen in the constructor. Process-wide state (the file size limit, its signal handler and the
// umask) is changed through objects that restore it when they go out of scope.
constexpr auto kStore = "brenlow.json";

// Hidden and system entries are included so that a stray temporary file shows up whatever its
// name; subfolders are not listed. The result is sorted by name, so it can be compared with a list
// directly.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The mask drops the file type bits and keeps the permission bits with setuid, setgid and sticky.
// A failed stat gives 0, which cannot pass for 0600.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Files written by this process may not grow beyond `bytes` while it lives: a full disk for one write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process. With it ignored, a write past the limit fails with
        // an error that the store can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        // Only the soft limit is lowered. The hard limit stays, since an unprivileged process
        // could not raise it again in the destructor.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // The old handler comes back after the old limit, so the lowered limit is never in force
        // with the default action.
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// A store holding one value of every key the diary keeps.
void fillWithASetUp(SettingsStore &store)
{
    // Nine keys, the number ClearEmptiesTheStoreOnceFlushed expects on disk. The baseline of 60
    // and the empty additionalSymptoms are what the failed flush test looks for afterwards, so
    // change them together.
    store.setDateTime("start_date", at(2024, 3, 5, 14, 30, 15, 123));
    store.setInt("diaryNumber", 3);
    store.setInt("currentDiaryDuration", 4);
    store.setStringList("saveSymptoms", {"Exhaustion", "PENE", "Joint Pain"});
    store.setBool("saveEnergyDomain", false);
    store.setInt("sleepPerNight", 8);
    store.setInt("estimatedBaseline", 60);
    store.setStringList("additionalSymptoms", {});
    store.setBool("disclaimerShown", true);
}

} // namespace

TEST(SettingsStore, EveryTypeReadsBackAsWrittenThroughANewStore)
{
    TempFolder folder;
    const QString file = folder.file(kStore);
    const QDateTime summer = at(2024, 7, 31, 23, 59, 59, 999);
    const QDateTime winter = at(2025, 12, 31, 0, 0, 0, 1);
    // Where clocks go back from 02:00 to 01:00 on this date, as in the United Kingdom, 01:30:30
    // names two instants an hour apart.
    const QDateTime theHourThatComesTwice = at(2024, 10, 27, 1, 30, 30, 500);
    const QStringList commaInside = {"Pain, left knee", "PENE"};
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.damaged());
        EXPECT_TRUE(store.values().empty());
        store.setInt("diaryNumber", 12);
        store.setInt("estimatedBaseline", 999);
        // The smallest int, written as a subtraction because 2147483648 does not fit an int and so
        // cannot simply be negated as one.
        store.setInt("negative", -2147483647 - 1);
        store.setBool("disclaimerShown", true);
        store.setBool("saveEnergyDomain", false);
        store.setDateTime("start_date", summer);
        store.setDateTime("winter", winter);
        store.setDateTime("autumn", theHourThatComesTwice);
        store.setStringList("one", {"Exhaustion"});
        store.setStringList("additionalSymptoms", {});
        store.setStringList("commaInside", commaInside);
        // Covers a character outside the basic plane (a surrogate pair), right-to-left text and an
        // empty last entry, which must not be dropped.
        store.setStringList("unicode", {"Kopfschmerzen \U0001F915", "\u05DB\u05D0\u05D1", ""});
        store.flush();
    }

    SettingsStore store(file);
    EXPECT_FALSE(store.damaged());
    EXPECT_EQ(store.values().size(), 12u);
    EXPECT_EQ(store.intValue("diaryNumber"), 12);
    EXPECT_EQ(store.intValue("estimatedBaseline"), 999);
    EXPECT_EQ(store.intValue("negative"), -2147483647 - 1);
    EXPECT_EQ(store.boolValue("disclaimerShown"), true);
    EXPECT_EQ(store.boolValue("saveEnergyDomain"), false);
    for (const auto &[key, written] : {std::pair{"start_date", summer}, std::pair{"winter", winter},
                                       std::pair{"autumn", theHourThatComesTwice}}) {
        SCOPED_TRACE(key);
        const auto read = store.dateTimeValue(key);
        ASSERT_TRUE(read.has_value());
        // The instant alone would pass if the time came back in another zone, and date and time
        // alone would pass for the wrong one of two repeated hours. Together with the offset they
        // pin down both.
        EXPECT_EQ(read->toMSecsSinceEpoch(), written.toMSecsSinceEpoch());
        EXPECT_EQ(read->date(), written.date());
        EXPECT_EQ(read->time(), written.time());
        EXPECT_EQ(read->offsetFromUtc(), written.offsetFromUtc());
    }
    EXPECT_EQ(store.stringListValue("one"), QStringList{"Exhaustion"});
    // An empty list is a stored value, distinct from a missing key, which would read as nothing.
    EXPECT_EQ(store.stringListValue("additionalSymptoms"), QStringList{});
    EXPECT_TRUE(store.contains("additionalSymptoms"));
    EXPECT_EQ(store.stringListValue("commaInside"), commaInside);
    EXPECT_EQ(store.stringListValue("unicode"),
              (QStringList{"Kopfschmerzen \U0001F915", "\u05DB\u05D0\u05D1", ""}));
}

TEST(SettingsStore, AReadOfAnotherTypeOrAMissingKeyIsNothing)
{
    TempFolder folder;
    {
        SettingsStore store(folder.file(kStore));
        store.setInt("int", 1);
        store.setBool("bool", true);
        store.setDateTime("dateTime", at(2024, 3, 5));
        store.setStringList("list", {"1"});
        store.flush();
    }
    SettingsStore store(folder.file(kStore));
    for (const char *key : {"int", "bool", "dateTime", "list", "absent"}) {
        SCOPED_TRACE(key);
        // As a QString the key is compared by its text; comparing the char pointers with the
        // literals would compare addresses.
        const QString k = key;
        EXPECT_EQ(store.contains(k), k != "absent");
        EXPECT_EQ(store.intValue(k).has_value(), k == "int");
        EXPECT_EQ(store.boolValue(k).has_value(), k == "bool");
        EXPECT_EQ(store.dateTimeValue(k).has_value(), k == "dateTime");
        EXPECT_EQ(store.stringListValue(k).has_value(), k == "list");
    }
}

TEST(SettingsStore, ClearEmptiesTheStoreOnceFlushed)
{
    TempFolder folder;
    const QString file = folder.file(kStore);
    SettingsStore store(file);
    fillWithASetUp(store);
    store.flush();

    store.clear();
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(store.contains("estimatedBaseline"));
    // This temporary store reads the file anew, so it still sees the nine values of the first
    // flush while `store` is already empty.
    EXPECT_EQ(SettingsStore(file).values().size(), 9u) << "nothing changes on disk before the flush";

    // What beginning a new diary leaves behind.
    store.setInt("diaryNumber", 4);
    store.setBool("disclaimerShown", true);
    store.flush();
    SettingsStore reread(file);
    EXPECT_FALSE(reread.damaged());
    EXPECT_EQ(reread.values().size(), 2u);
    EXPECT_EQ(reread.intValue("diaryNumber"), 4);
    EXPECT_EQ(reread.boolValue("disclaimerShown"), true);
    EXPECT_FALSE(reread.contains("estimatedBaseline"));
}

TEST(SettingsStore, AFlushThatFailsLeavesTheLastFlushedFile)
{
    TempFolder folder;
    // A subfolder of its own can be renamed away later while the temporary folder around it stays
    // in place.
    const QString storeFolder = folder.file("storage");
    ASSERT_TRUE(QDir().mkpath(storeFolder));
    const QString file = storeFolder + "/" + kStore;
    SettingsStore store(file);
    fillWithASetUp(store);
    store.flush();
    ageFile(file);
    // Taken after ageFile, so the state compared later includes whatever that call did to the
    // file.
    const FileState flushed = stateOf(file);

    store.setInt("estimatedBaseline", 70);
    // 2000 names of 23 characters are 46,000 characters before any quoting, far beyond the 1024
    // bytes allowed below.
    store.setStringList("additionalSymptoms", QStringList(2000, QStringLiteral("a long own symptom name")));

    {
        SCOPED_TRACE("the disk fills up while writing");
        {
            // The inner block ends the limit before the checks, so nothing after the failed flush
            // runs under it.
            FileSizeLimit full(1024);
            EXPECT_THROW(store.flush(), StorageError);
        }
        EXPECT_EQ(stateOf(file), flushed);
        EXPECT_EQ(filesIn(storeFolder), QStringList{kStore}) << "no half-written file is left behind";
    }
    {
        SCOPED_TRACE("no file can be made in the folder");
        // Permission bits do not stop root, so put a plain file where the folder was.
        const QString movedAway = folder.file("storage-away");
        ASSERT_TRUE(QDir().rename(storeFolder, movedAway));
        ASSERT_TRUE(writeBytes(storeFolder, "not a folder"));
        EXPECT_THROW(store.flush(), StorageError);
        EXPECT_EQ(bytesOf(storeFolder), "not a folder");
        // The plain file has to go first, because the rename back fails while something occupies
        // the name.
        ASSERT_TRUE(QFile::remove(storeFolder));
        ASSERT_TRUE(QDir().rename(movedAway, storeFolder));
        EXPECT_EQ(stateOf(file), flushed);
        EXPECT_EQ(filesIn(storeFolder), QStringList{kStore});
    }

    SettingsStore reread(file);
    EXPECT_FALSE(reread.damaged());
    EXPECT_EQ(reread.intValue("estimatedBaseline"), 60);
    EXPECT_EQ(reread.stringListValue("additionalSymptoms"), QStringList{});

    // Once writing works again, the next flush writes everything the store holds.
    store.flush();
    EXPECT_EQ(SettingsStore(file).intValue("estimatedBaseline"), 70);
    EXPECT_EQ(SettingsStore(file).stringListValue("additionalSymptoms")->size(), 2000);
}

TEST(SettingsStore, TheFileIsForTheUserOnly)
{
    // A careless umask must not open the file up.
    struct Umask {
        // With a umask of 0 a new file gets exactly the mode asked for at creation, so a 0600
        // result is the store's own doing.
        mode_t old = ::umask(0);
        ~Umask() { ::umask(old); }
    } openUmask;
    for (const bool existedBefore : {false, true}) {
        SCOPED_TRACE(existedBefore ? "file there before" : "new file");
        TempFolder folder;
        const QString file = folder.file(kStore);
        if (existedBefore) {
            ASSERT_TRUE(writeBytes(file, R"({"store":"brenlow","version":1,"values":{}})"));
            // Set explicitly, so the old file is readable by others and a flush that carried its
            // mode over would show as 0644.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        }
        SettingsStore store(file);
        EXPECT_FALSE(store.damaged());
        store.setInt("diaryNumber", 1);
        store.flush();
        EXPECT_EQ(modeOf(file), 0600u);
    }
}

TEST(SettingsStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // The cases run from bytes that are not JSON, through JSON of the wrong shape, to single
    // values that do not match their type. The binary case gives its length, 12, because its first
    // byte is a NUL that would otherwise end the content at once.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"cut off", R"({"store":"brenlow","version":1,"values":{"diaryNumber":{"type":"int","val)"},
        {"binary", QByteArray("\x00\xff\xfe\x01 brenlow", 12)},
        {"not an object", R"([1, 2, 3])"},
        {"no values", R"({"store":"brenlow","version":1})"},
        {"unknown type", R"({"values":{"diaryNumber":{"type":"long","value":3}}})"},
        {"value of the wrong kind", R"({"values":{"diaryNumber":{"type":"int","value":"3"}}})"},
        {"list holding a number", R"({"values":{"saveSymptoms":{"type":"textList","value":["Exhaustion",2]}}})"},
        {"one good value, one bad",
         R"({"values":{"diaryNumber":{"type":"int","value":3},"disclaimerShown":{"type":"bool","value":1}}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString file = folder.file(kStore);
        ASSERT_TRUE(writeBytes(file, c.content));

        SettingsStore store(file);
        EXPECT_TRUE(store.damaged());
        // Loading is all or nothing: in the last case the good diaryNumber of 3 is dropped along
        // with the bad disclaimerShown.
        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(store.contains("diaryNumber"));

        const QStringList aside = filesIn(folder.path());
        // A single file under another name shows that the damaged one was moved, not copied.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside[0].startsWith(QStringLiteral("brenlow.json.damaged"))) << aside[0].toStdString();
        EXPECT_EQ(bytesOf(folder.file(aside[0])), c.content);

        // The store carries on with a fresh file and never touches the damaged one.
        store.setInt("diaryNumber", 5);
        store.flush();
        EXPECT_EQ(bytesOf(folder.file(aside[0])), c.content);
        SettingsStore reread(file);
        EXPECT_FALSE(reread.damaged());
        EXPECT_EQ(reread.intValue("diaryNumber"), 5);
        // The fresh file and the damaged one; opening the good file again set nothing further
        // aside.
        EXPECT_EQ(filesIn(folder.path()).size(), 2);
    }
}

TEST(SettingsStoreLeftovers, UnfinishedFlushCopiesAreRemovedOnOpenAndDamagedCopiesKept)
{
    vaylo::test::TempFolder folder;
    const QString file = folder.file("brenlow.json");
    {
        vaylo::SettingsStore store(file);
        store.setInt("diaryNumber", 2);
        store.flush();
    }
    // One leftover of this store, one damaged copy sharing its prefix, and one leftover of another
    // store's file. Only the first may go, so matching on the prefix or on the random ending alone
    // would be too broad.
    for (const char *name : {"brenlow.json.Ab12Cd", "brenlow.json.damaged-123", "other.json.Ab12Cd"}) {
        QFile f(folder.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text may still be buffered here; the QFile closes at the end of each pass, before
        // the store opens.
        f.write("{");
    }
    vaylo::SettingsStore store(file);
    EXPECT_EQ(store.intValue("diaryNumber"), 2);
    EXPECT_FALSE(QFile::exists(folder.file("brenlow.json.Ab12Cd")));
    EXPECT_TRUE(QFile::exists(folder.file("brenlow.json.damaged-123")));
    EXPECT_TRUE(QFile::exists(folder.file("other.json.Ab12Cd")));
}
