import QtQuick
import QtQuick.Controls
import Brevant.Shell

// What an empty list shows: an image as wide as its column (aspect-fit) and a message below,
// centred, moved by the vertical offset. The column keeps 36 px from the sides and a readable
// width on wide windows; the image never grows taller than leaves room for the message.
Item {
    id: state

    property string imageName
    property string message
    property real imageOpacity: 1
    property real verticalOffset: 0

    readonly property real columnWidth: Math.max(0, Math.min(width, AppMetrics.maxContentWidth) - 72)

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: state.verticalOffset
        width: state.columnWidth
        spacing: 8

        KTIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: state.imageName !== ""
            name: state.imageName
            color: "#8E8E93"
            size: Math.max(0, Math.min(state.columnWidth,
                                       state.height - 72 - (label.visible ? label.implicitHeight + 8 : 0)))
            opacity: state.imageOpacity
        }
        KTLabel {
            id: label
            width: parent.width
            visible: state.message !== ""
            text: state.message
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
        }
    }
}
