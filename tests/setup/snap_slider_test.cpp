// The snap slider of the estimated baseline: its bands, its release, its drag limit and the
// steps assistive technology takes.
#include "app/SnapSlider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vaylo;

namespace {

// One release and its outcome: offset is where the knob is let go, knobAt where it comes to rest,
// value and text what the slider then holds and shows.
struct ReleaseCase {
    double offset;
    int value;
    double knobAt;
    const char *text;
};

} // namespace

// The offset must not be rounded before the band is looked up: 49.999 still gives 0, but rounded
// to 50 it would give 10. The same holds for 649.99, which stays at 60.
TEST(PercentBands, AReleaseSnapsToTheNearestHundredWithHalfStepsGoingUp)
{
    const BandTable t = BandTable::percentInTens();
    EXPECT_EQ(t.trackLength, 1000);
    const ReleaseCase cases[] = {
        {0, 0, 0, "0%"},        {49.5, 0, 0, "0%"},      {49.999, 0, 0, "0%"},    {50, 10, 100, "10%"},
        {149.9, 10, 100, "10%"}, {150, 20, 200, "20%"},   {320, 30, 300, "30%"},   {550, 60, 600, "60%"},
        {649, 60, 600, "60%"},  {649.99, 60, 600, "60%"}, {650, 70, 700, "70%"},  {949.9, 90, 900, "90%"},
        {950, 100, 1000, "100%"}, {1000, 100, 1000, "100%"},
        // Past either end of the track counts as the end.
        {-40, 0, 0, "0%"},      {1300, 100, 1000, "100%"},
    };
    for (const ReleaseCase &c : cases) {
        SCOPED_TRACE(c.offset);
        const Band &b = t.bandAt(c.offset);
        EXPECT_EQ(b.value, c.value);
        EXPECT_EQ(b.snapOffset, c.knobAt);
        EXPECT_EQ(b.text, QString::fromLatin1(c.text));
    }
}

TEST(SnapSlider, OnlyAReleaseSetsTheValueAndEveryReleaseIsReported)
{
    SnapSlider s(BandTable::percentInTens(), "estimated baseline", 475, "--");
    // The spy is attached before the first release, so its count of three covers them all,
    // including the one at 0 that leaves the knob where it was.
    QSignalSpy released(&s, &SnapSlider::releasedAt);
    EXPECT_EQ(s.trackStart(), 475);
    EXPECT_EQ(s.text(), "--");
    EXPECT_FALSE(s.everReleased());
    EXPECT_EQ(s.offset(), 0);

    // Let go where it starts: 0 %, and the display shows it.
    s.release(0);
    EXPECT_TRUE(s.everReleased());
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(s.text(), "0%");

    s.release(649);
    EXPECT_EQ(s.value(), 60);
    EXPECT_EQ(s.offset(), 600);
    s.release(650);
    EXPECT_EQ(s.value(), 70);
    EXPECT_EQ(s.offset(), 700);
    EXPECT_EQ(s.text(), "70%");
    ASSERT_EQ(released.size(), 3);
    EXPECT_EQ(released[0][0].toInt(), 0);
    EXPECT_EQ(released[1][0].toInt(), 60);
    EXPECT_EQ(released[2][0].toInt(), 70);
}

TEST(SnapSlider, AStoredValueIsShownWithoutCountingAsARelease)
{
    SnapSlider s(BandTable::percentInTens(), "estimated baseline", 585, "--");
    QSignalSpy released(&s, &SnapSlider::releasedAt);
    // setPosition takes a value, not an offset: 60 puts the knob at 600. The text is passed in and
    // shown as given.
    s.setPosition(60, "60%");
    EXPECT_EQ(s.offset(), 600);
    EXPECT_EQ(s.value(), 60);
    EXPECT_EQ(s.text(), "60%");
    EXPECT_FALSE(s.everReleased());
    EXPECT_TRUE(released.isEmpty());
}

// A limit of 400 caps the value at 40 whichever way it is set: by a release at 900, a step up, or
// a request for 80. Steps down stay possible.
TEST(SnapSlider, TheDragLimitBoundsReleasesAndSteps)
{
    SnapSlider s(BandTable::percentInTens(), "Physical", 475, "0%");
    s.setDragLimit(400);
    EXPECT_EQ(s.maximumValue(), 40);
    s.release(900);
    EXPECT_EQ(s.value(), 40);
    EXPECT_EQ(s.offset(), 400);
    s.stepUp();
    EXPECT_EQ(s.value(), 40);
    s.setValueByUser(80);
    EXPECT_EQ(s.value(), 40);
    s.stepDown();
    EXPECT_EQ(s.value(), 30);
    EXPECT_EQ(s.offset(), 300);

    // A limit beyond the track is the track's end.
    s.setDragLimit(5000);
    EXPECT_EQ(s.dragLimit(), 1000);
    EXPECT_EQ(s.maximumValue(), 100);
}

TEST(SnapSlider, AssistiveStepsGoFromSnapPlaceToSnapPlace)
{
    SnapSlider s(BandTable::percentInTens(), "estimated baseline", 475, "--");
    EXPECT_EQ(s.stepSize(), 10);
    // The values 0 to 100 in tens give eleven snap places, both ends included.
    EXPECT_EQ(s.snapOffsets().size(), 11);
    EXPECT_EQ(s.snapOffsets().last().toDouble(), 1000);

    // A step down at the start is a release there: 0 %.
    s.stepDown();
    // The step has nowhere lower to go but still counts as a release. Without that, a user of
    // assistive technology could not choose 0 directly from the start.
    EXPECT_TRUE(s.everReleased());
    EXPECT_EQ(s.text(), "0%");
    for (int expected = 10; expected <= 100; expected += 10) {
        s.stepUp();
        EXPECT_EQ(s.value(), expected);
        EXPECT_EQ(s.offset(), expected * 10);
    }
    // A step up at the end of the track stays at 100.
    s.stepUp();
    EXPECT_EQ(s.value(), 100);

    // A value set from outside goes to the nearest one the slider has.
    const std::pair<int, int> set[] = {{20, 20}, {34, 30}, {35, 40}, {-5, 0}, {250, 100}};
    // Halves go up here too, so 34 becomes 30 and 35 becomes 40. Values outside the range go to
    // the nearer end.
    for (const auto &[asked, got] : set) {
        SCOPED_TRACE(asked);
        s.setValueByUser(asked);
        EXPECT_EQ(s.value(), got);
        EXPECT_EQ(s.offset(), got * 10);
        EXPECT_EQ(s.text(), QString::number(got) + "%");
    }
    // The step size comes from the band table, so a slider with another table moves in other
    // steps.
    EXPECT_EQ(SnapSlider(BandTable::symptomScore(), "Exhaustion", 0, "0").stepSize(), 1);
}
