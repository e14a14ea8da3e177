import QtQuick
import QtQuick.Controls
import Brevant.Shell

// A slim rounded progress bar in a habit's colour on the track colour; values past 1 show full.
ProgressBar {
    id: bar

    property color color
    // What a screen reader says the bar measures, and its value as the screen shows it
    // (a percentage from the engine's format); the bar's value is there as well.
    property string accessibleName
    property string valueText

    Accessible.role: Accessible.ProgressBar
    Accessible.name: accessibleName
    Accessible.description: valueText

    from: 0
    to: 1
    value: 0
    background: Rectangle {
        implicitHeight: 8
        radius: 4
        color: (NamedColors.dark, NamedColors.color("progressTrackColor"))
    }
    contentItem: Item {
        implicitHeight: 8
        Rectangle {
            width: parent.width * Math.max(0, Math.min(bar.value, 1))
            height: parent.height
            radius: 4
            color: bar.color
        }
    }
}
