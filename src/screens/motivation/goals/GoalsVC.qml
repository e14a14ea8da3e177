import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The goal ladder: upcoming and completed goals in two segments, the current goal
// highlighted, and a picture when nothing is completed yet. Arrow keys move between rows.
Page {
    id: page
    objectName: "goalsPage"

    required property GoalsVC controller
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    Component.onCompleted: list.forceActiveFocus()

    KTSegmentedControl {
        id: segments
        objectName: "segmentedControll"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(page.columnWidth, 360)
        segments: [qsTrId("segment.goals.upcoming"), qsTrId("segment.goals.completed")]
        currentIndex: page.controller.segment
        tintColor: page.controller.habitColor
        accessibleName: qsTrId("title.goals")
        onActivated: (index) => page.controller.onSegmentChanged(index)
    }

    ListView {
        id: list
        objectName: "goalList"
        anchors.top: segments.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.columnWidth
        spacing: 4
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.rows
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Accessible.role: Accessible.List
        Accessible.name: page.controller.title

        delegate: GoalCellDelegate {
            id: delegate
            required property int index
            required property QtObject modelData
            width: ListView.view.width
            cell: modelData
            focus: ListView.isCurrentItem
            highlighted: index === page.controller.currentRow
            selectable: page.controller.segment === 0
            deletable: page.controller.canEditRow(index)
            onChosen: page.controller.didSelectRow(index)
            onDeleteRequested: page.controller.deleteRow(index)
            onMenuRequested: (atPointer) => {
                if (!selectable && !deletable)
                    return
                menu.row = index
                menu.deletable = deletable
                if (atPointer)
                    menu.popup()
                else
                    menu.popup(delegate, (delegate.width - menu.width) / 2, delegate.height - 8)
            }
        }
    }

    KTEmptyState {
        objectName: "emptyStateImage"
        anchors.top: segments.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !page.controller.emptyStateImageHidden && page.controller.segment === 1
        imageName: "goal-default"
        message: qsTrId("message.empty.state.goals")
        imageOpacity: 0.5
    }

    KTMenu {
        id: menu
        objectName: "goalMenu"
        property int row: -1
        property bool deletable: false

        KTMenuItem {
            text: qsTrId("button.set.current.goal")
            onTriggered: page.controller.didSelectRow(menu.row)
        }
        KTMenuItem {
            enabled: menu.deletable
            height: enabled ? implicitHeight : 0
            visible: enabled
            text: qsTrId("button.delete")
            onTriggered: page.controller.deleteRow(menu.row)
        }
    }
}
