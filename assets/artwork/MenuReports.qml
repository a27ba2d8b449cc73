import QtQuick
import VayloDiary

MenuItemBase {
    label: "Reports"
    mark: Theme.rest
}
