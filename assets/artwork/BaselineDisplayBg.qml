import QtQuick
import VayloDiary

// The badge of the estimated baseline.
BadgeBase {
    accent: Theme.rest
}
