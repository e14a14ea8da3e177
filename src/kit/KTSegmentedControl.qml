import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// Segments side by side in a capsule, the chosen one raised on a sliding thumb. Clicks, the
// arrow keys and a screen reader choose; `activated` reports the user's choices only.
FocusScope {
    id: control

    property var segments: []
    property int currentIndex: 0
    property color tintColor: Material.accent
    property string accessibleName
    signal activated(int index)

    implicitWidth: 280
    implicitHeight: 40
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName

    function choose(index) {
        if (index < 0 || index >= segments.length || index === currentIndex)
            return
        activated(index)
    }
    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: (NamedColors.dark, NamedColors.color("actionButtonColor"))
        border.width: control.activeFocus ? 2 : 0
        border.color: control.tintColor
    }
    Rectangle {
        id: thumb
        readonly property real segmentWidth: (control.width - 6) / Math.max(1, control.segments.length)
        x: 3 + control.currentIndex * segmentWidth
        y: 3
        width: segmentWidth
        height: control.height - 6
        radius: height / 2
        color: control.tintColor
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    Row {
        anchors.fill: parent
        anchors.margins: 3
        Repeater {
            model: control.segments
            AbstractButton {
                id: segment
                required property string modelData
                required property int index
                width: thumb.segmentWidth
                // The row goes first when the control is taken down.
                height: parent ? parent.height : 0
                focusPolicy: Qt.NoFocus
                // The button's own state is what screen readers get: checked is the chosen
                // segment, from the start, and a click never unchecks it by itself.
                checkable: true
                checked: index === control.currentIndex
                onClicked: {
                    control.choose(index)
                    checked = Qt.binding(() => segment.index === control.currentIndex)
                }
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selectable: true
                Accessible.selected: index === control.currentIndex
                Accessible.onPressAction: control.choose(index)
                contentItem: KTLabel {
                    text: segment.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: segment.index === control.currentIndex ? "white" : segment.Material.foreground
                    opacity: segment.index === control.currentIndex || segment.hovered ? 1 : 0.75
                }
                background: null
            }
        }
    }
}
