#pragma once

#include <QImage>

namespace vaylo {

// Takes a picture of the whole screen as it is shown at that moment. The running app grabs its
// window; tests without a window hand in their own picture.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // A null image when nothing could be captured.
    virtual QImage capture() = 0;
};

} // namespace vaylo
