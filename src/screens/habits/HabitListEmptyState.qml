import QtQuick
import Brevant.Kit
import Brevant.Shell

// The list without habits: the picture, and the way to the first one (the picture too leads
// there).
Item {
    signal create()

    KTEmptyState {
        objectName: "emptyState"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: createFirst.top
        anchors.bottomMargin: 16
        imageName: "empty-state-habits"
        imageOpacity: 0.75
        TapHandler { onTapped: create() }
    }
    KTButtonActionPrimary {
        id: createFirst
        objectName: "createFirstHabitButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 2 * AppMetrics.pageMargin - 16, 360)
        text: qsTrId("button.habit.create.first")
        tintColor: (NamedColors.dark, NamedColors.color("habitColor1"))
        shadowGlow: true
        onClicked: create()
    }
}
