import QtQuick
import VayloDiary

// The symptoms page's title; code sets titleDate and introPara.
DiaryPageTitleBase {
    property alias introPara: introPara.text
    IntroTextBase {
        id: introPara
        objectName: "introPara"
        width: parent.width
    }
}
