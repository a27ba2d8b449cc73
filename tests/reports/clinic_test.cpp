// The clinic report, read back from the PDF as a clinician's viewer reads it (poppler's pdftotext,
// pdfinfo and pdftoppm) over a table of diaries: the diary's own days counted, page one's figures
// against figures worked out here by hand from the same records, the baselines the app shows, the
// running header, the pages filled and no table split on A4 and Letter, the charts' axis of
// dates, the appendix, the paper of the user's setting, the grid's levels apart in grey, and the
// button's pop-up, file and viewer.
#include "analysis/ActivityLevel.h"
#include "app/Baselines.h"
#include "platform/Documents.h"
#include "screens/archive/ArchivedDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicReport.h"
#include "screens/setup/SettingsPage.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/reports/ReportsFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// What a poppler tool prints for the file; empty when it fails.
QString poppler(const QString &tool, QStringList args)
{
    QProcess p;
    p.start(tool, args);
    // waitForFinished is also false when the tool could not be started, so a missing program, a
    // run of over a minute and an error code all give the empty string.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text in the order it was written into the pages, every run of white space one space.
QString pdfText(const QString &file, int page = 0)
{
    // With -raw the cells of a table row follow each other as they were drawn, which lets the
    // tests look for a whole row as one phrase.
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Page 0 stands for the whole document; any other page is given as both first and last page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The dash sends the text to standard output, where poppler() reads it.
    args << file << QStringLiteral("-");
    return poppler(QStringLiteral("pdftotext"), args).simplified();
}

QString pdfInfo(const QString &file, const QString &field)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    // Multiline mode lets ^ and $ match at each line of pdfinfo's output, and the colon keeps
    // "Pages" apart from "Page size". A field that is not found gives an empty string.
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return re.match(info).captured(1).trimmed();
}

int pageCount(const QString &file)
{
    return pdfInfo(file, "Pages").toInt();
}

// The words of the pages with their boxes, in points from the page's top-left corner.
struct Word {
    int page = 0;   // from 1
    QString text;
    QRectF box;
};
struct Pages {
    QSizeF size;
    std::vector<Word> words;
};

Pages pdfWords(const QString &file)
{
    const QString html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    Pages out;
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            out.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        out.words.push_back({page, m.captured(7),
                             QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                    QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
    }
    return out;
}

// A page rendered and turned to grey (pdftoppm -gray), `dpi` pixels an inch.
QImage greyPage(const QString &file, int page, int dpi, const QString &stem)
{
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                   QString::number(page), QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + ".pgm");
}

// The darkest grey in `box` (points) of a page rendered at `dpi`.
int darkest(const QImage &grey, const QRectF &box, int dpi)
{
    const double px = dpi / 72.0;
    int least = 255;
    for (int y = int(box.top() * px); y <= int(box.bottom() * px); ++y)
        for (int x = int(box.left() * px); x <= int(box.right() * px); ++x)
            least = std::min(least, qGray(grey.pixel(x, y)));
    return least;
}

const QLocale kEnglish(QLocale::English);

// "Tue 5 Mar", as the grid, the tables and the appendix date a day.
QString shortDate(const QDate &d)
{
    return QStringLiteral("%1 %2 %3").arg(kEnglish.dayName(d.dayOfWeek()).left(3)).arg(d.day()).arg(kEnglish.monthName(d.month()).left(3));
}

QString longDate(const QDate &d)
{
    return QStringLiteral("%1 %2 %3").arg(d.day()).arg(kEnglish.monthName(d.month())).arg(d.year());
}

QString tenth(double v)
{
    return QString::number(double(std::lround(v * 10)) / 10.0, 'f', 1);
}

const QDate kStart(2024, 3, 5);   // a Tuesday

// One day as a test writes it.
struct TestDay {
    int day = 0;
    int sleep = 16;                // half-hours of sleep
    const char *waking = "low";    // the level of every other half-hour
    // One score per symptom, in the order of DiaryCase::symptoms; the first is read as exhaustion
    // when the baseline is worked out.
    std::vector<int> scores;
    // Percentages in the order cognitive, physical, emotional, social; unset when the diary does
    // not record the split.
    std::optional<std::array<int, 4>> energy;
    std::optional<QString> comment;

    int rating(int sleepPerNight) const
    {
        const int points = sleep * 1 + (48 - sleep) * activityPoints(*levelFromName(waking));
        return int(std::floor(double(points - 2 * sleepPerNight) / (48 - 2 * sleepPerNight) + 0.5));
    }
};

struct DiaryCase {
    const char *name;
    int weeks = 4;
    int today = 1;                 // the current diary's day number today
    QStringList symptoms;
    bool energy = false;
    bool archived = false;         // reported as an archived diary, beside a newer current one
    std::vector<TestDay> days;
    int length = 0;                // the count's M
    std::optional<int> running;    // "day D of M"
    int shown = 0;                 // the grid's last day
};

const QStringList kSix{"Exhaustion", "PENE", "Joint Pain", "Headache", "Brain Fog", "Nausea"};

// Four weeks of someone who booms and busts: a busy day every fourth day from day 2 (all waking
// half-hours high), quiet days between (low), days 9 and 17 missed, exhaustion 8 two days after
// each busy day and 4 or 5 otherwise, six symptoms, the energy split, comments on half the days.
// Looked at on day 31, past its end.
DiaryCase boomAndBust()
{
    DiaryCase c{"boom and bust", 4, 31, kSix, true, false, {}, 28, std::nullopt, 28};
    const std::set<int> busy{2, 6, 10, 14, 18, 22, 26};
    for (int n = 1; n <= 28; ++n) {
        if (n == 9 || n == 17)
            continue;
        TestDay d;
        d.day = n;
        d.waking = busy.count(n) ? "high" : "low";
        d.sleep = busy.count(n) ? 16 : 14 + n % 4;
        d.scores.push_back(busy.count(n - 2) ? 8 : 4 + n % 2);
        for (int s = 1; s < 6; ++s)
            d.scores.push_back((n * (s + 2) + s) % 11);
        d.energy = std::array<int, 4>{20 + n % 3, 40 - n % 3, 25, 15};
        if (n % 2 == 1)
            d.comment = QStringLiteral("Day %1: walked to the shop, rested after lunch.").arg(n);
        c.days.push_back(d);
    }
    return c;
}

TestDay plainDay(int n, int symptoms)
{
    TestDay d;
    d.day = n;
    // Rest, low and medium in turn: a third of the waking time each over whole rounds, shares
    // that plain rounding leaves at 99%.
    d.waking = std::array{"rest", "low", "medium"}[std::size_t(n % 3)];
    for (int s = 0; s < symptoms; ++s)
        d.scores.push_back((n * (s + 3) + s) % 11);
    return d;
}

// A two-week diary of which five days were recorded, looked at after its end.
DiaryCase fiveDays()
{
    DiaryCase c{"five days", 2, 20, {"Exhaustion", "PENE", "Joint Pain"}, false, false, {}, 14, std::nullopt, 14};
    for (int n = 1; n <= 5; ++n)
        c.days.push_back(plainDay(n, 3));
    c.days[1].comment = QStringLiteral("She said \"rest first\", then we walked.\nSecond line: 'slowly'.");
    return c;
}

// Four weeks, on day 12: nine days recorded (day 4 and the last two missed).
DiaryCase stillRunning()
{
    DiaryCase c{"still running", 4, 12, {"Exhaustion", "PENE", "Joint Pain"}, false, false, {}, 28, 12, 12};
    for (int n = 1; n <= 10; ++n)
        if (n != 4)
            c.days.push_back(plainDay(n, 3));
    return c;
}

// An archived diary (its length is not kept) of five recorded days, reported from the archive.
DiaryCase archivedShort()
{
    DiaryCase c{"archived short", 0, 2, {"Exhaustion", "Nausea", "Dizziness"}, false, true, {}, 14, std::nullopt, 14};
    for (int n = 1; n <= 5; ++n)
        c.days.push_back(plainDay(n, 3));
    c.days[2].comment = QStringLiteral("An old comment of the archived diary.");
    return c;
}

// Four weeks of sixteen symptoms, one named in Hebrew ("a headache"), a comment every day.
DiaryCase sixteenSymptoms()
{
    DiaryCase c{"sixteen symptoms", 4, 28, {"Exhaustion"}, true, false, {}, 28, std::nullopt, 28};
    for (int s = 1; s < 16; ++s)
        c.symptoms << (s == 5 ? QStringLiteral("כאב ראש") : QStringLiteral("Symptom %1").arg(s));
    for (int n = 1; n <= 28; ++n) {
        TestDay d = plainDay(n, 16);
        d.energy = std::array<int, 4>{25, 25, 25, 25};
        d.comment = QStringLiteral("Day %1: a longer note on how the day went, what was done, how the evening was, "
                                   "and what to try tomorrow.").arg(n);
        c.days.push_back(d);
    }
    return c;
}

std::vector<DiaryCase> diaryCases()
{
    return {boomAndBust(), fiveDays(), stillRunning(), archivedShort()};
}

class ClinicReports : public ReportsFixture {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // The case's diary as diary 1 (and, when archived, a newer current diary 2), the app started.
    void seed(const DiaryCase &c)
    {
        DiarySetup d;
        d.diaryNumber = 1;
        d.start = QDateTime(kStart, QTime(9, 0));
        d.weeks = c.weeks > 0 ? c.weeks : 2;
        d.symptoms = c.symptoms;
        d.energyDomains = c.energy;
        d.estimatedBaseline = c.archived ? 30 : 40;
        seedDiary(d);
        for (const TestDay &day : c.days) {
            QStringList levels;
            for (int i = 0; i < 48; ++i)
                levels << (i < day.sleep ? QStringLiteral("sleep") : QString::fromLatin1(day.waking));
            QStringList scores;
            for (int v : day.scores)
                scores << QString::number(v);
            std::optional<QString> energy;
            if (day.energy)
                energy = QStringLiteral("%1,%2,%3,%4").arg((*day.energy)[0]).arg((*day.energy)[1]).arg((*day.energy)[2]).arg((*day.energy)[3]);
            seedDay(1, day.day, levels.join(','), scores.join(','), energy, day.comment);
        }
        QDateTime now = d.start.addDays(c.today - 1).addSecs(3600);
        if (c.archived) {
            DiarySetup current;
            current.diaryNumber = 2;
            current.start = QDateTime(kStart.addDays(40), QTime(9, 0));
            current.symptoms = {"Exhaustion", "Brain Fog"};
            seedDiary(current);
            seedDay(2, 1, segments(16, "sleep", "low"), QStringLiteral("3,4"), std::nullopt,
                    QStringLiteral("Today's comment of the new diary."));
            now = current.start.addDays(c.today - 1).addSecs(3600);
        }
        clock.set(now);
        start();
    }

    // CLINIC_PDF_DIR keeps a copy to look at.
    static void keep(const QString &file, const QString &name)
    {
        if (const QString dir = qEnvironmentVariable("CLINIC_PDF_DIR"); !dir.isEmpty()) {
            const QString copy = QDir(dir).filePath(QString::fromLatin1(
                ::testing::UnitTest::GetInstance()->current_test_info()->name()) + QStringLiteral("-") + name);
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(copy);
            QFile::copy(file, copy);
        }
    }

    // The case's report on `paper`, written straight through the report's writer.
    QString write(const DiaryCase &c, const QPageSize &paper, const QString &name)
    {
        const ReportedDiary diary = c.archived ? ReportedDiary::archived(*app, 1, kStart) : ReportedDiary::current(*app);
        const QString file = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(writeClinicReport(file, ReportSource{*app, diary}, clock.now(), paper));
        keep(file, name);
        return file;
    }

    QString fileName(const DiaryCase &c, const char *paper)
    {
        return QString::fromLatin1(c.name).replace(' ', '-') + QLatin1Char('-') + QString::fromLatin1(paper) + ".pdf";
    }
};

QString period(const DiaryCase &c)
{
    return QStringLiteral("%1 to %2").arg(longDate(kStart), longDate(kStart.addDays(c.length - 1)));
}

// --- the diary's own days, page one, the header: the same on A4 and Letter

TEST_F(ClinicReports, EachDiaryCountsItsOwnDaysAndPageOneHoldsItsFigures)
{
    for (const DiaryCase &c : diaryCases()) {
        SCOPED_TRACE(c.name);
        stop();
        QFile::remove(paths.databaseFile());
        QFile::remove(paths.settingsFile());
        seed(c);
        const QString file = write(c, QPageSize(QPageSize::A4), fileName(c, "a4"));
        const int pages = pageCount(file);
        ASSERT_GT(pages, 1);
        const QString one = pdfText(file, 1);
        const QString all = pdfText(file);

        // The count is of the diary's own days, and a running diary says how far it is.
        QString count = QStringLiteral("%1 of %2 days recorded").arg(c.days.size()).arg(c.length);
        if (c.running)
            count += QStringLiteral(", day %1 of %2").arg(*c.running).arg(c.length);
        EXPECT_TRUE(one.contains(period(c) + QLatin1Char(' ') + count)) << one.left(400).toStdString();
        if (!c.running)
            EXPECT_FALSE(all.contains("still running"));

        // The grid gives every day of the diary up to the last shown its line, dated with its
        // weekday, and no day after it.
        std::set<int> recorded;
        for (const TestDay &d : c.days)
            recorded.insert(d.day);
        for (int n = 1; n <= c.shown; ++n) {
            const QString line = shortDate(kStart.addDays(n - 1));
            EXPECT_TRUE(all.contains(recorded.count(n) ? line + " S S S" : line + " Not recorded")) << line.toStdString();
        }
        EXPECT_FALSE(all.contains(shortDate(kStart.addDays(c.shown)))) << "a line past the last day";
        // Its key and hours as text, for a reader that reads the page aloud or searches it.
        EXPECT_TRUE(all.contains("Not recorded S Sleep R Rest L Low M Medium H High"));
        EXPECT_TRUE(all.contains("00:00 03:00 06:00 09:00 12:00 15:00 18:00 21:00 24:00"));

        // Sleep, from the recorded days.
        double sum = 0, low = 24, high = 0;
        for (const TestDay &d : c.days) {
            sum += d.sleep / 2.0;
            low = std::min(low, d.sleep / 2.0);
            high = std::max(high, d.sleep / 2.0);
        }
        EXPECT_TRUE(one.contains(QStringLiteral("Sleep averaged %1 hours a recorded day, from %2 to %3 hours, over %4 days.")
                                     .arg(tenth(sum / double(c.days.size())), tenth(low), tenth(high))
                                     .arg(c.days.size())));

        // Each symptom's average in the first week and the last (one week for a diary of seven
        // days or fewer), and its highest score.
        for (int s = 0; s < c.symptoms.size(); ++s) {
            const auto average = [&](int from, int to) {
                double total = 0;
                int n = 0;
                for (const TestDay &d : c.days)
                    if (d.day >= from && d.day <= to) {
                        total += d.scores[std::size_t(s)];
                        ++n;
                    }
                return n ? tenth(total / n) : QStringLiteral("-");
            };
            int highest = 0;
            for (const TestDay &d : c.days)
                highest = std::max(highest, d.scores[std::size_t(s)]);
            const QString row = c.shown > 7 ? QStringLiteral("%1 %2 %3 %4").arg(c.symptoms[s], average(1, 7), average(c.shown - 6, c.shown)).arg(highest)
                                            : QStringLiteral("%1 %2 %3").arg(c.symptoms[s], average(1, c.shown)).arg(highest);
            EXPECT_TRUE(one.contains(row)) << row.toStdString();
        }

        // The shares of waking time add up to 100%, each within a point of its exact share.
        std::map<QString, int> counts;
        for (const TestDay &d : c.days)
            counts[QString::fromLatin1(d.waking)] += 48 - d.sleep;
        const int waking = std::accumulate(counts.begin(), counts.end(), 0, [](int a, const auto &kv) { return a + kv.second; });
        const auto levels = QRegularExpression(QStringLiteral("Level Rest Low Medium High Half-hours (\\d+) (\\d+) (\\d+) (\\d+) "
                                                              "Share of waking time (\\d+)% (\\d+)% (\\d+)% (\\d+)%"))
                                .match(one);
        ASSERT_TRUE(levels.hasMatch()) << one.toStdString();
        int total = 0;
        for (int i = 0; i < 4; ++i) {
            const char *level = std::array{"rest", "low", "medium", "high"}[std::size_t(i)];
            const int n = counts[QString::fromLatin1(level)];
            EXPECT_EQ(levels.captured(1 + i).toInt(), n) << level;
            const int share = levels.captured(5 + i).toInt();
            EXPECT_LE(std::abs(share - 100.0 * n / waking), 1.0) << level;
            total += share;
        }
        EXPECT_EQ(total, 100);
        if (c.energy) {
            const auto m = QRegularExpression(QStringLiteral("Domain Cognitive Physical Emotional Social Average share "
                                                             "(\\d+)% (\\d+)% (\\d+)% (\\d+)%"))
                               .match(one);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt() + m.captured(3).toInt() + m.captured(4).toInt(), 100);
        }

        // A running header atop every page: whose report, its days, the page.
        for (int p = 1; p <= pages; ++p)
            EXPECT_TRUE(pdfText(file, p).startsWith(QStringLiteral("Vaylo Diary report · %1 Page %2 of %3").arg(period(c)).arg(p).arg(pages)))
                << p;

        // Every comment whole under its date, after the charts.
        const qsizetype charts = all.indexOf("Symptoms day by day");
        ASSERT_GE(charts, 0);
        qsizetype from = all.indexOf("Comments", charts);
        ASSERT_GT(from, charts);
        const QString flowing = QString(all).remove(QRegularExpression(QStringLiteral(" Vaylo Diary report · [^·]*? Page \\d+ of \\d+")));
        from = flowing.indexOf("Comments", flowing.indexOf("Symptoms day by day"));
        for (const TestDay &d : c.days) {
            if (!d.comment)
                continue;
            const QDate date = kStart.addDays(d.day - 1);
            const QString dated = QStringLiteral("%1 %2 %3").arg(kEnglish.dayName(date.dayOfWeek()), longDate(date), d.comment->simplified());
            const qsizetype at = flowing.indexOf(dated, from);
            EXPECT_GE(at, from) << dated.toStdString();
            from = std::max(from, at);
        }
        EXPECT_FALSE(all.contains("new diary"));
        EXPECT_FALSE(all.contains("Brain Fog") && c.archived);
    }
}

// The finding a clinician looks for, on page one in one sentence, with the busy days it rests on.
TEST_F(ClinicReports, PageOneSaysHowExhaustionFollowsBusyDaysWithItsGroupSizes)
{
    const DiaryCase c = boomAndBust();
    seed(c);
    // By hand: busy days are rated above the average rating; exhaustion two days after each.
    std::map<int, const TestDay *> byDay;
    for (const TestDay &d : c.days)
        byDay[d.day] = &d;
    double ratings = 0;
    for (const TestDay &d : c.days)
        ratings += d.rating(8);
    const double average = ratings / double(c.days.size());
    int busy = 0, other = 0;
    double busySum = 0, otherSum = 0;
    for (const TestDay &d : c.days) {
        const auto later = byDay.find(d.day + 2);
        if (later == byDay.end())
            continue;
        if (d.rating(8) > average) {
            ++busy;
            busySum += later->second->scores[0];
        } else {
            ++other;
            otherSum += later->second->scores[0];
        }
    }
    ASSERT_EQ(busy, 7);
    const QString one = pdfText(write(c, QPageSize(QPageSize::A4), "finding.pdf"), 1);
    const QString finding = QStringLiteral("On %1 busy days, exhaustion two days later averaged %2; on the %3 other days, %4.")
                                .arg(busy)
                                .arg(tenth(busySum / busy))
                                .arg(other)
                                .arg(tenth(otherSum / other));
    EXPECT_TRUE(one.contains("Exhaustion after busy days " + finding)) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("rated above this diary's average activity rating, %1").arg(tenth(average))));
    // Neutral words: neither "the diary keeper" nor "your".
    const QString all = pdfText(QDir(folder.path()).filePath("finding.pdf"));
    // The activity chart's key: its busy days marked, its baselines as lines.
    ASSERT_TRUE(app->state.displayBaseline);
    EXPECT_TRUE(all.contains(QStringLiteral("Busy day: rated above the average, %1 Calculated baseline %2 Estimated baseline 40%")
                                 .arg(tenth(average), badgeForTenths(app->state.calculatedBaseline)->percent)))
        << all.toStdString();
    EXPECT_FALSE(all.contains("diary keeper"));
    EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\byour\\b"), QRegularExpression::CaseInsensitiveOption)));
}

// --- the baselines: as the archive row shows them, as the home screen shows them

TEST_F(ClinicReports, BaselinesAreTheOnesTheArchiveAndTheHomeScreenShow)
{
    {
        SCOPED_TRACE("archived");
        const DiaryCase c = archivedShort();
        seed(c);
        const ArchivedBaselines shown = calculateArchiveBaseline(app->db(), 1, app->state.sleepPerNight);
        ASSERT_TRUE(shown.calculated);
        const QString one = pdfText(write(c, QPageSize(QPageSize::A4), "archived.pdf"), 1);
        EXPECT_TRUE(one.contains("Estimated baseline Calculated baseline 30% " + shown.calculated->percent)) << one.toStdString();
        EXPECT_TRUE(one.contains("As the archive shows it, it rests on 5 recorded days."));
    }
    struct Current {
        const char *name;
        DiaryCase diary;
    };
    for (const Current &k : {Current{"a month", boomAndBust()}, Current{"under a week", fiveDays()}}) {
        SCOPED_TRACE(k.name);
        stop();
        QFile::remove(paths.databaseFile());
        seed(k.diary);
        const std::optional<BadgeLook> badge =
            app->state.displayBaseline ? badgeForTenths(app->state.calculatedBaseline) : std::nullopt;
        const QString one = pdfText(write(k.diary, QPageSize(QPageSize::A4), "current.pdf"), 1);
        if (badge) {
            EXPECT_TRUE(one.contains("Estimated baseline Calculated baseline 40% " + badge->percent)) << one.toStdString();
            EXPECT_TRUE(one.contains(QStringLiteral("As the home screen shows it, it rests on %1 recorded days").arg(k.diary.days.size())));
        } else {
            EXPECT_TRUE(one.contains("Estimated baseline Calculated baseline 40% None yet"));
            EXPECT_TRUE(one.contains("The app shows a calculated baseline once at least 7 days are recorded."));
        }
    }
}

// --- pages that are used

// On A4 and Letter: no page but the last less than a third full, no table that fits on a page
// split, the charts dated by weekday and day, one step per calendar day.
TEST_F(ClinicReports, PagesAreFilledTablesWholeAndChartsDatedDayByDay)
{
    struct Paper {
        const char *name;
        QPageSize size;
        const char *info;
    };
    std::vector<DiaryCase> cases = diaryCases();
    cases.push_back(sixteenSymptoms());
    for (const DiaryCase &c : cases) {
        stop();
        QFile::remove(paths.databaseFile());
        QFile::remove(paths.settingsFile());
        seed(c);
        for (const Paper &paper : {Paper{"a4", QPageSize(QPageSize::A4), "595 x 842 pts (A4)"},
                                   Paper{"letter", QPageSize(QPageSize::Letter), "612 x 792 pts (letter)"}}) {
            SCOPED_TRACE(std::string(c.name) + " on " + paper.name);
            const QString file = write(c, paper.size, fileName(c, paper.name));
            EXPECT_EQ(pdfInfo(file, "Page size"), paper.info);
            EXPECT_EQ(pdfInfo(file, "Title"), "Vaylo Diary report, 5 March 2024");
            const Pages words = pdfWords(file);
            const int pages = pageCount(file);
            const double margin = 54;
            const double third = (words.size.height() - 2 * margin) / 3;
            for (int p = 1; p < pages; ++p) {
                double bottom = 0;
                for (const Word &w : words.words)
                    if (w.page == p && w.box.top() > margin - 4)
                        bottom = std::max(bottom, w.box.bottom());
                EXPECT_GE(bottom - margin, third) << "page " << p << " of " << pages;
            }
            // Each table that fits on a page has its header and its last row on one page.
            const std::vector<std::pair<QString, QString>> tables{
                {"Exhaustion Busy days After busy days Other days After other days", "3 days later"},
                {"Level Rest Low Medium High", "Share of waking time"},
                {"Domain Cognitive Physical Emotional Social", "Average share"},
                {"Estimated baseline Calculated baseline", "%"},
                {"Symptom First week Last week Highest score", c.symptoms.back()},
                {"Symptom Average score Highest score", c.symptoms.back()}};
            for (int p = 1; p <= pages; ++p) {
                const QString text = pdfText(file, p);
                for (const auto &[header, last] : tables) {
                    const qsizetype at = text.indexOf(header);
                    if (at >= 0)
                        EXPECT_GT(text.indexOf(last, at + header.size()), at) << header.toStdString() << " on page " << p;
                }
            }
            // Every chart steps one per calendar day, each labelled by weekday and day, the month
            // under the first: the activity chart and each symptom's.
            QStringList axis;
            for (int n = 1; n <= c.shown; ++n) {
                const QDate d = kStart.addDays(n - 1);
                axis << kEnglish.dayName(d.dayOfWeek()).left(3) << QString::number(d.day());
                if (n == 1 || d.day() == 1)
                    axis << kEnglish.monthName(d.month()).left(3);
            }
            const QString all = QString(pdfText(file)).remove(QRegularExpression(QStringLiteral(" Vaylo Diary report · [^·]*? Page \\d+ of \\d+")));
            EXPECT_EQ(all.count(axis.join(' ')), 1 + c.symptoms.size()) << axis.join(' ').toStdString();
            EXPECT_FALSE(all.contains("Day of the diary"));
        }
    }
}

// --- the appendix

TEST_F(ClinicReports, AppendixGivesEveryDaysFiguresAsText)
{
    const DiaryCase c = boomAndBust();
    seed(c);
    const QString all = pdfText(write(c, QPageSize(QPageSize::A4), "appendix.pdf"));
    const qsizetype at = all.indexOf("Appendix: the days in figures");
    ASSERT_GE(at, 0);
    const QString appendix = all.mid(at);
    std::set<int> recorded;
    for (const TestDay &d : c.days) {
        recorded.insert(d.day);
        const QString date = shortDate(kStart.addDays(d.day - 1));
        const QString row = QStringLiteral("%1 %2 %3 %4/%5/%6/%7 %8")
                                .arg(date)
                                .arg(d.rating(8))
                                .arg(tenth(d.sleep / 2.0))
                                .arg((*d.energy)[0])
                                .arg((*d.energy)[1])
                                .arg((*d.energy)[2])
                                .arg((*d.energy)[3])
                                .arg(d.comment ? "yes" : "no");
        EXPECT_TRUE(appendix.contains(row)) << row.toStdString();
        QStringList scores{date};
        for (int v : d.scores)
            scores << QString::number(v);
        EXPECT_TRUE(appendix.contains(scores.join(' '))) << scores.join(' ').toStdString();
    }
    for (int n : {9, 17})
        EXPECT_TRUE(appendix.contains(shortDate(kStart.addDays(n - 1)) + " not recorded - - -")) << n;
}

// --- whose report

TEST_F(ClinicReports, NameOnReportsFromTheSettingsPageOrLinesToWriteOn)
{
    const DiaryCase c = fiveDays();
    seed(c);
    const QString blank = pdfText(write(c, QPageSize(QPageSize::A4), "blank.pdf"), 1);
    EXPECT_TRUE(blank.contains(QStringLiteral("Name Date of birth Identifier %1").arg(period(c)))) << blank.left(300).toStdString();

    // Typed on the settings page and the field left: kept in the settings store alone.
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_settings");
    flushDeletes();
    SettingsPage *settings = screen<SettingsPage>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->nameOnReports(), "");
    settings->savePressed();
    EXPECT_FALSE(SettingsStore(paths.settingsFile()).contains("nameOnReports")) << "a name nobody gave";
    settings->nameOnReportsEdited(QStringLiteral("Jane  Example"));
    settings->nameOnReportsLeft();
    EXPECT_EQ(storedSetup::nameOnReports(SettingsStore(paths.settingsFile())), "Jane Example");
    for (const QString &table : {QStringLiteral("vaylo_settings"), QStringLiteral("vaylo_diary_data")}) {
        SQLite::Statement q(app->db().raw(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(%2 AS TEXT) LIKE '%Jane%'")
                                                 .arg(table, table == "vaylo_settings" ? "option_value" : "comments")
                                                 .toStdString());
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(q.getColumn(0).getInt(), 0) << table.toStdString();
    }

    const QString file = write(c, QPageSize(QPageSize::A4), "named.pdf");
    EXPECT_TRUE(pdfText(file, 1).contains("Name Jane Example Date of birth Identifier"));
    for (int p = 1; p <= pageCount(file); ++p)
        EXPECT_TRUE(pdfText(file, p).startsWith(QStringLiteral("Vaylo Diary report · Jane Example · %1 Page %2").arg(period(c)).arg(p))) << p;

    // Typed and saved with Save, the field not left: kept all the same.
    settings->nameOnReportsEdited(QStringLiteral("J. Example"));
    settings->savePressed();
    EXPECT_EQ(storedSetup::nameOnReports(SettingsStore(paths.settingsFile())), "J. Example");

    // The name is the user's, not the diary's: a new diary keeps it; the next start shows it.
    storedSetup::beginAnew(app->settings(), 2);
    EXPECT_EQ(storedSetup::nameOnReports(app->settings()), "J. Example");
}

// --- paper

TEST_F(ClinicReports, PaperFromThePaperSettingElseTheRegion)
{
    struct Setting {
        const char *all, *paper, *lang;
        QLocale region;
        const char *size;
    };
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom), us(QLocale::English, QLocale::UnitedStates),
        canada(QLocale::English, QLocale::Canada), germany(QLocale::German, QLocale::Germany);
    const std::vector<Setting> settings{
        {"", "en_CA.UTF-8", "", uk, "612 x 792 pts (letter)"},
        {"", "en_US.UTF-8", "de_DE.UTF-8", germany, "612 x 792 pts (letter)"},
        {"", "en_GB.UTF-8", "en_US.UTF-8", us, "595 x 842 pts (A4)"},
        {"de_DE.UTF-8", "en_US.UTF-8", "", us, "595 x 842 pts (A4)"},   // LC_ALL over LC_PAPER
        {"", "", "en_CA.UTF-8", uk, "612 x 792 pts (letter)"},
        // No paper setting: the region's paper.
        {"", "", "", us, "612 x 792 pts (letter)"},
        {"", "", "", canada, "612 x 792 pts (letter)"},
        {"", "", "", germany, "595 x 842 pts (A4)"},
        {"C", "", "", us, "612 x 792 pts (letter)"},
        {"", "xx_XX.UTF-8", "", germany, "595 x 842 pts (A4)"},
    };
    const DiaryCase c = fiveDays();
    seed(c);
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG")};
    const char *names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    int k = 0;
    for (const Setting &s : settings) {
        SCOPED_TRACE(std::string("LC_ALL=") + s.all + " LC_PAPER=" + s.paper + " LANG=" + s.lang + " region " +
                     s.region.name().toStdString());
        const char *values[] = {s.all, s.paper, s.lang};
        for (int i = 0; i < 3; ++i) {
            if (*values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        const QString file = write(c, clinicPageSize(s.region), QStringLiteral("paper%1.pdf").arg(++k));
        EXPECT_EQ(pdfInfo(file, "Page size"), s.size);
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}

// --- grey

// The grid's page rendered and turned to grey: its levels on a ramp that darkens with activity,
// any two at least 25 of 255 apart. Measured on the key's swatches (painted as the cells are),
// above their letters.
TEST_F(ClinicReports, GridLevelsStandApartInGrey)
{
    const DiaryCase c = boomAndBust();
    seed(c);
    const QString file = write(c, QPageSize(QPageSize::A4), "grey.pdf");
    const Pages words = pdfWords(file);
    // The key: "Medium" with "Sleep" beside it on its line.
    const Word *medium = nullptr;
    for (const Word &w : words.words) {
        const bool keyLine = std::any_of(words.words.begin(), words.words.end(), [&](const Word &o) {
            return o.page == w.page && o.text == "Sleep" && std::abs(o.box.center().y() - w.box.center().y()) < 1;
        });
        if (w.text == "Medium" && keyLine && !medium)
            medium = &w;
    }
    ASSERT_NE(medium, nullptr);
    const int page = medium->page;
    constexpr int dpi = 288;
    const QImage grey = greyPage(file, page, dpi, QDir(folder.path()).filePath("grey"));
    ASSERT_FALSE(grey.isNull());
    const double px = dpi / 72.0;
    // The mean grey of the swatch left of a key word, in its upper part clear of the letter.
    const auto swatch = [&](const QString &name) {
        for (const Word &w : words.words) {
            if (w.page != page || w.text != name || std::abs(w.box.center().y() - medium->box.center().y()) > 2)
                continue;
            const double right = w.box.left() - 5, left = right - 12, centre = w.box.center().y();
            double sum = 0;
            int n = 0;
            for (double y = centre - 6; y <= centre - 3.5; y += 1 / px)
                for (double x = left; x <= right; x += 1 / px) {
                    sum += qGray(grey.pixel(int(x * px), int(y * px)));
                    ++n;
                }
            return sum / n;
        }
        ADD_FAILURE() << "no key entry " << name.toStdString();
        return 0.0;
    };
    const std::vector<std::pair<const char *, double>> ramp{
        {"Not", swatch("Not")}, {"Sleep", swatch("Sleep")}, {"Rest", swatch("Rest")},
        {"Low", swatch("Low")}, {"Medium", swatch("Medium")}, {"High", swatch("High")}};
    for (std::size_t i = 0; i + 1 < ramp.size(); ++i)
        EXPECT_GE(ramp[i].second - ramp[i + 1].second, 25.0)
            << ramp[i].first << " " << ramp[i].second << " then " << ramp[i + 1].first << " " << ramp[i + 1].second;
}

// --- the button

TEST_F(ClinicReports, ButtonWritesANewFileOpensItAndSaysWhere)
{
    seed(diaryCases()[1]);
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isShown("clinicReportButton"));

    QStringList made;
    for (int press = 0; press < 2; ++press) {
        r->clinicReportPressed();
        const QString path = r->lastClinicReport();
        ASSERT_FALSE(path.isEmpty());
        made << path;
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(paths.documentsFolder()).absoluteFilePath());
        ASSERT_FALSE(launcher.opened.empty());
        EXPECT_EQ(launcher.opened.back(), QUrl::fromLocalFile(path));
        // The pop-up with the arrow says where the file is.
        EXPECT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "popupText");
        EXPECT_EQ(app->popups().titleElement(), "clinicReportTitle");
        EXPECT_TRUE(app->popups().message().contains(QFileInfo(path).fileName()));
        EXPECT_TRUE(app->popups().message().contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        EXPECT_EQ(app->popups().controlsName(), "next");
        app->popups().close();
    }
    // Made in the same minute, the second is a file of its own.
    EXPECT_NE(made[0], made[1]);
    EXPECT_TRUE(QFileInfo(made[0]).fileName().startsWith("Vaylo Diary report 2024-03-05, made 2024-03-24"));
    EXPECT_TRUE(QFile::exists(made[0]) && QFile::exists(made[1]));
}

TEST_F(ClinicReports, AFolderThatCannotBeMadeIsToldAndNothingOpens)
{
    seed(diaryCases()[1]);
    // Where the documents folder would be, a file stands.
    paths.documentsDir = QDir(folder.path()).filePath("blocked/Vaylo Diary");
    // The documents folder is set to lie beneath this path. A folder cannot be made under a plain
    // file, so creating it fails.
    QFile blocker(QDir(folder.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    r->clinicReportPressed();
    EXPECT_TRUE(r->lastClinicReport().isEmpty());
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "failureTitle");
    EXPECT_EQ(app->popups().message(),
              "The clinic report was not saved. Please check that your device has space for documents, then try again.");
    EXPECT_EQ(app->popups().controlsName(), "next");
}

TEST_F(ClinicReports, ADiaryThatCannotBeReadLeavesNoFileAndSaysSo)
{
    seed(diaryCases()[1]);
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    // Dropped only once the screen is open, so that the failure falls on the report's own reading
    // of the diary.
    app->db().raw().exec("DROP TABLE vaylo_diary_data");
    r->clinicReportPressed();
    EXPECT_TRUE(r->lastClinicReport().isEmpty());
    EXPECT_TRUE(launcher.opened.empty());
    // The failure must not leave a half-written report behind.
    EXPECT_TRUE(QDir(paths.documentsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(app->popups().titleElement(), "failureTitle");
    EXPECT_EQ(app->popups().message(),
              "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
}

TEST_F(ClinicReports, AViewerThatCannotOpenItStillLeavesTheFileAndSaysSo)
{
    seed(diaryCases()[1]);
    // Only the opening fails here; the report is still written and its path kept, and the message
    // tells the two apart.
    launcher.succeed = false;
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    r->clinicReportPressed();
    EXPECT_TRUE(QFile::exists(r->lastClinicReport()));
    EXPECT_TRUE(app->popups().message().contains("could not be opened here"));
}

} // namespace

// A symptom's line printed in grey: broken where a day was not recorded (day 9, Wednesday 13
// March), and darker than the chart's grid lines.
TEST_F(ClinicReports, SymptomLinesBreakAtADayNotRecordedAndPrintDarkerThanTheGrid)
{
    const DiaryCase c = boomAndBust();
    seed(c);
    const QString file = write(c, QPageSize(QPageSize::A4), "lines.pdf");
    const Pages words = pdfWords(file);
    int page = 0;   // of the heading "Symptoms day by day"
    for (std::size_t i = 0; i + 1 < words.words.size() && !page; ++i)
        if (words.words[i].text == "Symptoms" && words.words[i + 1].text == "day")
            page = words.words[i].page;
    ASSERT_GT(page, 0);
    // The lowest row of dates on that page: a symptom's chart. Days 8 to 10 are the 12th to 14th.
    double row = 0;
    for (const Word &w : words.words)
        if (w.page == page && w.text == "13")
            row = std::max(row, w.box.top());
    const auto centre = [&](const char *text) {
        for (const Word &w : words.words)
            if (w.page == page && w.text == text && std::abs(w.box.top() - row) < 1)
                return w.box.center().x();
        ADD_FAILURE() << "no date " << text;
        return 0.0;
    };
    const double first = centre("5"), eighth = centre("12"), tenth = centre("14");
    const double step = (tenth - eighth) / 2;
    constexpr int dpi = 216;
    const QImage grey = greyPage(file, page, dpi, QDir(folder.path()).filePath("lines"));
    ASSERT_FALSE(grey.isNull());
    // The plot stands above the dates' first line (the weekdays), clear of its base line.
    double weekdays = 0;
    for (const Word &w : words.words)
        if (w.page == page && w.text == "Wed" && std::abs(w.box.center().x() - centre("13")) < 1 && w.box.top() < row)
            weekdays = std::max(weekdays, w.box.top());
    ASSERT_GT(weekdays, 0);
    const double top = weekdays - 28, bottom = weekdays - 4;
    const int inGap = darkest(grey, QRectF(QPointF(eighth + 0.35 * step, top), QPointF(tenth - 0.35 * step, bottom)), dpi);
    const int onLine = darkest(grey, QRectF(QPointF(first, top), QPointF(eighth, bottom)), dpi);
    EXPECT_GT(inGap, 150) << "a line drawn across the day not recorded";
    EXPECT_LT(onLine, 80);
    EXPECT_GT(inGap - onLine, 100) << "the data line as light as the grid lines";
}

// Paper is light whatever the theme on screen: the report made in low light prints the same.
TEST_F(ClinicReports, LowLightOnScreenLeavesThePaperAsItIs)
{
    const DiaryCase c = fiveDays();
    seed(c);
    const QString light = write(c, QPageSize(QPageSize::A4), "light.pdf");
    app->setLowLight(true);
    const QString dark = write(c, QPageSize(QPageSize::A4), "lowlight.pdf");
    app->setLowLight(false);
    for (int page : {1, 2}) {
        const QImage a = greyPage(light, page, 72, QDir(folder.path()).filePath("a"));
        const QImage b = greyPage(dark, page, 72, QDir(folder.path()).filePath("b"));
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b) << "page " << page;
    }
}
