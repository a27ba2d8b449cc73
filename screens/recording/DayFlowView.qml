import QtQuick
import VayloDiary

// The recording and editing screens: the day list, then one page of the chosen day at a time.
Item {
    id: root
    required property DayFlowScreen controller
    anchors.fill: parent

    Component { id: dayList; DayListView { controller: root.controller } }
    Component { id: activityPage; ActivityPageView { controller: root.controller; page: root.controller.activity } }
    Component { id: symptomsPage; SymptomsPageView { controller: root.controller; page: root.controller.symptoms } }
    Component { id: energyPage; EnergyPageView { controller: root.controller; page: root.controller.energy } }
    Component { id: commentsPage; CommentsPageView { controller: root.controller; box: root.controller.commentBox } }

    Loader {
        id: pageLoader
        objectName: "dayFlowPage"
        anchors.fill: parent
        sourceComponent: {
            switch (root.controller.page) {
            case "activity": return activityPage
            case "symptoms": return symptomsPage
            case "energy": return energyPage
            case "comments": return commentsPage
            default: return dayList
            }
        }
    }
}
