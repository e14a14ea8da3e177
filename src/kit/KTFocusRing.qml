import QtQuick
import QtQuick.Controls.Material

// The keyboard focus ring: an accent outline drawn just outside the focused item's shape.
Rectangle {
    id: ring

    required property Item target
    property real cornerRadius: target && target.cornerRadius !== undefined ? target.cornerRadius : 8

    parent: target ? target.parent : null
    x: target ? target.x - 3 : 0
    y: target ? target.y - 3 : 0
    width: target ? target.width + 6 : 0
    height: target ? target.height + 6 : 0
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Material.accent
    z: 10
}
