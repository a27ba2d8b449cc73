import QtQuick
import VayloDiary

MenuItemBase {
    label: "Edit Date"
    mark: Theme.high
}
