#include "screens/reports/charts/SymptomLineChart.h"
#include "tests/reports/chart_support.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::charts;
using namespace vaylo::charts::test;

TEST(SymptomLineChart, OneLinePerSymptomOneStepPerRecordWithZerosForUnsavedScores)
{
    // Records of days 1, 2, 4 and 9; day 4's symptoms were never saved.
    const QStringList names = {"Exhaustion", "PENE", "Joint Pain"};
    const std::vector<DayData> days = {record(1, emptyDay(), "7,3,0"), record(2, emptyDay(), "5,10,1"),
                                       record(4, emptyDay()), record(9, emptyDay(), "2,4,6")};
    RecordingSurface surface;
    const SymptomLineChart chart = drawSymptomLineChart(surface, days, names);

    EXPECT_EQ(surface.origin(), QPointF(180, 1200));
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 3u);
    struct Line { QColor colour; std::vector<QPointF> points; };
    const std::vector<Line> want = {
        {QColor(0x4E, 0xC7, 0xE5), {{0, -700}, {0, -700}, {50, -500}, {100, 0}, {150, -200}}},
        {QColor(0x80, 0xC3, 0x41), {{0, -300}, {0, -300}, {50, -1000}, {100, 0}, {150, -400}}},
        {QColor(0xF7, 0xCC, 0x15), {{0, 0}, {0, 0}, {50, -100}, {100, 0}, {150, -600}}},
    };
    for (std::size_t l = 0; l < want.size(); ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(lines[l].line, want[l].colour);
        EXPECT_EQ(lines[l].lineWidth, 6);
        EXPECT_EQ(lines[l].points, want[l].points);
    }
    EXPECT_EQ(symptomLineChartText(chart),
              (QStringList{"Day 1: Exhaustion 7, PENE 3, Joint Pain 0", "Day 2: Exhaustion 5, PENE 10, Joint Pain 1",
                           "Day 4: Exhaustion 0, PENE 0, Joint Pain 0", "Day 9: Exhaustion 2, PENE 4, Joint Pain 6"}));
}

TEST(SymptomLineChart, LegendWrapsAfterSixEntriesAndSixteenSymptomsShareTheLastColour)
{
    QStringList names = {"Exhaustion", "PENE"};
    for (int i = 3; i <= 16; ++i)
        names << QStringLiteral("Symptom %1").arg(i);
    RecordingSurface surface;
    const SymptomLineChart chart = drawSymptomLineChart(surface, {record(1, emptyDay(), "1,2,3,4,5,6,7,8", {}, 16)}, names);

    ASSERT_EQ(chart.legend.size(), 16u);
    struct Entry { int index; QPointF position; QColor colour; };
    const std::vector<Entry> table = {
        {0, {58, 1245}, QColor(0x4E, 0xC7, 0xE5)},
        {5, {1558, 1245}, QColor(0x53, 0x67, 0x6C)},
        {6, {58, 1300}, QColor(0x08, 0x04, 0xC3)},
        {11, {1558, 1300}, QColor(0x67, 0x54, 0x66)},
        {12, {58, 1355}, QColor(0x89, 0x8D, 0x80)},
        {14, {658, 1355}, QColor(0x00, 0x99, 0xFF)},
        {15, {958, 1355}, QColor(0x00, 0x99, 0xFF)},
    };
    const auto boxes = only(surface.commands(), DrawCommand::Op::Rectangle);
    const auto texts = only(surface.commands(), DrawCommand::Op::Text);
    ASSERT_EQ(boxes.size(), 16u);
    ASSERT_EQ(texts.size(), 16u);
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 16u);
    for (const Entry &e : table) {
        SCOPED_TRACE(e.index);
        const auto i = std::size_t(e.index);
        EXPECT_EQ(chart.legend[i].position, e.position);
        EXPECT_EQ(chart.legend[i].symptomText, names[e.index]);
        EXPECT_EQ(chart.legend[i].colorBox, e.colour);
        EXPECT_EQ(lines[i].line, e.colour);
        // Drawn relative to the line origin, the box beside its name.
        EXPECT_EQ(boxes[i].colour, e.colour);
        EXPECT_EQ(boxes[i].rect.left(), e.position.x() - 180);
        EXPECT_EQ(texts[i].text, names[e.index]);
        EXPECT_EQ(texts[i].point, e.position - QPointF(180, 1200) + QPointF(kLegendTextOffset, 0));
    }
    // The row of six stays inside the 2048 units of the screen.
    EXPECT_LT(legendPosition(5).x() + LegendLayout{}.columnStep, 2048);
}

TEST(SymptomLineChart, AnArchivedDiaryDrawsItsOwnSymptomsWithoutLegend)
{
    // A single record: each line is its first point only.
    RecordingSurface surface;
    const SymptomLineChart chart =
        drawSymptomLineChart(surface, {record(3, emptyDay(), "4,5,6", {}, 3)}, {"Exhaustion", "PENE", "Joint Pain"}, false);
    EXPECT_TRUE(chart.legend.empty());
    EXPECT_TRUE(only(surface.commands(), DrawCommand::Op::Rectangle).empty());
    EXPECT_TRUE(only(surface.commands(), DrawCommand::Op::Text).empty());
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].points, (std::vector<QPointF>{{0, -600}, {0, -600}}));

    // No record: the legend still names the symptoms, no line is drawn.
    RecordingSurface empty;
    const SymptomLineChart none = drawSymptomLineChart(empty, {}, {"Exhaustion", "PENE"});
    EXPECT_TRUE(polylines(empty.commands()).empty());
    EXPECT_EQ(none.legend.size(), 2u);
    EXPECT_TRUE(symptomLineChartText(none).isEmpty());
}

TEST(SymptomLineChart, LongNamesAreSetSmallerOrCutButNeverRunIntoTheNextEntry)
{
    const QStringList names = {"Exhaustion", "PENE", "Noise Sensitivity",
                               "A very long symptom name that no legend entry could ever hold"};
    RecordingSurface surface;
    drawSymptomLineChart(surface, {record(1, emptyDay(), "1,2,3,4", {}, 4)}, names);
    const auto texts = only(surface.commands(), DrawCommand::Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Exhaustion");
    EXPECT_EQ(texts[0].style.size, 30);
    for (const DrawCommand &t : texts) {
        QFont font(t.style.family);
        font.setPixelSize(int(t.style.size));
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(t.text), t.style.box.width()) << t.text.toStdString();
        EXPECT_GE(t.style.size, 24);
    }
    EXPECT_TRUE(texts[3].text.endsWith(QChar(0x2026)));
    EXPECT_TRUE(names[3].startsWith(texts[3].text.chopped(1)));
}
