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
    // What the wheel sets ("Hours"); a screen reader hears the row shown and turns the wheel
    // a row at a time with the increase and decrease actions. The control keeps a role of its
    // own, so the wheel speaks through the item below and its rows stay silent.
    property string accessibleName

    Accessible.ignored: true

    Item {
        objectName: "wheelAccess"
        anchors.fill: parent
        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.accessibleName
        Accessible.description: wheel.currentIndex >= 0 && wheel.currentIndex < wheel.titles.length
                                ? String(wheel.titles[wheel.currentIndex]) : ""
        Accessible.onIncreaseAction: wheel.turnBy(1)
        Accessible.onDecreaseAction: wheel.turnBy(-1)
    }

    function turnBy(rows) {
        const row = Math.max(0, Math.min(count - 1, currentIndex + rows))
        if (row === currentIndex)
            return
        positionViewAtIndex(row, Tumbler.Center)
        currentIndex = row
        chosen(row)
    }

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
            Accessible.ignored: true
            font.pixelSize: wheel.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
        }
    }
}
