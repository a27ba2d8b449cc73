import QtQuick
import VayloDiary

// Hours 12 to 23 over the afternoon block.
ActivityHoursBase {
    firstHour: 12
}
