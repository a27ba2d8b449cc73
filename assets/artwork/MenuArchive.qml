import QtQuick
import VayloDiary

MenuItemBase {
    label: "Archive"
    mark: Theme.sleep
}
