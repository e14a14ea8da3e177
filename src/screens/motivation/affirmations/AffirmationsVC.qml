import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// A habit's affirmations, newest first, on one card at a readable width; the bar's buttons
// add one and switch the rows to editing (delete, up, down). Up and Down move the focus.
Page {
    id: page
    objectName: "affirmationsPage"

    required property AffirmationsVC controller
    readonly property color tint: page.controller.habitColor.a > 0 ? page.controller.habitColor
                                                                   : Material.accent
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    Material.accent: tint

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: Math.round((flick.width - page.columnWidth) / 2)
            y: 16
            width: page.columnWidth
            spacing: 10

            KTShadowCard {
                width: parent.width
                height: list.contentHeight + 8
                cornerRadius: 12

                ListView {
                    id: list
                    objectName: "affirmationList"
                    x: 0
                    y: 4
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    clip: true
                    model: page.controller.model
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    focus: true

                    delegate: AffirmationRowDelegate {
                        width: list.width
                        height: page.controller.cellHeight
                        editing: page.controller.editing
                        isFirst: index === 0
                        isLast: index === list.count - 1
                        tint: page.tint
                        focus: ListView.isCurrentItem
                        highlighted: list.activeFocus && ListView.isCurrentItem
                        onEdit: page.controller.selectRow(index)
                        onRemove: page.controller.deleteRow(index)
                        onMoveUp: { page.controller.moveRow(index, index - 1); list.currentIndex = index }
                        onMoveDown: { page.controller.moveRow(index, index + 1); list.currentIndex = index }
                    }

                    remove: Transition {
                        NumberAnimation { property: "opacity"; to: 0; duration: 250 }
                    }
                    displaced: Transition {
                        NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.OutCubic }
                    }
                    move: Transition {
                        NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.OutCubic }
                    }
                }
            }

            KTLabel {
                width: parent.width
                leftPadding: 8
                rightPadding: 8
                text: qsTrId("affirmations.hint.reorder")
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                opacity: 0.65
            }
        }
    }
}
