#include "tests/reports/ReportsFixture.h"

using namespace vaylo;
using namespace vaylo::test;

class Reports : public ReportsFixture {};

TEST_F(Reports, Placeholder)
{
    richDiary();
    start();
    auto *r = enterReports();
    ASSERT_NE(r, nullptr);
}
