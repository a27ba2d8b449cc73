/*
 * Draws the symptom chart onto a recording surface and checks the recorded commands, so nothing
 * here is rendered to pixels. Each test builds day records and a list of names, calls
 * drawSymptomLineChart, then reads the result two ways: the commands, reduced to polylines, boxes
 * and texts, and the returned chart, which holds the legend entries and feeds
 * symptomLineChartText. Names, scores, lines and legend entries are matched by index, so their
 * order matters throughout. Command coordinates are relative to the surface's origin, while legend
 * positions are not.
 */
#include "screens/reports/charts/SymptomLineChart.h"
#include "assets/Palette.h"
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
    // Scores stand in the order of the names: "7,3,0" is Exhaustion 7, PENE 3, Joint Pain 0. The
    // gaps between day numbers are deliberate, as they tell a step per record from a step per day.
    const std::vector<DayData> days = {record(1, emptyDay(), "7,3,0"), record(2, emptyDay(), "5,10,1"),
                                       record(4, emptyDay()), record(9, emptyDay(), "2,4,6")};
    RecordingSurface surface;
    const SymptomLineChart chart = drawSymptomLineChart(surface, days, names);

    EXPECT_EQ(surface.origin(), QPointF(180, 1200));
    const auto lines = polylines(surface.commands());
    // An ASSERT, since the loop below indexes the lines and must not run on a shorter list.
    ASSERT_EQ(lines.size(), 3u);
    struct Line { QColor colour; std::vector<QPointF> points; };
    // A point is (50 × record index, -100 × score), with y negative upwards. PENE's 10 in the
    // second record gives (50, -1000); day 9 is the fourth record, so it stands at x 150. Each
    // line's first point is expected twice, which makes five points from four records.
    const std::vector<Line> want = {
        {QColor(0x22, 0x66, 0xDD), {{0, -700}, {0, -700}, {50, -500}, {100, 0}, {150, -200}}},
        {QColor(0xEE, 0x44, 0x11), {{0, -300}, {0, -300}, {50, -1000}, {100, 0}, {150, -400}}},
        {QColor(0x44, 0x00, 0x77), {{0, 0}, {0, 0}, {50, -100}, {100, 0}, {150, -600}}},
    };
    for (std::size_t l = 0; l < want.size(); ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(lines[l].line, want[l].colour);
        EXPECT_EQ(lines[l].lineWidth, 6);
        EXPECT_EQ(lines[l].points, want[l].points);
    }
    // The text keeps the real day numbers that the x positions drop, and the unsaved day reads as
    // zeros here too.
    EXPECT_EQ(symptomLineChartText(chart),
              (QStringList{"Day 1: Exhaustion 7, PENE 3, Joint Pain 0", "Day 2: Exhaustion 5, PENE 10, Joint Pain 1",
                           "Day 4: Exhaustion 0, PENE 0, Joint Pain 0", "Day 9: Exhaustion 2, PENE 4, Joint Pain 6"}));
}

// The legend's entries as drawn: none meets another, each stays within its row.
static void expectLegendClear(const SymptomLineChart &chart)
{
    // The default layout is the yardstick, so these checks hold only while the chart lays out its
    // legend with the same defaults.
    const LegendLayout layout;
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const LegendEntry &e = chart.legend[i];
        const QRectF box(e.position, e.size);
        EXPECT_GE(box.left(), layout.first.x());
        EXPECT_LE(box.right(), layout.first.x() + layout.rowWidth + 0.01) << e.symptomText.toStdString();
        // Starting below i compares each pair once. Entries that merely share an edge pass,
        // because QRectF::intersects needs a real overlap; an entry of zero width or height would
        // pass as well.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.intersects(QRectF(chart.legend[j].position, chart.legend[j].size)))
                << e.symptomText.toStdString() << " meets " << chart.legend[j].symptomText.toStdString();
    }
}

TEST(SymptomLineChart, LegendFlowsInRowsAndSixteenSymptomsShareTheLastColour)
{
    QStringList names = {"Exhaustion", "PENE"};
    for (int i = 3; i <= 16; ++i)
        names << QStringLiteral("Symptom %1").arg(i);
    RecordingSurface surface;
    // Eight scores are given for sixteen names, and a line is still expected for every name.
    const SymptomLineChart chart = drawSymptomLineChart(surface, {record(1, emptyDay(), "1,2,3,4,5,6,7,8", {}, 16)}, names);

    ASSERT_EQ(chart.legend.size(), 16u);
    struct Entry { int index; QColor colour; };
    // Entries 14 and 15 carry the same colour: the fifteenth is used again for the sixteenth
    // symptom.
    const std::vector<Entry> table = {
        {0, QColor(0x22, 0x66, 0xDD)}, {5, QColor(0x77, 0x00, 0x00)}, {6, QColor(0xAA, 0x66, 0x99)},
        {11, QColor(0x67, 0x54, 0x66)}, {12, QColor(0x89, 0x8D, 0x80)}, {14, QColor(0x00, 0x99, 0xFF)},
        {15, QColor(0x00, 0x99, 0xFF)},
    };
    const auto boxes = only(surface.commands(), DrawCommand::Op::Rectangle);
    const auto texts = only(surface.commands(), DrawCommand::Op::Text);
    // The exact counts also show that the legend is the sole source of rectangles and texts. One
    // more of either, drawn elsewhere, would break the pairing by index below.
    ASSERT_EQ(boxes.size(), 16u);
    ASSERT_EQ(texts.size(), 16u);
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 16u);
    for (const Entry &e : table) {
        SCOPED_TRACE(e.index);
        const auto i = std::size_t(e.index);
        const QPointF position = chart.legend[i].position;
        EXPECT_EQ(chart.legend[i].symptomText, names[e.index]);
        EXPECT_EQ(chart.legend[i].colorBox, e.colour);
        EXPECT_EQ(lines[i].line, e.colour);
        // Drawn relative to the line origin, the box beside its name.
        EXPECT_EQ(boxes[i].colour, e.colour);
        // Taking off the origin's 180 turns a legend position into a command coordinate: an entry
        // at x 200 would have its box at 20.
        EXPECT_EQ(boxes[i].rect.left(), position.x() - 180);
        EXPECT_EQ(texts[i].text, names[e.index]);
        EXPECT_EQ(texts[i].point, position - QPointF(180, 1200) + QPointF(kLegendTextOffset, 0));
    }
    // The first entry opens the first row below the day numbers; later rows start at the same left edge.
    EXPECT_EQ(chart.legend[0].position, LegendLayout{}.first);
    EXPECT_GT(chart.legend[15].position.y(), LegendLayout{}.first.y());
    expectLegendClear(chart);
    // legendBottom works from the names alone, without a chart, and must agree with the drawn
    // layout: the last entry's top plus one row.
    EXPECT_EQ(legendBottom(names), chart.legend[15].position.y() + LegendLayout{}.rowStep);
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
    // One record of score 6 gives (0, -600) twice, the same doubled start as in longer lines.
    EXPECT_EQ(lines[2].points, (std::vector<QPointF>{{0, -600}, {0, -600}}));

    // No record: the legend still names the symptoms, no line is drawn.
    RecordingSurface empty;
    const SymptomLineChart none = drawSymptomLineChart(empty, {}, {"Exhaustion", "PENE"});
    EXPECT_TRUE(polylines(empty.commands()).empty());
    EXPECT_EQ(none.legend.size(), 2u);
    EXPECT_TRUE(symptomLineChartText(none).isEmpty());
}

TEST(SymptomLineChart, LongNamesWrapAtTheSmallSizeAndNeverRunIntoTheNextEntry)
{
    QStringList names = {"Exhaustion", "PENE", "Noise Sensitivity",
                         "A very long symptom name that no legend entry could ever hold on one line of the legend, "
                         "however wide the screen is made"};
    for (int i = 5; i <= 16; ++i)
        names << QStringLiteral("Trouble finding words %1").arg(i);
    RecordingSurface surface;
    const SymptomLineChart chart = drawSymptomLineChart(surface, {record(1, emptyDay(), "1,2,3,4", {}, 16)}, names);
    const auto texts = only(surface.commands(), DrawCommand::Op::Text);
    ASSERT_EQ(texts.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const DrawCommand &t = texts[std::size_t(i)];
        // Whole, never smaller than the small type size, inside its entry.
        EXPECT_EQ(t.text, names[i]);
        EXPECT_GE(t.style.size, kSmallTextSize);
        QFont font(t.style.family);
        font.setPixelSize(int(t.style.size));
        // The height of 1e6 leaves the text free to grow downwards, so the result is the height it
        // needs at the box's width. Wrapping breaks only between words, so a single word too wide
        // for the box shows up in the width check.
        const QRectF needs = QFontMetricsF(font).boundingRect(QRectF(QPointF(), QSizeF(t.style.box.width(), 1e6)),
                                                              Qt::TextWordWrap, t.text);
        EXPECT_LE(needs.width(), t.style.box.width() + 0.5) << t.text.toStdString();
        EXPECT_LE(needs.height(), t.style.box.height() + 0.5) << t.text.toStdString();
    }
    // The long name takes more than one line, and the entry after it starts a row below it.
    const LegendEntry &longName = chart.legend[3];
    // Taller than one row step means the name did wrap; without this the check on the next entry
    // would prove little.
    EXPECT_GT(longName.size.height(), LegendLayout{}.rowStep);
    EXPECT_GE(chart.legend[4].position.y(), longName.position.y() + longName.size.height());
    expectLegendClear(chart);
}
