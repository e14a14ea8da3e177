import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The colour picker: a bar with the title and a close button, and the habit colours as round
// swatches, the habit's own ringed and ticked. Each reads by its colour's name. Arrow keys
// move, starting on the current colour; Return picks, Escape closes.
Page {
    id: page
    objectName: "colorSelectionPage"

    required property ColorSelectionVC controller
    readonly property int columns: Math.max(3, Math.min(6, Math.floor(Math.min(width, AppMetrics.maxContentWidth) / 96)))

    background: null
    property bool keyboardUsed: false
    Component.onCompleted: {
        const current = page.controller.colors.indexOf(page.controller.currentColor)
        if (current >= 0) {
            grid.currentIndex = current
            grid.positionViewAtIndex(current, GridView.Contain)
        }
        grid.forceActiveFocus()
    }

    header: ToolBar {
        objectName: "navBar"
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52
        KTLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * 64
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.controller.title
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        ToolButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            icon.source: "image://icons/action-close"
            icon.color: (NamedColors.dark, NamedColors.textColor(page.controller.tintColor))
            onClicked: page.controller.onCloseButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("button.close")
            Accessible.onPressAction: page.controller.onCloseButtonPressed()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTrId("button.close")
        }
    }

    GridView {
        id: grid
        objectName: "colorGrid"
        readonly property real side: Math.floor(Math.min(page.width - 16, AppMetrics.maxContentWidth) / page.columns)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 16
        width: side * page.columns
        cellWidth: side
        cellHeight: side
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.colors
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Keys.onPressed: (event) => { page.keyboardUsed = true; event.accepted = false }
        Keys.onReturnPressed: page.controller.selectItem(currentIndex)
        Keys.onEnterPressed: page.controller.selectItem(currentIndex)
        Accessible.role: Accessible.List
        Accessible.name: page.controller.title

        delegate: ItemDelegate {
            id: cell
            required property string modelData
            required property int index
            readonly property color swatch: (NamedColors.dark, NamedColors.color(modelData))
            readonly property bool current: modelData === page.controller.currentColor
            width: grid.cellWidth
            height: grid.cellHeight
            focusPolicy: Qt.NoFocus
            onClicked: page.controller.selectItem(index)
            // An entry of the list to a screen reader, as every ItemDelegate is; the habit's own
            // is the selected one.
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTrId("color.name." + modelData)
            Accessible.selectable: true
            Accessible.selected: cell.current
            Accessible.onPressAction: page.controller.selectItem(index)
            contentItem: Item {
                Rectangle {
                    id: dot
                    anchors.centerIn: parent
                    width: Math.min(56, cell.width * 0.6)
                    height: width
                    radius: width / 2
                    color: cell.swatch
                    scale: cell.down ? 0.92 : cell.hovered ? 1.06 : 1
                    Behavior on scale { NumberAnimation { duration: 120 } }
                }
                // The habit's colour: a ring in the text colour, which stands out from the page
                // in either look, and a tick that stands out from the swatch.
                Item {
                    objectName: "currentMark"
                    anchors.fill: parent
                    visible: cell.current
                    Rectangle {
                        anchors.centerIn: parent
                        width: dot.width + 12
                        height: width
                        radius: width / 2
                        scale: dot.scale
                        color: "transparent"
                        border.width: 3
                        border.color: page.Material.foreground
                    }
                    KTIcon {
                        anchors.centerIn: parent
                        name: "affirmations-done"
                        color: NamedColors.markOn(cell.swatch)
                        size: Math.round(dot.width * 0.5)
                    }
                }
            }
            background: Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 14
                color: cell.hovered ? Qt.rgba(0.5, 0.5, 0.55, 0.10) : "transparent"
                border.width: grid.activeFocus && page.keyboardUsed && cell.GridView.isCurrentItem ? 2 : 0
                border.color: cell.swatch
            }
        }
    }
}
