import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// An icon-only button: named for screen readers after what it does, with that name as its
// tooltip on hover, and working through the accessible press action.
ToolButton {
    id: button

    property string iconName
    property color iconColor: Material.foreground
    property int iconSize: 20
    // What the button does ("Close quote"): its accessible name and tooltip.
    required property string accessibleName
    property string toolTip: accessibleName

    implicitWidth: 36
    implicitHeight: 36
    padding: 6
    display: AbstractButton.IconOnly
    icon.source: iconName !== "" ? "image://icons/" + iconName : ""
    icon.color: iconColor
    icon.width: iconSize
    icon.height: iconSize

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: clicked()

    ToolTip.visible: toolTip !== "" && hovered
    ToolTip.delay: 600
    ToolTip.text: toolTip
}
