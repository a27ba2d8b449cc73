// The parsers of every stored text and the baseline calculation over a few thousand random and
// mutated inputs (fixed seed; a million in the slow suite): each gives its defined result (EncodingsRules.h), never throws and
// never crashes. The suite also runs under AddressSanitizer and UndefinedBehaviorSanitizer.

#include "analysis/AwakeAverage.h"
#include "analysis/Baseline.h"
#include "storage/Encodings.h"
#include "tests/stress/EncodingsRules.h"
#include "tests/stress/StressRuns.h"
#include "tests/support/TestSupport.h"   // the QString printer: one for every test of the executable

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

using namespace vaylo;
using namespace vaylo::encodings;
using namespace vaylo::test::rules;

namespace {

// 4000 inputs in the normal suite, a million in the slow one (StressRuns.h).
const std::uint32_t kSeed = vaylo::test::stress::seedFor(20240305);
const int kInputs = vaylo::test::stress::fuzzInputs();

// --- inputs

class Inputs {
public:
    // The seed alone fixes the sequence, and each draw moves it on. A failing input can only be
    // replayed by running through the ones before it, and one extra draw anywhere changes all that
    // follow.
    explicit Inputs(std::uint32_t seed) : m_rng(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since zero would divide by zero; callers that index
    // into a text which may be empty check it first or pass its size plus one.
    int below(int n) { return int(m_rng() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint32_t raw() { return m_rng(); }

    // One piece of a stored text, good or bad.
    QString piece()
    {
        // The numbers straddle the limits of int, such as 2147483647 and 2147483648. The escapes
        // add digits and spaces outside ASCII, which Qt's character classes accept, and lone
        // surrogates, which are not valid UTF-16. The zero character is appended as a QChar
        // because a plain C string would end at it.
        static const QStringList pieces = {
            "none", "sleep", "rest", "low", "medium", "high", "SLEEP", "Low", " low", "low ", "lo", "highh",
            "0", "7", "10", "11", "100", "101", "-1", "+5", "-0", "007", " 7", "7 ", "\t3\n", "2147483647",
            "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "0x10", "1e3", "5.0", "3,5",
            "1 000", "+", "-", "", " ", ",", ",,", "/", "//", "5/2/2024", "31/11/2025", "29/1/2024", "0/0/0",
            "Exhaustion", "PENE", "Joint Pain",
            QString(QChar(0)), QStringLiteral("7") + QChar(0), QStringLiteral("\U0001F62B"), QStringLiteral("\u200F"),
            QStringLiteral("\u202E7"), QStringLiteral("\u0663"), QStringLiteral("\uFF17"), QStringLiteral("\u00A07"),
            QStringLiteral("7\u2003"), QStringLiteral("l\u00F6w"), QStringLiteral("\u05D4\u05D9\u05D5\u05DD"),
            QString(QChar(0xD800)), QString(QChar(0xDC00)), QStringLiteral("e\u0301"), QStringLiteral("\uFEFF"),
        };
        return pieces[below(int(pieces.size()))];
    }

    QString pieces(int n)
    {
        QString text;
        // Without the comma two pieces fuse into one field: "10" and "11" become "1011".
        for (int i = 0; i < n; ++i)
            text += piece() + (chance(60) ? QStringLiteral(",") : QString());
        return text;
    }

    DaySegments day()
    {
        DaySegments d;
        const int style = below(4);
        // Styles 0 and 1 make the whole day one level, which random levels would hardly ever do;
        // styles 2 and 3 draw each segment on its own.
        for (auto &l : d)
            l = style == 0 ? Level::None : style == 1 ? Level::High : Level(below(6));
        return d;
    }

    // A well-formed stored value of some kind.
    QString wellFormed()
    {
        switch (below(6)) {
        case 0: return formatSegments(day());
        case 1: {
            std::vector<int> s(1 + below(16));
            for (int &v : s)
                v = below(11);
            return formatScores(s);
        }
        case 2: return formatEnergySplit({10 * below(11), 10 * below(11), 10 * below(11), 10 * below(11)});
        // Adding up to 30 days to the first of a month is valid in every month: 1 February plus 30
        // lands in March rather than on a date that does not exist.
        case 3: return formatStartDate(QDate(1900 + below(300), 1 + below(12), 1).addDays(below(31)));
        case 4: return QString::number(10 * below(11));
        default: return QStringLiteral("Exhaustion,PENE,Joint Pain,Sleep Problems");
        }
    }

    // A well-formed value, then a few changes: a character dropped or added, a field replaced,
    // doubled or dropped, the text cut.
    QString mutated()
    {
        QString text = wellFormed();
        for (int n = 1 + below(4); n > 0; --n) {
            // The separator is drawn anew for each change and need not suit the text. Splitting a
            // comma list at '/' leaves one field, so replacing or dropping "a field" then hits the
            // whole value.
            const QChar sep = chance(80) ? u',' : u'/';
            QStringList fields = fieldsOf(text, sep);
            const int at = below(int(fields.size()));
            switch (below(7)) {
            // The first three cases edit the text itself and continue the loop, skipping the join
            // below, which would overwrite their edit with the fields split before it.
            case 0: if (!text.isEmpty()) text.remove(below(int(text.size())), 1); continue;
            case 1: text.insert(below(int(text.size()) + 1), piece()); continue;
            case 2: text.truncate(below(int(text.size()) + 1)); continue;
            case 3: fields[at] = piece(); break;
            case 4: fields.insert(at, fields[at]); break;
            case 5: fields.removeAt(at); break;
            case 6:
                // Widened to 64 bits before multiplying: the largest draw, 4294967295, times
                // 100000 is 429496729500000, far past int but still exact here.
                fields[at] = QString::number(qint64(raw()) * (chance(50) ? -1 : 1) * (chance(30) ? 100000 : 1));
                break;
            }
            text = fields.join(sep);
        }
        return text;
    }

    // Texts that sit on an edge of some rule, then random ones.
    QString any(int i)
    {
        static const QStringList edges = {
            "", ",", "/", "//", "1/2147483647/2024", "1/-2147483648/2024", "2147483647/11/2147483647",
            "31/1/2024", "29/1/2023", "29/1/2024", "0/0/0", "1/0/-1", QStringLiteral("5/2/2024") + QChar(0),
            QStringLiteral("7") + QChar(0) + QStringLiteral(",3,1"), QStringLiteral("60") + QChar(0), "2147483647",
            "-2147483648", "2147483648",
            "-2147483649", "11,-1,10,0", "100,101,-1,50", formatSegments(emptyDay()) + ",",
            "," + formatSegments(emptyDay()),
        };
        // The edges come first, one per index, so every run longer than the list covers each of
        // them whatever the seed.
        if (i < int(edges.size()))
            return edges[i];
        // One draw decides, so the bounds are cumulative: 45% mutated, 45% loose pieces, 9% well
        // formed and 1% big.
        const int kind = below(100);
        if (kind < 45)
            return mutated();
        if (kind < 90)
            return pieces(1 + below(60));
        if (kind < 99)
            return wellFormed();
        // A text of about 100 KB.
        QString big = pieces(40);
        while (big.size() < 100 * 1024)
            big += big;
        return big;
    }

private:
    std::mt19937 m_rng;
};

std::string shown(const QString &text)
{
    // Cut to 120 characters so that a big input does not flood the failure message; the size is
    // that of the full text.
    return text.left(120).toStdString() + (text.size() > 120 ? "..." : "") + " (" + std::to_string(text.size()) +
           " chars)";
}

} // namespace

TEST(EncodingsFuzz, EveryParserGivesItsDefinedResult)
{
    Inputs in(kSeed);
    for (int i = 0; i < kInputs; ++i) {
        const QString text = in.any(i);
        SCOPED_TRACE("input " + std::to_string(i) + ": " + shown(text));
        // An empty list means no rule was broken; otherwise the assertion prints the findings. The
        // extra arguments include zero and negative numbers.
        ASSERT_EQ(findings(text, {in.below(17), 3, 16, -in.below(3)}), std::vector<std::string>{});
    }
}

TEST(EncodingsFuzz, WellFormedValuesRoundTrip)
{
    // Each test has its own seed offset, so its inputs stay the same whether it runs alone or with
    // the others.
    Inputs in(kSeed + 1);
    for (int i = 0; i < kInputs; ++i) {
        SCOPED_TRACE("value " + std::to_string(i));
        const DaySegments day = in.day();
        ASSERT_EQ(parseSegments(formatSegments(day)), day);

        // At least one score, because scores[0] is read below.
        std::vector<int> scores(1 + in.below(16));
        for (int &s : scores)
            s = in.below(11);
        ASSERT_EQ(parseScores(formatScores(scores), int(scores.size())), scores);
        ASSERT_EQ(firstScore(formatScores(scores)), scores[0]);

        const std::array<int, 4> split{in.below(101), in.below(101), in.below(101), in.below(101)};
        ASSERT_EQ(parseEnergySplit(formatEnergySplit(split)), split);

        // The largest offset, 3649634 days, is less than the 3652059 days in 9999 years, so the
        // year never needs a fifth digit.
        const QDate date = QDate(1, 1, 1).addDays(in.below(9999 * 365));
        ASSERT_EQ(parseStartDate(formatStartDate(date)), date) << date.toString(Qt::ISODate).toStdString();

        const int number = in.chance(10) ? (in.chance(50) ? INT_MIN : INT_MAX) : int(in.raw());
        ASSERT_EQ(parseInteger(QString::number(number)), number);

        QStringList names;
        for (int n = 1 + in.below(16); n > 0; --n) {
            QString name = in.piece();
            // A comma inside a name would come back as a separator, so "3,5" becomes "35" and ","
            // an empty name.
            name.remove(u',');
            names << name;
        }
        // A single empty name joins to an empty text, which cannot be told from no names at all,
        // so it has no round trip to check.
        if (names == QStringList{QString()})
            names = {QStringLiteral("Exhaustion")};
        ASSERT_EQ(splitSymptoms(joinSymptoms(names)), names);
    }
}

TEST(BaselineFuzz, RandomDiariesGiveADefinedResult)
{
    Inputs in(kSeed + 2);
    for (int i = 0; i < kInputs / 4; ++i) {
        SCOPED_TRACE("diary " + std::to_string(i));
        BaselineInput input;
        input.sleepPerNight = in.below(31);
        input.estimatedBaseline = in.chance(80) ? 10 * in.below(11) : in.chance(50) ? 999 : int(in.raw());
        // Mostly 7, otherwise -1, 0 or 1, to reach minimums that ask for no days.
        input.minimumDays = in.chance(70) ? 7 : in.below(3) - 1;
        for (int n = in.below(40); n > 0; --n) {
            BaselineDay d{in.day(), in.below(11)};
            // The Exhaustion score as a damaged record can hold it: any whole number.
            if (in.chance(5))
                d.exhaustion = in.chance(50) ? (in.chance(50) ? INT_MAX : INT_MIN) : int(in.raw());
            input.days.push_back(d);
        }

        const auto result = calculateBaseline(input);
        // A minimum of 0 or -1 still needs one day: an empty diary has no result, while 7 with six
        // days has none either.
        ASSERT_EQ(result.has_value(), int(input.days.size()) >= std::max(input.minimumDays, 1));
        if (!result)
            continue;
        if (input.sleepPerNight == 24)
            EXPECT_EQ(*result, 0) << "a night of 24 hours leaves no finite average";
        // Only the last two records have a place of their own; the order of the others does not count.
        BaselineInput shuffled = input;
        // The min keeps the end of the range from falling before its beginning when there is only
        // one record.
        std::shuffle(shuffled.days.begin(), shuffled.days.end() - std::min<std::ptrdiff_t>(2, shuffled.days.size()),
                     std::mt19937(in.raw()));
        EXPECT_EQ(calculateBaseline(shuffled), result);

        // The awake average of any run of segments, and the daily rating of each day.
        std::vector<Level> all;
        for (const BaselineDay &d : input.days)
            all.insert(all.end(), d.segments.begin(), d.segments.end());
        // The count runs from 0 to the full size. With 0 the call only has to return; its value is
        // not checked.
        const std::size_t count = in.below(int(all.size()) + 1);
        const double average = awakeAverage(all.data(), count, 0);
        if (count > 0)
            EXPECT_TRUE(average >= 0 && average <= 10) << average;
        for (const BaselineDay &d : input.days) {
            const int rating = dailyRating(d.segments, 0);
            EXPECT_TRUE(rating >= 0 && rating <= 10) << rating;
            // The result is dropped on purpose: with up to 30 hours of sleep no range is claimed,
            // only that the call completes.
            dailyRating(d.segments, input.sleepPerNight);
        }
    }
}

TEST(BaselineFuzz, RoundingHasADefinedResultForEveryNumber)
{
    Inputs in(kSeed + 3);
    const double special[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 2147483647.5, -2147483648.5,
                              0.5, -0.5, 1.5, -1.5, 2.5, -2.5};
    for (double v : special) {
        const int r = roundHalfUp(v);
        if (!std::isfinite(v))
            EXPECT_EQ(r, 0) << v;
        else
            EXPECT_EQ(r, int(std::clamp(std::floor(v + 0.5), double(INT_MIN), double(INT_MAX)))) << v;
    }
    for (int i = 0; i < kInputs; ++i) {
        // The numerator spans exactly the range of int and the divisor is at least 1, so no clamp
        // is needed here.
        const double v = (double(in.raw()) - 2147483648.0) / double(1 + in.below(1000));
        ASSERT_EQ(roundHalfUp(v), int(std::floor(v + 0.5))) << v;
    }
}
