#pragma once

// Screens at every window size: the sizes the diary is laid out for, and the checks a screen
// passes at each (every control on screen lies in the window, no two overlap, and in the narrow
// layouts each is big enough for a thumb, with room between, and no text too small to read).
// In the design (expanded) layout no control of the screen lies under the bottom menu's bar.
// With VAYLO_SCREENSHOT_DIR set, each check saves what the window shows there as
// <screen>-<width>x<height>-<theme>.png.
//
// The window tests run with QT_SCALE_FACTOR=2 (vaylo_add_window_sizes_test in tests/CMakeLists):
// a phone's 360 x 720 logical pixels are 720 x 1440 device pixels, as on the phone.

#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace vaylo::test {

struct WindowSize {
    int width;
    int height;
    const char *what;
    bool narrow() const { return width < 840; }
    QString label() const { return QStringLiteral("%1x%2").arg(width).arg(height); }
};

// A phone upright (the first target), a larger phone, a tablet upright and sideways, a desktop.
inline const WindowSize kWindowSizes[] = {
    {360, 720, "a phone upright"},
    {412, 915, "a large phone upright"},
    {800, 1280, "a tablet upright"},
    {1280, 800, "a tablet sideways"},
    {1920, 1080, "a desktop window"},
};

// The phone turned: a short window, laid out for its height too.
inline constexpr WindowSize kPhoneTurned{720, 360, "a phone turned"};

// The least sizes of the narrow layouts, logical pixels.
inline constexpr double kLeastControl = 48;
inline constexpr double kLeastGap = 8;
inline constexpr double kLeastChartText = 12;
inline constexpr double kLeastText = 14;
inline constexpr double kLeastBodyText = 16;

// A control a screen reader reaches, as it is told of it.
struct Control {
    QQuickItem *item = nullptr;
    QString name;        // accessible name
    QRectF box;          // accessible box in window coordinates, cut to what scrolling shows
    QRectF whole;        // the whole box, before cutting
};

// A text on screen, with the size it is drawn at in logical pixels.
struct ShownText {
    QQuickItem *item = nullptr;
    QString text;
    double pixelSize = 0;
    bool body = false;   // a paragraph (wrapped, more than a line's worth of words)
    bool chart = false;  // inside a chart (an ancestor with `chart: true`)
};

// Resizes the window (logical pixels) and lets the layout follow.
void resizeWindow(QQuickWindow &window, QSize size);
// Switches the theme ("Light" when false, "Low light" when true).
void setLowLight(bool on);

// The layer a person can reach now: the pop-up while one is open, the open narrow menu's drawer,
// else the whole window.
QQuickItem *reachableLayer(QQuickWindow &window);

// Every visible, enabled control under `root` that shows at least partly in the window.
std::vector<Control> controlsShown(QQuickWindow &window, QQuickItem *root);
std::vector<ShownText> textsShown(QQuickWindow &window, QQuickItem *root);

// Checks the screen as it stands at this size (gtest expectations), scrolling each vertical
// page through so that rows below the fold are checked too, and saves a screenshot named
// `screen`. Returns the number of controls checked.
int checkScreenAtSize(QQuickWindow &window, const QString &screen, const WindowSize &size, bool lowLight);

// Every size and theme: resize, check the screen (checkScreenAtSize) under `screen`'s name.
void checkScreenAtEverySize(QQuickWindow &window, const QString &screen);

// The phone turned, in both themes: check the screen (checkScreenAtSize) under `screen`'s name.
void checkScreenTurned(QQuickWindow &window, const QString &screen);

// Both of the above: every size and theme, then the phone turned.
void checkEverySizeAndTurned(QQuickWindow &window, const QString &screen);

} // namespace vaylo::test
