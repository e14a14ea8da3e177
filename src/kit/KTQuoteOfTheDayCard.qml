import QtQuick
import Brevant.Kit
import Brevant.Shell

// The quote of the day's card: a diagonal raspberry gradient with rounded corners and a pink glow.
Item {
    id: card

    default property alias content: gradient.data

    // The glow under the card.
    SoftRoundedRect {
        x: -3
        y: 5
        width: card.width + 6
        height: card.height + 2
        radius: 19
        feather: 6
        color: "#FF72A7"
        opacity: 0.31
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
