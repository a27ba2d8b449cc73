// The one style of dates on screen: the day, the month by its name, the year where needed.
#include "app/DateTexts.h"

#include <gtest/gtest.h>

using namespace vaylo;

TEST(DateTexts, OneStyleDayThenMonthByName)
{
    struct Case { QString (*text)(const QDate &); QDate date; const char *expected; };
    const Case cases[] = {
        {dates::dayMonthYear, {2024, 3, 17}, "17 March 2024"},
        {dates::dayNameDayMonth, {2024, 3, 17}, "Sunday 17 March"},
        {dates::dayNameDayMonth, {2024, 12, 1}, "Sunday 1 December"},
        {dates::dayShortMonth, {2024, 3, 5}, "5 Mar"},
        {dates::dayShortMonth, {2025, 9, 30}, "30 Sep"},
        {dates::dayNameDayMonthYear, {2024, 2, 29}, "Thursday 29 February 2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text(c.date), c.expected);
}
