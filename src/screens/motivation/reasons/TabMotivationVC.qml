import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// A habit's motivation tab: the age card and the reasons' header above the numbered reasons,
// at a readable width. Arrow keys, Page Up/Down, Home and End scroll; Tab walks the cards.
Page {
    id: page
    objectName: "motivationPage"

    required property TabMotivationVC controller
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
    readonly property color tint: page.controller.habitColor.a > 0 ? page.controller.habitColor
                                                                   : Material.accent

    background: null
    focus: true

    function scrollBy(dy) {
        const top = list.originY - list.topMargin
        const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
        scroller.to = Math.max(top, Math.min(bottom, list.contentY + dy))
        scroller.restart()
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Down: scrollBy(48); break
        case Qt.Key_Up: scrollBy(-48); break
        case Qt.Key_PageDown: scrollBy(list.height * 0.9); break
        case Qt.Key_PageUp: scrollBy(-list.height * 0.9); break
        case Qt.Key_Home: scrollBy(-list.contentHeight - list.height); break
        case Qt.Key_End: scrollBy(list.contentHeight + list.height); break
        default: return
        }
        event.accepted = true
    }

    ListView {
        id: list
        objectName: "reasonList"
        anchors.fill: parent
        model: page.controller.model
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: false
        topMargin: 16
        bottomMargin: 24
        spacing: 10

        NumberAnimation {
            id: scroller
            target: list
            property: "contentY"
            duration: 180
            easing.type: Easing.OutCubic
        }

        header: Item {
            width: list.width
            height: headerView.implicitHeight + 10
            MotivationTabHeaderDelegate {
                id: headerView
                x: Math.round((parent.width - page.columnWidth) / 2)
                width: page.columnWidth
                header: page.controller.header
                tint: page.tint
            }
        }

        delegate: Item {
            id: slot
            required property int index
            required property var cell
            width: list.width
            height: reason.implicitHeight
            ReasonCellDelegate {
                id: reason
                x: Math.round((slot.width - page.columnWidth) / 2)
                width: page.columnWidth
                height: implicitHeight
                index: slot.index
                cell: slot.cell
                tint: page.tint
                onTapped: page.controller.selectRow(slot.index)
            }
        }

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 300 }
        }
        displaced: Transition {
            NumberAnimation { properties: "y"; duration: 300; easing.type: Easing.OutCubic }
        }
    }
}
