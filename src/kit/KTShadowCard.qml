import QtQuick
import Brevant.Shell

// A card on the surface colour with a soft shadow below it.
Item {
    id: card

    default property alias content: body.data
    property color surfaceColor: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
    property real cornerRadius: 16

    // The shadow: stacked translucent copies, widening and fading downwards.
    Repeater {
        model: 5
        Rectangle {
            required property int index
            x: -index
            y: 8 - 5 + index * 2
            width: card.width + index * 2
            height: card.height
            radius: card.cornerRadius + index
            color: (NamedColors.dark, NamedColors.color("cardShadowColor"))
            opacity: 0.022
        }
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.surfaceColor
    }
}
