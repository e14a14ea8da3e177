import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The reorder-and-remove screen: its own bar with Done, and the records as one rounded list,
// always editable: the red button deletes, the handle drags a row to its new place.
// Keyboard: Up/Down move the focus, Alt+Up/Down move the row, Delete shows the row's Delete
// button and a second Delete (or Return) deletes it; Escape hides the button again.
Page {
    id: page
    objectName: "organizeItemsPage"

    required property OrganizeItemsVC controller
    readonly property color tint: page.controller.tintColor.a > 0 ? page.controller.tintColor
                                                                  : (NamedColors.dark, NamedColors.color("habitColor1"))
    readonly property var emptyImages: ["empty-state-habits", "settings-affirmation", "empty-state-rewards",
                                        "empty-state-investments"]

    background: null
    Material.accent: tint
    // Set by the first key press, so the row under the keyboard shows only to keyboard users.
    property bool keyboardUsed: false
    Component.onCompleted: list.forceActiveFocus()

    header: ToolBar {
        objectName: "navigationBar"
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52
        KTLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * (doneButton.width + 8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.controller.title
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        ToolButton {
            id: doneButton
            objectName: "btnDone"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("button.done")
            font.weight: Font.DemiBold
            Material.foreground: (NamedColors.dark, NamedColors.textColor(page.tint))
            onClicked: page.controller.onDoneButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("button.done")
            Accessible.onPressAction: page.controller.onDoneButtonPressed()
        }
    }

    KTEmptyState {
        objectName: "emptyStateImageView"
        anchors.fill: parent
        visible: page.controller.empty
        imageName: page.emptyImages[Math.max(0, page.controller.dataType)] || ""
        message: qsTrId("message.empty.state.organize")
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: list.height + 32
        boundsBehavior: Flickable.StopAtBounds
        visible: !page.controller.empty
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Rectangle {
            id: frame
            x: Math.round((flick.width - width) / 2)
            y: 16
            width: Math.min(flick.width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
            height: page.controller.tableHeight
            radius: 8
            clip: true
            color: (NamedColors.dark, NamedColors.color(page.controller.empty ? "cardLayerBelowColor" : "cardSurfaceColor"))
            Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

            AutomaticHeightTableView {
                id: list
                objectName: "organizeList"
                width: parent.width
                model: page.controller.names
                focus: true
                keyNavigationEnabled: true
                currentIndex: 0
                property int dropIndex: -1
                Accessible.role: Accessible.List
                Accessible.name: page.controller.title
                Keys.onPressed: (event) => {
                    page.keyboardUsed = true
                    if (currentIndex < 0)
                        return
                    const revealed = page.controller.revealedRow === currentIndex
                    if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace
                            || (revealed && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter))) {
                        page.controller.deleteItem(currentIndex)
                    } else if (revealed && event.key === Qt.Key_Escape) {
                        page.controller.revealDelete(-1)
                    } else if ((event.modifiers & Qt.AltModifier) && event.key === Qt.Key_Up && currentIndex > 0) {
                        page.controller.moveItem(currentIndex, currentIndex - 1)
                        currentIndex -= 1
                    } else if ((event.modifiers & Qt.AltModifier) && event.key === Qt.Key_Down && currentIndex < count - 1) {
                        page.controller.moveItem(currentIndex, currentIndex + 1)
                        currentIndex += 1
                    } else {
                        // Moving on hides a Delete button left showing; the list moves the focus.
                        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
                            page.controller.revealDelete(-1)
                        return
                    }
                    event.accepted = true
                }

                delegate: OrganizeItemDelegate {
                    required property string modelData
                    required property int index
                    width: list.width
                    height: page.controller.cellHeight
                    name: modelData
                    rowIndex: index
                    rowCount: list.count
                    current: page.keyboardUsed && list.activeFocus && list.currentIndex === index
                    last: index === list.count - 1
                    revealed: page.controller.revealedRow === index
                    onDeleteControlPressed: page.controller.onDeleteControlPressed(index)
                    onDeleteRequested: page.controller.deleteItem(index)
                    onDragMoved: (target) => list.dropIndex = target
                    onDropped: (target) => {
                        list.dropIndex = -1
                        if (target !== index) {
                            page.controller.moveItem(index, target)
                            list.currentIndex = target
                        }
                    }
                    onMoveUpRequested: if (index > 0) page.controller.moveItem(index, index - 1)
                }

                // Where the dragged row will land.
                Rectangle {
                    visible: list.dropIndex >= 0
                    y: list.dropIndex * page.controller.cellHeight
                    width: list.width
                    height: page.controller.cellHeight
                    z: 5
                    color: page.tint
                    opacity: 0.18
                }
            }
        }
    }
}
