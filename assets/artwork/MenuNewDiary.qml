import QtQuick
import VayloDiary

MenuItemBase {
    label: "New Diary"
    mark: Theme.medium
}
