import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// A secondary action: a quiet capsule with an optional icon before its title.
Button {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // On the desktop Return presses the focused button, as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    property string actionIcon
    property color tintColor: Material.foreground

    // A title too long for one line (a long date in German at 280 px) takes a second line and
    // the pill grows with it, rather than running past its ends.
    implicitHeight: Math.max(48, contentItem.implicitHeight + topInset + bottomInset + 12)
    font.pixelSize: 17
    font.weight: Font.DemiBold
    flat: true

    // Icon and title centred; a title too wide for the capsule wraps once, then elides.
    contentItem: Item {
        id: content
        readonly property real iconSpace: icon.visible ? icon.width + 10 : 0
        implicitWidth: iconSpace + title.implicitWidth
        implicitHeight: Math.max(icon.height, title.height)

        KTIcon {
            id: icon
            anchors.right: title.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: button.actionIcon !== ""
            name: button.actionIcon
            color: (NamedColors.dark, NamedColors.textColor(button.tintColor))
            size: 20
        }
        KTLabel {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width - content.iconSpace)
            x: (content.width - content.iconSpace - width) / 2 + content.iconSpace
            text: button.text
            font: button.font
            color: (NamedColors.dark, NamedColors.textColor(button.tintColor))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: height / 2
        color: (NamedColors.dark, NamedColors.color("actionButtonColor"))
        opacity: button.down ? 0.7 : button.hovered ? 0.85 : 1
        border.width: button.visualFocus ? 2 : 0
        border.color: button.tintColor
    }
}
