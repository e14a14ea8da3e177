import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One wheel of a picker: shows `titles`, starts on `selected`, and reports the rows the user
// turns it to, by dragging, with the mouse wheel (one row a notch), the arrow keys, Page
// Up/Down, Home/End, or by typing the start of a row ("2", "20", "2024"; "Ma" for March).
// Rows past `selectableCount` show disabled; a turn onto them comes back to the last one
// allowed, as it does when its owner keeps the old value.
Tumbler {
    id: wheel

    property var titles: []
    property int selected: 0
    property int fontSize: 20
    property string accessibleName
    // Rows from this one on lie past a limit: drawn disabled, and never chosen.
    property int selectableCount: titles.length
    signal chosen(int row)

    property bool ready: false
    property string typed: ""

    // A screen reader hears the row shown and turns the wheel a row at a time with the
    // increase and decrease actions. The control keeps a role of its own, so the wheel speaks
    // through the item below and its rows stay silent.
    Accessible.ignored: true

    Item {
        objectName: "wheelAccess"
        anchors.fill: parent
        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.accessibleName
        Accessible.description: wheel.currentIndex >= 0 && wheel.currentIndex < wheel.titles.length
                                ? String(wheel.titles[wheel.currentIndex]) : ""
        Accessible.onIncreaseAction: wheel.step(1)
        Accessible.onDecreaseAction: wheel.step(-1)
    }

    implicitHeight: 210
    visibleItemCount: 7
    wrap: false
    model: titles
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true

    // Jumps to the row at once; a wheel opening on its value does not scroll there.
    function showSelected() {
        positionViewAtIndex(selected, Tumbler.Center)
        currentIndex = selected
    }
    function choose(row) {
        row = Math.max(0, Math.min(Math.min(count, selectableCount) - 1, row))
        if (row !== selected)
            chosen(row)
        // Whatever the owner made of it, the wheel shows the owner's row.
        if (currentIndex !== selected)
            showSelected()
    }
    function step(rows) { choose(selected + rows) }
    // The row a typed text names: a number by its value ("7" finds "07"), else by the start
    // of its title.
    function findRow(text) {
        if (/^[0-9]+$/.test(text)) {
            const number = parseInt(text, 10)
            const exact = titles.findIndex(title => /^[0-9]+$/.test(String(title)) && parseInt(title, 10) === number)
            if (exact >= 0)
                return exact
        }
        return titles.findIndex(title => String(title).toLowerCase().startsWith(text))
    }

    onSelectedChanged: if (ready && !moving) showSelected()
    // A wheel that is resized by its layout may drift; it keeps showing its row.
    onHeightChanged: if (ready && !moving) showSelected()
    onCountChanged: if (ready && !moving) showSelected()
    Component.onCompleted: {
        showSelected()
        ready = true
    }
    // Only the user's turns report a choice.
    onMovingChanged: if (!moving && currentIndex !== selected) choose(currentIndex)

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Up: step(-1); break
        case Qt.Key_Down: step(1); break
        case Qt.Key_PageUp: step(-5); break
        case Qt.Key_PageDown: step(5); break
        case Qt.Key_Home: choose(0); break
        case Qt.Key_End: choose(count - 1); break
        default:
            if (event.text.length !== 1 || event.text.trim() === "" || event.modifiers & Qt.ControlModifier)
                return
            typing.restart()
            let row = findRow((typed + event.text).toLowerCase())
            if (row < 0) {
                // A fresh start: the key alone.
                typed = ""
                row = findRow(event.text.toLowerCase())
                if (row < 0)
                    return
            }
            typed += event.text
            choose(row)
        }
        event.accepted = true
    }
    Timer { id: typing; interval: 1000; onTriggered: wheel.typed = "" }

    // The mouse wheel turns one row a notch; a touchpad's small steps add up to a notch. It
    // sits above the wheel's list, which would otherwise scroll freely.
    Item {
        anchors.fill: parent
        z: 100
        WheelHandler {
            property real pending: 0
            target: null
            onWheel: (event) => {
                pending += event.angleDelta.y
                const rows = Math.trunc(pending / 120)
                if (rows !== 0) {
                    pending -= rows * 120
                    wheel.step(-rows)
                }
            }
        }
    }

    // The keyboard focus: an accent outline around the wheel's band.
    background: Rectangle {
        visible: wheel.visualFocus
        anchors.centerIn: parent
        width: parent.width
        height: 38
        radius: 9
        color: "transparent"
        border.width: 2
        border.color: wheel.Material.accent
    }

    delegate: Component {
        KTLabel {
            required property var modelData
            required property int index
            text: modelData
            Accessible.ignored: true
            font.pixelSize: wheel.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: (index < wheel.selectableCount ? 1.0 : 0.3)
                     * (1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2))
        }
    }
}
