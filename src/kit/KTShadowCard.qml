import QtQuick
import Brevant.Kit
import Brevant.Shell

// A card on the surface colour with a soft shadow below it.
Item {
    id: card

    default property alias content: body.data
    property color surfaceColor: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
    property real cornerRadius: 16

    // The shadow: a little below the card, fading out over a few pixels at its sides and
    // more below it.
    SoftRoundedRect {
        x: -1
        y: 6
        width: card.width + 2
        height: card.height + 1
        radius: card.cornerRadius + 2
        feather: 6
        color: (NamedColors.dark, NamedColors.color("cardShadowColor"))
        opacity: 0.105
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.surfaceColor
    }
}
