import QtQuick
import QtQuick.Layouts
import VayloDiary

// The one-column page of the narrow layouts: a NarrowScrollPage whose body is a ColumnLayout of
// the page's children (use Layout.fillWidth for full-width rows).
NarrowScrollPage {
    id: page
    default property alias content: column.data
    readonly property alias column: column

    body: ColumnLayout {
        id: column
        spacing: Theme.space4
    }
}
