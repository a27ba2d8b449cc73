#include "assets/Palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace vaylo {

namespace {

// fromRgb ignores the alpha bits and gives an opaque colour, so the tables can use plain six-digit
// values. A translucent colour has to go through fromRgba, as cover does.
QColor c(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

Colours makeLight()
{
    Colours k;
    k.background = c(0xFBF7EF);
    k.letterbox = c(0xE9E2D4);
    k.surface = c(0xFFFDF8);
    k.text = c(0x1F1B16);
    k.mutedText = c(0x4A443B);
    k.line = c(0xCFC6B6);
    k.frame = c(0x8A7F6C);
    k.yellow = c(0xF5C84C);
    k.yellowPressed = c(0xE0B238);
    k.yellowText = c(0x1F1B16);
    k.selected = c(0x2F5D50);
    k.selectedText = c(0xFFFFFF);
    k.deselected = c(0xEFE8DA);
    k.sleep = c(0x0A497B);
    k.rest = c(0x4EC7E5);
    k.low = c(0x80C341);
    k.medium = c(0xF7CC15);
    k.high = c(0xCE4550);
    k.notSet = c(0xE5E5E5);
    k.levelTextOnDark = c(0xFFFFFF);
    k.levelTextOnLight = c(0x1F1F1F);
    k.menuBar = c(0x2B2A28);
    k.menuText = c(0xFFFFFF);
    k.menuPressed = c(0x45433F);
    k.cover = QColor::fromRgba(0xF2FBF7EF);
    k.pieOutline = c(0xFFFFFF);
    k.symptomLines = {c(0x4EC7E5), c(0x80C341), c(0xF7CC15), c(0xCE4550), c(0x0A497B), c(0x53676C),
                      c(0x0804C3), c(0x30FF00), c(0xFF0000), c(0xFF9999), c(0xFF9F15), c(0x675466),
                      c(0x898D80), c(0x000000), c(0x0099FF), c(0x0099FF)};
    k.categories = {c(0x2266DD), c(0xEE4411), c(0x440077), c(0xAA7766), c(0x3311FF), c(0x770000),
                    c(0xAA6699), c(0x551133)};
    return k;
}

// A dark, warm page; the levels lighter, so that each stands out on it and from the others.
Colours makeLowLight()
{
    Colours k;
    k.dark = true;
    k.background = c(0x1E1A16);
    k.letterbox = c(0x141110);
    k.surface = c(0x2A241E);
    k.text = c(0xEDE3D3);
    k.mutedText = c(0xCDBFA9);
    k.line = c(0x4A4238);
    k.frame = c(0x8F846F);
    // The yellow buttons a deep amber under light text: the brightest thing on a dark screen
    // would otherwise be every button not chosen. Pressed, a little lighter.
    k.yellow = c(0x54431F);
    k.yellowPressed = c(0x6B5526);
    k.yellowText = c(0xEDE3D3);
    // A chosen option is told by a deep green fill under light text, not a light fill: on a dark
    // page in the evening, a pale block glares.
    k.selected = c(0x285044);
    k.selectedText = c(0xEDE3D3);
    k.deselected = c(0x342D25);
    k.sleep = c(0x8C96EA);
    k.rest = c(0x4DBFD8);
    k.low = c(0x8CC356);
    k.medium = c(0xE6BE3C);
    k.high = c(0xE8727C);
    k.notSet = c(0x4A443D);
    k.levelTextOnDark = c(0x1E1A16);
    k.levelTextOnLight = c(0x1E1A16);
    k.menuBar = c(0x0F0D0B);
    k.menuText = c(0xEDE3D3);
    k.menuPressed = c(0x2E2822);
    k.cover = QColor::fromRgba(0xF21E1A16);
    k.pieOutline = c(0x1E1A16);
    k.symptomLines = {c(0x4DBFD8), c(0x8CC356), c(0xE6BE3C), c(0xE8727C), c(0x8C96EA), c(0xA9BCC1),
                      c(0xB58CF0), c(0x5FE08A), c(0xFF8A5C), c(0xF4A6C8), c(0xF0A53A), c(0xC9A0C4),
                      c(0xBDB59A), c(0xEDE3D3), c(0x55B0FF), c(0xD9D36A)};
    // Muted for the evening: none brighter than the text, none a glaring fill.
    k.categories = {c(0x7755FF), c(0xCCAA66), c(0x337766), c(0xCC99CC), c(0x667722), c(0xEE77FF),
                    c(0x77BB99), c(0x9955AA)};
    return k;
}

// Null means that charts follow the theme. It owns nothing: PrintedColours points it at the static
// light set, which outlives every user.
const Colours *g_chartOverride = nullptr;

double channel(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

// None leaves the switch and gets notSet. There is no default case, so a compiler that checks enum
// switches can point out a new level not handled here.
QColor Colours::level(Level l) const
{
    switch (l) {
    case Level::Sleep: return sleep;
    case Level::Rest: return rest;
    case Level::Low: return low;
    case Level::Medium: return medium;
    case Level::High: return high;
    case Level::None: break;
    }
    return notSet;
}

QColor Colours::category(int position) const
{
    const int n = int(categories.size());
    return categories[std::size_t(((position % n) + n) % n)];
}

QColor Colours::levelLetter(Level l) const
{
    return l == Level::Sleep || l == Level::High ? levelTextOnDark : levelTextOnLight;
}

QVariantMap Colours::byName() const
{
    return {
        {QStringLiteral("background"), background}, {QStringLiteral("letterbox"), letterbox},
        {QStringLiteral("surface"), surface},       {QStringLiteral("text"), text},
        {QStringLiteral("mutedText"), mutedText},   {QStringLiteral("line"), line},
        {QStringLiteral("frame"), frame},           {QStringLiteral("yellow"), yellow},
        {QStringLiteral("yellowPressed"), yellowPressed}, {QStringLiteral("yellowText"), yellowText},
        {QStringLiteral("selected"), selected},     {QStringLiteral("selectedText"), selectedText},
        {QStringLiteral("deselected"), deselected}, {QStringLiteral("sleep"), sleep},
        {QStringLiteral("rest"), rest},             {QStringLiteral("low"), low},
        {QStringLiteral("medium"), medium},         {QStringLiteral("high"), high},
        {QStringLiteral("notSet"), notSet},         {QStringLiteral("menuBar"), menuBar},
        {QStringLiteral("menuText"), menuText},     {QStringLiteral("menuPressed"), menuPressed},
        {QStringLiteral("cover"), cover},
        {QStringLiteral("levelTextOnDark"), levelTextOnDark}, {QStringLiteral("levelTextOnLight"), levelTextOnLight},
        {QStringLiteral("category1"), categories[0]}, {QStringLiteral("category2"), categories[1]},
        {QStringLiteral("category3"), categories[2]}, {QStringLiteral("category4"), categories[3]},
        {QStringLiteral("category5"), categories[4]}, {QStringLiteral("category6"), categories[5]},
        {QStringLiteral("category7"), categories[6]}, {QStringLiteral("category8"), categories[7]},
    };
}

const Colours &lightColours()
{
    static const Colours k = makeLight();
    return k;
}

const Colours &lowLightColours()
{
    static const Colours k = makeLowLight();
    return k;
}

std::vector<ColourPair> textPairs(const Colours &k)
{
    // Body text 7:1; the letters in the grid's cells 4.5:1; the levels and lines of charts, which
    // are shapes, 3:1 against the page.
    std::vector<ColourPair> pairs = {
        {"text on the page", k.text, k.background, 7},
        {"text on a box", k.text, k.surface, 7},
        {"text on an option not chosen", k.text, k.deselected, 7},
        {"secondary text on the page", k.mutedText, k.background, 7},
        {"secondary text on a box", k.mutedText, k.surface, 7},
        {"text on a yellow button", k.yellowText, k.yellow, 7},
        {"text on a pressed yellow button", k.yellowText, k.yellowPressed, 4.5},
        {"text on a chosen option", k.selectedText, k.selected, 7},
        {"menu text on the menu bar", k.menuText, k.menuBar, 7},
        {"menu text on a pressed item", k.menuText, k.menuPressed, 7},
        {"axes on the page", k.frame, k.background, 3},
    };
    for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High})
        pairs.push_back({"a letter on its level", k.levelLetter(l), k.level(l), 4.5});
    // The light levels are the product's own colours, known on paper and on screen alike; on the
    // dark page each level and line must stand out.
    if (k.dark) {
        // These come on top of the letter pairs above: a level has to contrast with its letter and
        // also with the page around it.
        for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High})
            pairs.push_back({"a level on the page", k.level(l), k.background, 3});
        for (const QColor &line : k.symptomLines)
            pairs.push_back({"a symptom's line on the page", line, k.background, 3});
    }
    return pairs;
}

// The order of the arguments does not matter, as the lighter one always goes on top. Black and
// white give 1.05 / 0.05 = 21, two equal colours give 1. The added 0.05 also keeps black from
// dividing by zero.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Equal lightness counts as light.
bool desktopPrefersDark()
{
    // Qt 6.4 has no colour-scheme hint: the platform theme's palette tells it instead (a dark
    // desktop gives a dark window colour with light text).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;   // no desktop to ask (a tool without a window)
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightnessF() < p.color(QPalette::WindowText).lightnessF();
}

// setLowLight fills the map only when the choice changes, so the starting map has to be put in
// here.
ThemePalette::ThemePalette() : m_map(lightColours().byName()) {}

QFont themeFont(int size, int weight)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(size);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Tells whether a label fits on one line of the given width in the bold button font.
bool ThemePalette::fitsButton(const QString &text, double room)
{
    const QFontMetricsF metrics(themeFont(kButtonTextSize, QFont::Bold));
    // The shortcut multiplies the length by the font's widest character: 10 letters at 20 pixels
    // need at most 200, so a room of 200 is enough without measuring. It can only say yes; a
    // longer bound goes on to the real measurement. Other scripts skip it, since their glyphs may
    // come from a fallback font that maxWidth does not cover.
    const bool latin = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0x024f; });
    if (latin && text.size() * metrics.maxWidth() <= room)
        return true;
    // Every label of a screen is measured again each time the screen is entered: once is enough.
    static QHash<QString, double> widths;
    // The text alone is the key because size and weight are fixed above; a font that varied would
    // have to be part of it. The room is compared afterwards, so one stored width serves buttons
    // of different widths.
    auto found = widths.constFind(text);
    if (found == widths.cend()) {
        // Keeps the cache bounded for changing texts: at 512 entries it starts again from empty.
        // The insert below then sets the iterator anew, so none from before the clear is used.
        if (widths.size() >= 512)
            widths.clear();
        found = widths.insert(text, metrics.horizontalAdvance(text));
    }
    return *found <= room;
}

ThemePalette &ThemePalette::instance()
{
    static ThemePalette *palette = new ThemePalette;   // lives as long as the process
    return *palette;
}

ThemePalette *ThemePalette::create(QQmlEngine *, QJSEngine *)
{
    ThemePalette *p = &instance();
    // Without this the QML engine could take the object as its own and delete it, while instance()
    // goes on handing it out.
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

void ThemePalette::setLowLight(bool on)
{
    // Setting the same choice again neither rebuilds the map nor makes every binding evaluate
    // anew.
    if (on == m_lowLight)
        return;
    m_lowLight = on;
    // The map has to be new before changed() goes out, since directly connected handlers read it
    // during the emit.
    m_map = colours().byName();
    emit changed();
}

const Colours &chartColours()
{
    return g_chartOverride ? *g_chartOverride : ThemePalette::instance().colours();
}

// Charts use the light colours for as long as this object lives, whatever the theme. The earlier
// override is kept so that scopes can nest: an inner one puts back the light set, the outer one
// then puts back null. They must therefore end in the reverse order of their creation, as local
// variables do.
PrintedColours::PrintedColours() : m_before(g_chartOverride)
{
    g_chartOverride = &lightColours();
}

PrintedColours::~PrintedColours()
{
    g_chartOverride = m_before;
}

} // namespace vaylo
