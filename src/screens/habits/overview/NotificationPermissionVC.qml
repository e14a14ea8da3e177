import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The one-time question whether the app may announce reached goals. Return allows, Escape
// declines.
Page {
    id: page
    objectName: "notificationPermissionPage"

    required property NotificationPermissionVC controller
    readonly property real columnWidth: Math.min(width - 2 * 24, 420)

    focus: true
    Keys.onReturnPressed: page.controller.onPositiveButtonPressed()
    Keys.onEnterPressed: page.controller.onPositiveButtonPressed()
    Keys.onEscapePressed: page.controller.onNegativeButtonPressed()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: content
            width: page.columnWidth
            x: Math.round((page.width - width) / 2)
            y: Math.max(24, (parent.height - implicitHeight) / 2)
            spacing: 20

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 112
                radius: 56
                color: Qt.rgba(page.Material.accent.r, page.Material.accent.g, page.Material.accent.b, 0.14)
                KTIcon {
                    id: bell
                    anchors.centerIn: parent
                    name: "notification-permission"
                    color: page.Material.accent
                    size: 56
                    SequentialAnimation on rotation {
                        loops: 2
                        PauseAnimation { duration: 400 }
                        NumberAnimation { to: 14; duration: 120; easing.type: Easing.OutQuad }
                        NumberAnimation { to: -12; duration: 200; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 0; duration: 160; easing.type: Easing.OutQuad }
                    }
                }
            }
            KTLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("notification.permission.title")
                font.pixelSize: 26
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            KTLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("notification.permission.message")
                font.pixelSize: 16
                wrapMode: Text.WordWrap
                opacity: 0.8
            }
            Item { width: 1; height: 8 }
            KTButtonActionPrimary {
                objectName: "allowButton"
                width: parent.width
                text: qsTrId("notification.permission.allow")
                shadowGlow: true
                focus: true
                onClicked: page.controller.onPositiveButtonPressed()
            }
            KTButtonActionSecondary {
                objectName: "notNowButton"
                width: parent.width
                text: qsTrId("notification.permission.later")
                onClicked: page.controller.onNegativeButtonPressed()
            }
        }
    }
}
