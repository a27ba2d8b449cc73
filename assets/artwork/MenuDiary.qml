import QtQuick
import VayloDiary

MenuItemBase {
    label: "Diary"
    mark: Theme.low
}
