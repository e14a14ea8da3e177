import QtQuick
import QtQuick.Controls

// One wheel of a picker: shows `titles`, starts on `selected`, and reports the rows the user
// turns it to.
Tumbler {
    id: wheel

    property var titles: []
    property int selected: 0
    property int fontSize: 20
    signal chosen(int row)

    property bool ready: false

    implicitHeight: 210
    visibleItemCount: 7
    wrap: false
    model: titles
    // Jumps to the row at once; a wheel opening on its value does not scroll there.
    function showSelected() {
        positionViewAtIndex(selected, Tumbler.Center)
        currentIndex = selected
    }

    onSelectedChanged: if (ready && !moving) showSelected()
    // A wheel that is resized by its layout may drift; it keeps showing its row.
    onHeightChanged: if (ready && !moving) showSelected()
    Component.onCompleted: {
        showSelected()
        ready = true
    }
    // Only the user's turns report a choice.
    onMovingChanged: if (!moving && currentIndex !== selected) chosen(currentIndex)

    delegate: Component {
        Label {
            required property var modelData
            required property int index
            text: modelData
            font.pixelSize: wheel.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
        }
    }
}
