#pragma once

// The colours of every screen, in two themes: "Light" (a warm off-white page) and "Low light"
// (a dark, warm page for evenings and light-sensitive eyes). The views read them through the
// Theme singleton (ThemePalette underneath); the charts read chartColours(). A printed document
// is always light: it paints under a PrintedColours.

#include "analysis/ActivityLevel.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <utility>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace vaylo {

// The theme's type, sizes in design units, as Theme.qml hands them to the views.
inline constexpr char kFontFamily[] = "Quicksand";
// The small size: the least any text of a screen or chart is set in.
inline constexpr int kSmallTextSize = 40;
inline constexpr int kBodyTextSize = 44;
inline constexpr int kButtonTextSize = 48;
inline constexpr int kTitleTextSize = 64;
inline constexpr int kBigNumberTextSize = 88;     // a badge's figure
inline constexpr int kBadgeTitleTextSize = 36;    // a badge's title, under its figure
inline constexpr int kLogoTextSize = 80;

// The theme's type at a size (design units) and weight, as the views set it.
QFont themeFont(int size, int weight);

struct Colours {
    bool dark = false;      // a dark page: shapes on it are held to 3:1 too
    QColor background;      // the page
    QColor letterbox;       // around the design screen
    QColor surface;         // boxes and fields on the page
    QColor text;            // body text
    QColor mutedText;       // secondary text, chart scales and day numbers
    QColor line;            // grid lines, borders
    QColor frame;           // axes, outlines of controls
    QColor yellow;          // the yellow buttons, with yellowText on them
    QColor yellowPressed;
    QColor yellowText;
    QColor selected;        // a chosen option, with selectedText on it
    QColor selectedText;
    QColor deselected;
    QColor sleep, rest, low, medium, high, notSet;   // the activity levels
    QColor levelTextOnDark; // a letter on the sleep and high cells
    QColor levelTextOnLight;// a letter on the other cells
    QColor menuBar;
    QColor menuText;
    QColor menuPressed;
    QColor cover;           // the page, nearly opaque, over a screen behind a pop-up
    QColor pieOutline;      // between the wedges of a pie
    std::array<QColor, 16> symptomLines;   // the line of each symptom, by its position
    // The categorical colours of symptoms and energy domains (pies, legends, lines): told apart
    // by people with red-green colour blindness too, and never a level's colour nor "not set".
    // A ninth category takes the first colour again.
    std::array<QColor, 8> categories;

    QColor level(Level level) const;
    // The colour of the category at this position (0 first), as the charts and views use it.
    QColor category(int position) const;
    // The colour a cell's letter is set in on its level's colour.
    QColor levelLetter(Level level) const;
    // By name, as Theme.qml reads them ("background", "sleep", ...).
    QVariantMap byName() const;
};

const Colours &lightColours();
const Colours &lowLightColours();

// Text and the background it stands on, with the contrast it needs: the pairs of every screen.
struct ColourPair {
    const char *what;
    QColor foreground;
    QColor background;
    double minimum;
};
std::vector<ColourPair> textPairs(const Colours &colours);

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// Whether the desktop asks for dark colours: the platform's window colour darker than its text.
bool desktopPrefersDark();

// The theme in force, for QML (as Theme's source) and for C++.
class ThemePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool lowLight READ lowLight NOTIFY changed)
    Q_PROPERTY(QVariantMap colours READ colourMap NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int smallSize READ smallSize CONSTANT)
    Q_PROPERTY(int bodySize READ bodySize CONSTANT)
    Q_PROPERTY(int buttonSize READ buttonSize CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int bigNumberSize READ bigNumberSize CONSTANT)
    Q_PROPERTY(int badgeTitleSize READ badgeTitleSize CONSTANT)
    Q_PROPERTY(int logoSize READ logoSize CONSTANT)

public:
    static ThemePalette &instance();
    static ThemePalette *create(QQmlEngine *, QJSEngine *);

    bool lowLight() const { return m_lowLight; }
    void setLowLight(bool on);
    const Colours &colours() const { return m_lowLight ? lowLightColours() : lightColours(); }
    QVariantMap colourMap() const { return m_map; }
    static QString fontFamily() { return QString::fromLatin1(kFontFamily); }
    static int smallSize() { return kSmallTextSize; }
    static int bodySize() { return kBodyTextSize; }
    static int buttonSize() { return kButtonTextSize; }
    static int titleSize() { return kTitleTextSize; }
    static int bigNumberSize() { return kBigNumberTextSize; }
    static int badgeTitleSize() { return kBadgeTitleTextSize; }
    static int logoSize() { return kLogoTextSize; }
    // Whether a text set in the large buttons' type (bold, at the button size) fits on one line in
    // `room` design units. A short Latin text that fits even at the type's widest character is not
    // measured; a measured text is remembered.
    Q_INVOKABLE static bool fitsButton(const QString &text, double room);

signals:
    void changed();

private:
    ThemePalette();
    bool m_lowLight = false;
    QVariantMap m_map;
};

// The colours the charts draw with: the theme's, or the light ones while a PrintedColours lives.
const Colours &chartColours();

class PrintedColours {
public:
    PrintedColours();
    ~PrintedColours();
    PrintedColours(const PrintedColours &) = delete;
    PrintedColours &operator=(const PrintedColours &) = delete;

private:
    const Colours *m_before;
};

} // namespace vaylo
