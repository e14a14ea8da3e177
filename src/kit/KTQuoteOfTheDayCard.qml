import QtQuick
import Brevant.Kit
import Brevant.Shell

// The quote of the day's card: a diagonal raspberry gradient with rounded corners and a pink glow.
Item {
    id: card

    default property alias content: gradient.data

    // The glow under the card.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: -index * 2
            y: 4 + index * 2
            width: card.width + index * 4
            height: card.height
            radius: 16 + index * 2
            color: "#FF72A7"
            opacity: 0.09
        }
    }

    KTGradientView {
        id: gradient
        anchors.fill: parent
        radius: 16
        // Deep enough that white text on it reads (4.5:1).
        startColor: NamedColors.color("quoteGradientStartColor")
        endColor: NamedColors.color("quoteGradientEndColor")
        angle: 315
    }
}
