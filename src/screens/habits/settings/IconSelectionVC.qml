import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The icon picker: a bar with the title and a close button, and every icon in a grid, tinted
// in the colour it was opened with, the habit's own on a tinted tile. Each reads by what it
// shows. Arrow keys move, starting on the current icon; Return picks, Escape closes.
Page {
    id: page
    objectName: "iconSelectionPage"

    required property IconSelectionVC controller
    readonly property color tint: page.controller.iconsColor.a > 0 ? page.controller.iconsColor : Material.accent
    readonly property int columns: Math.max(4, Math.min(8, Math.floor(Math.min(width, AppMetrics.maxContentWidth) / 72)))

    background: null
    Material.accent: tint
    // Set by the first key press, so the icon under the keyboard shows only to keyboard users.
    property bool keyboardUsed: false
    Component.onCompleted: {
        const current = page.controller.icons.indexOf(page.controller.currentIcon)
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
            icon.color: page.tint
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
        objectName: "iconGrid"
        readonly property real side: Math.floor(Math.min(page.width - 16, AppMetrics.maxContentWidth) / page.columns)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        width: side * page.columns
        cellWidth: side
        cellHeight: side
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.icons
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
            readonly property bool current: modelData === page.controller.currentIcon
            width: grid.cellWidth
            height: grid.cellHeight
            focusPolicy: Qt.NoFocus
            onClicked: page.controller.selectItem(index)
            // An entry of the list to a screen reader, as every ItemDelegate is; the habit's own
            // is the selected one.
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTrId("icon.name." + modelData)
            Accessible.selectable: true
            Accessible.selected: cell.current
            Accessible.onPressAction: page.controller.selectItem(index)
            contentItem: Item {
                KTIcon {
                    anchors.centerIn: parent
                    name: cell.modelData
                    color: page.tint
                    size: Math.min(40, cell.width * 0.55)
                }
            }
            background: Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 14
                color: cell.down ? Qt.rgba(0.5, 0.5, 0.55, 0.24)
                     : cell.hovered ? Qt.rgba(0.5, 0.5, 0.55, 0.12) : "transparent"
                border.width: grid.activeFocus && page.keyboardUsed && cell.GridView.isCurrentItem ? 2 : 0
                border.color: page.tint
                // The habit's icon sits on a tile of its tint.
                Rectangle {
                    objectName: "currentMark"
                    anchors.fill: parent
                    radius: parent.radius
                    visible: cell.current
                    color: Qt.rgba(page.tint.r, page.tint.g, page.tint.b, 0.2)
                }
            }
        }
    }
}
