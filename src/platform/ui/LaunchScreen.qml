import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The first screen: the app's name on a calm background.
Page {
    objectName: "launchScreen"

    required property QtObject controller
    background: null

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 96
            height: 96
            radius: 28
            color: Material.accent

            // A progress ring, the app's motif.
            Rectangle {
                anchors.centerIn: parent
                width: 56
                height: 56
                radius: 28
                color: "transparent"
                border.color: "white"
                border.width: 7
            }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("app.name")
            font.pixelSize: 34
            font.weight: Font.Bold
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 280
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("launch.tagline")
            opacity: 0.7
            font.pixelSize: 17
        }
    }
}
