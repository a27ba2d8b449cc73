// The two themes worked out from the palette: every text and the background it stands on, and
// the level colours told apart from each other.
#include "assets/Palette.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

using namespace vaylo;

namespace {

// CIE L*a*b* of a colour, to measure how far apart two colours look (CIE76).
std::array<double, 3> lab(const QColor &c)
{
    // QColor's channels are gamma-encoded values from 0 to 1, while the weights below apply to
    // linear light, so each channel is decoded first: 0x80 is about 0.502 and becomes about 0.216.
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
    // Dividing by the white point brings white to about 1 on all three axes, which gives L* 100
    // with a* and b* close to 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight-line branch takes over from the cube root near zero. Black gives f(0) = 16 /
    // 116, so its L* is 116 * 16 / 116 - 16 = 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const QColor &a, const QColor &b)
{
    // Straight-line distance in L*a*b*: black and white are about 100 apart, equal colours 0.
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

TEST(Palette, EveryTextStandsOutOnItsBackgroundInBothThemes)
{
    struct Theme { const char *name; const Colours &colours; };
    for (const Theme &t : {Theme{"Light", lightColours()}, Theme{"Low light", lowLightColours()}}) {
        const auto pairs = textPairs(t.colours);
        // Without a floor on the count, an empty list would let the loop below pass without
        // checking anything.
        ASSERT_GE(pairs.size(), 16u);
        for (const ColourPair &p : pairs) {
            SCOPED_TRACE(std::string(t.name) + ": " + p.what + " " + p.foreground.name().toStdString() + " on "
                         + p.background.name().toStdString());
            EXPECT_GE(contrastRatio(p.foreground, p.background), p.minimum);
        }
    }
    // The measure itself: black on white is 21:1, a colour on itself 1:1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x80, 0xC3, 0x41), QColor(0x80, 0xC3, 0x41)), 1.0, 1e-9);
}

TEST(Palette, LowLightIsADarkWarmPageWithFiveLevelsClearlyApart)
{
    const Colours &k = lowLightColours();
    EXPECT_TRUE(k.dark);
    EXPECT_LT(k.background.lightnessF(), 0.15);
    EXPECT_GT(k.background.red(), k.background.blue());   // warm, not grey-blue
    EXPECT_GE(contrastRatio(k.text, k.background), 7.0);

    const std::array<Level, 5> levels{Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High};
    for (const Colours *theme : {&lightColours(), &lowLightColours()}) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Stopping below i takes each pair once, ten per theme for five levels, and keeps a
            // level from being measured against itself, where the distance is 0.
            for (std::size_t j = 0; j < i; ++j) {
                SCOPED_TRACE(theme->level(levels[i]).name().toStdString() + " and "
                             + theme->level(levels[j]).name().toStdString());
                EXPECT_GE(distance(theme->level(levels[i]), theme->level(levels[j])), 40);
            }
        }
    }
    for (Level l : levels)
        EXPECT_GE(contrastRatio(k.level(l), k.background), 3.0) << k.level(l).name().toStdString();
    // The light theme keeps the product's own level colours.
    EXPECT_EQ(lightColours().sleep, QColor(0x0A, 0x49, 0x7B));
    EXPECT_EQ(lightColours().medium, QColor(0xF7, 0xCC, 0x15));
}

TEST(Palette, ThemeSwitchesAtRunTimeWhilePaperStaysLight)
{
    ThemePalette &palette = ThemePalette::instance();
    // The palette is shared by the whole process, so its setting is put back at the end. The count
    // of 1 below relies on it starting in the light theme.
    const bool before = palette.lowLight();
    int changes = 0;
    const auto connection = QObject::connect(&palette, &ThemePalette::changed, [&] { ++changes; });

    palette.setLowLight(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chartColours().background, lowLightColours().background);
    EXPECT_EQ(palette.colourMap().value("background").value<QColor>(), lowLightColours().background);
    {
        // Chart colours are light for as long as this object lives; the closing brace ends that,
        // and the low-light ones return.
        const PrintedColours printed;
        EXPECT_EQ(chartColours().sleep, lightColours().sleep);
        EXPECT_EQ(chartColours().text, lightColours().text);
    }
    EXPECT_EQ(chartColours().sleep, lowLightColours().sleep);
    palette.setLowLight(true);   // no change, no signal
    EXPECT_EQ(changes, 1);

    palette.setLowLight(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(palette.colourMap().value("sleep").value<QColor>(), lightColours().sleep);
    // The slot refers to a local counter and the palette outlives this test, so the connection has
    // to go before the test returns.
    QObject::disconnect(connection);
    palette.setLowLight(before);
}

namespace {

// A colour as a person with protanopia or deuteranopia sees it (Viénot, Brettel and Mollon's
// dichromat matrices, in linear RGB).
QColor seenWithout(const QColor &c, const std::array<double, 6> &m)
{
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const auto gamma = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    };
    const double r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
    const double rg = m[0] * r + m[1] * g;
    return QColor::fromRgbF(float(gamma(rg)), float(gamma(rg)), float(gamma(m[2] * r + m[3] * g + m[4] * b + m[5] * 0)));
}

} // namespace

// Symptoms and energy domains get their own colours: each stands out on the page, each pair is
// told apart in ordinary sight and by red-green colour-blind eyes, and none is a level's colour
// or the grey of "not set".
TEST(Palette, CategoriesAreApartForEveryEyeAndFromTheLevels)
{
    struct Sight { const char *name; std::array<double, 6> m; };
    const Sight sights[] = {
        {"protanopia", {0.11238, 0.88762, 0.00401, -0.00401, 1.0, 0}},
        {"deuteranopia", {0.29275, 0.70725, -0.02234, 0.02234, 1.0, 0}},
    };
    struct Theme { const char *name; const Colours &colours; };
    for (const Theme &t : {Theme{"Light", lightColours()}, Theme{"Low light", lowLightColours()}}) {
        SCOPED_TRACE(t.name);
        const Colours &k = t.colours;
        for (std::size_t i = 0; i < k.categories.size(); ++i) {
            const QColor a = k.categories[i];
            EXPECT_GE(contrastRatio(a, k.background), 3.0) << a.name().toStdString();
            for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High, Level::None})
                EXPECT_GE(distance(a, k.level(l)), 25) << a.name().toStdString() << " and " << k.level(l).name().toStdString();
            for (std::size_t j = 0; j < i; ++j) {
                const QColor b = k.categories[j];
                EXPECT_GE(distance(a, b), 20) << a.name().toStdString() << " and " << b.name().toStdString();
                for (const Sight &s : sights)
                    EXPECT_GE(distance(seenWithout(a, s.m), seenWithout(b, s.m)), 20)
                        << s.name << ": " << a.name().toStdString() << " and " << b.name().toStdString();
            }
        }
        // A ninth symptom takes the first colour again; QML reads them by name.
        EXPECT_EQ(k.category(8), k.categories[0]);
        EXPECT_EQ(k.byName().value("category3").value<QColor>(), k.categories[2]);
    }
}

// Low light has no glaring fill: a chosen option, a yellow button resting or pressed and an
// option not chosen are each a deep fill near the page's darkness under light text, none
// brighter than the text on it; a chosen option is still told apart from one not chosen and from
// a yellow button.
TEST(Palette, LowLightFillsDoNotGlare)
{
    const Colours &k = lowLightColours();
    const struct {
        const char *what;
        QColor fill;
        QColor text;
    } fills[] = {
        {"a chosen option", k.selected, k.selectedText},
        {"a yellow button", k.yellow, k.yellowText},
        {"a pressed yellow button", k.yellowPressed, k.yellowText},
        {"an option not chosen", k.deselected, k.text},
    };
    for (const auto &f : fills) {
        SCOPED_TRACE(f.what);
        EXPECT_LE(contrastRatio(f.fill, k.background), 3.0) << f.fill.name().toStdString() << " glares on the dark page";
        EXPECT_LT(contrastRatio(f.fill, k.background), contrastRatio(f.text, k.background)) << "a fill brighter than its text";
        EXPECT_GE(contrastRatio(f.text, f.fill), 4.5);
    }
    EXPECT_GE(contrastRatio(k.selectedText, k.selected), 7.0);
    EXPECT_GE(contrastRatio(k.yellowText, k.yellow), 7.0);
    EXPECT_GE(distance(k.selected, k.deselected), 12);
    EXPECT_GE(distance(k.selected, k.yellow), 12);
}
