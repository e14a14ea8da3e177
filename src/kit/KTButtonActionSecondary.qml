import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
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

    implicitHeight: 48
    font.pixelSize: 17
    font.weight: Font.DemiBold
    flat: true

    contentItem: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        KTIcon {
            visible: button.actionIcon !== ""
            name: button.actionIcon
            color: (NamedColors.dark, NamedColors.textColor(button.tintColor))
            size: 20
        }
        Label {
            text: button.text
            font: button.font
            color: (NamedColors.dark, NamedColors.textColor(button.tintColor))
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        radius: height / 2
        color: (NamedColors.dark, NamedColors.color("actionButtonColor"))
        opacity: button.down ? 0.7 : button.hovered ? 0.85 : 1
        border.width: button.visualFocus ? 2 : 0
        border.color: button.tintColor
    }
}
