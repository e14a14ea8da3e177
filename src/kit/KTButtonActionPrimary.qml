import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Kit
import Brevant.Shell

// The main action of a screen: a filled capsule in the tint colour, optionally glowing.
Button {
    id: button

    property color tintColor: Material.accent
    property bool shadowGlow: false

    // A title too long for one line takes a second, and the capsule grows with it.
    implicitHeight: Math.max(52, contentItem.implicitHeight + topInset + bottomInset + 12)
    font.pixelSize: 17
    font.weight: Font.DemiBold
    flat: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // On the desktop Return presses the focused button, as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: KTLabel {
        text: button.text
        font: button.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        opacity: button.enabled ? 1 : 0.6
    }

    background: Item {
        // The glow: the capsule in the tint colour, soft and spreading below it.
        SoftRoundedRect {
            visible: button.shadowGlow
            x: -2.5
            y: 2.75
            width: button.width + 5
            height: button.height + 5.5
            radius: height / 2
            feather: 5
            color: button.tintColor
            opacity: 0.35
        }
        Rectangle {
            // The tint's shade under which the white title reads.
            readonly property color fill: NamedColors.fillUnderWhiteText(button.tintColor)
            anchors.fill: parent
            radius: height / 2
            color: button.down ? Qt.darker(fill, 1.1)
                 : button.hovered ? Qt.lighter(fill, 1.06) : fill
            opacity: button.enabled ? 1 : 0.5
            Behavior on color { ColorAnimation { duration: 120 } }
        }
        // The keyboard focus: an outline around the capsule.
        Rectangle {
            visible: button.visualFocus
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: button.tintColor
        }
    }
}
