import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Habits

// How far an export or restore has come; a moving bar until the first figure arrives.
Item {
    id: content

    required property DataTransfer model

    implicitWidth: 260
    implicitHeight: bar.implicitHeight + percent.implicitHeight + 20

    ProgressBar {
        id: bar
        objectName: "transferProgress"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16; topMargin: 8 }
        from: 0
        to: 1
        value: Math.max(0, content.model.progress)
        indeterminate: content.model.progress < 0
        Accessible.role: Accessible.ProgressBar
        Accessible.name: content.model.status
        Behavior on value { NumberAnimation { duration: 150 } }
    }
    KTLabel {
        id: percent
        anchors { top: bar.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        visible: content.model.progress >= 0
        text: qsTrId("backup.progress.percent").arg(Math.round(Math.max(0, content.model.progress) * 100))
        opacity: 0.7
    }
}
