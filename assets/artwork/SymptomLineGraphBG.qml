import QtQuick
import VayloDiary

// The background the two line charts share.
ChartBackgroundBase {
    baseLine: 1200
}
