/*
 * Pins how a day's levels, symptom scores, energy splits and start dates turn into text and back.
 * The format functions are checked against exact strings, the parse functions against good and
 * malformed text. Malformed levels, scores and splits fall back to defaults, while a malformed
 * date gives no value at all, so its callers have to handle that case.
 */
#include "storage/Encodings.h"

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::encodings;

TEST(Encodings, SegmentsRoundTripAndMalformedFallBackToNone)
{
    DaySegments day = emptyDay();
    day[0] = Level::Sleep;
    day[47] = Level::High;
    const QString text = formatSegments(day);
    EXPECT_TRUE(text.startsWith("sleep,none,"));
    EXPECT_TRUE(text.endsWith(",high"));
    EXPECT_EQ(parseSegments(text), day);
    EXPECT_EQ(dayCompleteText(day), "no");

    // A wrong number of entries loses the whole day, not just the surplus: one more level makes 49
    // entries instead of 48.
    for (const QString bad : {QString(), QStringLiteral("sleep,rest"), text + ",low", QStringLiteral("x").repeated(10)})
        EXPECT_EQ(parseSegments(bad), emptyDay()) << bad.left(40).toStdString();
    QString unknown = text;
    unknown.replace(0, 5, "SLEEP");
    EXPECT_EQ(parseSegments(unknown)[0], Level::None);
    EXPECT_FALSE(segmentsWellFormed(unknown));
}

TEST(Encodings, ScoresHaveDefinedFallbacks)
{
    struct Case { QString text; int count; std::vector<int> want; };
    // The count pads or cuts the list, unreadable entries become 0, and numbers are held to 0 to
    // 10, so 11 gives 10 and -2 gives 0.
    const std::vector<Case> cases = {
        {"7,3,0", 3, {7, 3, 0}},
        {"7,3", 3, {7, 3, 0}},
        {"7,3,0,9", 3, {7, 3, 0}},
        {"a,,5", 3, {0, 0, 5}},
        {"11,-2,4", 3, {10, 0, 4}},
        {"", 2, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseScores(c.text, c.count), c.want) << c.text.toStdString();
    EXPECT_EQ(firstScore("6,1,1"), 6);
    EXPECT_EQ(firstScore(""), 0);
    EXPECT_EQ(firstScore("x,5"), 0);
    EXPECT_EQ(formatScores({7, 3, 0}), "7,3,0");
}

TEST(Encodings, EnergySplitAndStartDate)
{
    EXPECT_EQ(parseEnergySplit("20,40,10,30"), (std::array<int, 4>{20, 40, 10, 30}));
    EXPECT_EQ(parseEnergySplit("20,x"), (std::array<int, 4>{20, 0, 0, 0}));
    EXPECT_EQ(formatEnergySplit({20, 40, 10, 30}), "20,40,10,30");

    // The month counts from zero: 5 March 2024 is 5/2/2024, and 31/1/2024 is refused because it
    // would be 31 February.
    EXPECT_EQ(formatStartDate(QDate(2024, 3, 5)), "5/2/2024");
    EXPECT_EQ(formatStartDate(QDate(2025, 12, 31)), "31/11/2025");
    EXPECT_EQ(parseStartDate("31/11/2025"), QDate(2025, 12, 31));
    EXPECT_EQ(parseStartDate(" 5 / 2 / 2024 "), QDate(2024, 3, 5));
    for (const char *bad : {"", "5/2", "x/2/2024", "31/1/2024", "5/12/2024", "5/2/2024/", "5/2/2024/7", "/2/2024",
                            "5//2024", "//"})
        EXPECT_FALSE(parseStartDate(bad).has_value()) << bad;
}
