import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What an empty list shows: an image and a message, centred, slightly offset upwards.
Item {
    id: state

    property string imageName
    property string message
    property real imageOpacity: 1
    property real verticalOffset: 0

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: state.verticalOffset
        width: parent.width - 72
        spacing: 8

        KTIcon {
            Layout.alignment: Qt.AlignHCenter
            visible: state.imageName !== ""
            name: state.imageName
            color: "#8E8E93"
            size: 96
            opacity: state.imageOpacity
        }
        Label {
            Layout.fillWidth: true
            visible: state.message !== ""
            text: state.message
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: "#8E8E93"
        }
    }
}
