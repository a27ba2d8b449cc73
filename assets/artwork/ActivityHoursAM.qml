import QtQuick
import VayloDiary

// Hours 0 to 11 over the morning block.
ActivityHoursBase {
    firstHour: 0
}
