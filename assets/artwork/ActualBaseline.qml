import QtQuick
import VayloDiary

// The badge of the calculated baseline.
BadgeBase {
    accent: Theme.low
}
