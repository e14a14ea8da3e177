import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The main action of a screen: a filled capsule in the tint colour, optionally glowing.
Button {
    id: button

    property color tintColor: Material.accent
    property bool shadowGlow: false

    implicitHeight: 52
    font.pixelSize: 17
    font.weight: Font.DemiBold
    flat: true

    contentItem: Label {
        text: button.text
        font: button.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: button.enabled ? 1 : 0.6
    }

    background: Item {
        // The glow: a soft copy of the capsule, lower and wider.
        Rectangle {
            visible: button.shadowGlow
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            radius: height / 2
            color: button.tintColor
            opacity: 0.35
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.down ? Qt.darker(button.tintColor, 1.1) : button.tintColor
            opacity: button.enabled ? 1 : 0.5
            Behavior on color { ColorAnimation { duration: 120 } }
        }
    }
}
