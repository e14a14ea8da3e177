import QtQuick
import Brevant.Shell

// A slim rounded progress bar in a habit's colour on the track colour; values past 1 show full.
// Plain rectangles rather than a ProgressBar control: the habit list draws one per card at
// launch, and the control costs far more to make for the same two shapes.
Rectangle {
    id: bar

    // The fill's colour.
    property color fillColor
    // What a screen reader says the bar measures, and its value as the screen shows it
    // (a percentage from the engine's format); the bar's value is there as well.
    property string accessibleName
    property string valueText
    property real value: 0
    // The range, under the names a screen reader's bridge reads.
    readonly property real minimumValue: 0
    readonly property real maximumValue: 1

    Accessible.role: Accessible.ProgressBar
    Accessible.name: accessibleName
    Accessible.description: valueText

    implicitHeight: 8
    radius: 4
    color: (NamedColors.dark, NamedColors.color("progressTrackColor"))

    Rectangle {
        width: parent.width * Math.max(0, Math.min(bar.value, 1))
        height: parent.height
        radius: 4
        color: bar.fillColor
    }
}
