import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A notification shown inside the app: slides down from the top, then away after a while
// or when tapped.
Pane {
    id: banner
    objectName: "notificationBanner"

    property string title
    property string body

    function show(newTitle, newBody) {
        title = newTitle
        body = newBody
        state = "shown"
        hideTimer.restart()
    }

    x: 12
    width: parent ? parent.width - 24 : 0
    y: -height - 12
    z: 100
    padding: 14
    Material.elevation: 8
    Material.background: Material.theme === Material.Dark ? "#2C2C2E" : "#FFFFFF"
    background: Rectangle {
        radius: 16
        color: banner.Material.background
        border.color: Qt.rgba(0, 0, 0, 0.08)
    }

    states: State {
        name: "shown"
        PropertyChanges { target: banner; y: 12 }
    }
    transitions: Transition {
        NumberAnimation { property: "y"; duration: 280; easing.type: Easing.OutCubic }
    }

    Timer {
        id: hideTimer
        interval: 5000
        onTriggered: banner.state = ""
    }

    TapHandler {
        onTapped: banner.state = ""
    }

    ColumnLayout {
        width: parent.width
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: banner.title
            font.weight: Font.DemiBold
            font.pixelSize: 15
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: banner.body
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            opacity: 0.8
        }
    }
}
