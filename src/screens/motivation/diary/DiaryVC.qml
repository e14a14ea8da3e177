import QtQuick
import QtQuick.Controls
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The diary list: entries newest first at a readable width, the empty state when there are
// none, and each row's menu (open, delete). Arrow keys move between rows.
Page {
    id: page
    objectName: "diaryPage"

    required property DiaryVC controller

    background: null
    Component.onCompleted: list.forceActiveFocus()

    ListView {
        id: list
        objectName: "diaryList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, AppMetrics.maxContentWidth + 2 * AppMetrics.pageMargin)
        model: page.controller.model
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Accessible.role: Accessible.List
        Accessible.name: page.controller.title

        delegate: DiaryEntryCellDelegate {
            id: delegate
            required property int index
            width: ListView.view.width
            focus: ListView.isCurrentItem
            onOpened: page.controller.didSelectRow(index)
            onDeleteRequested: page.controller.deleteRow(index)
            onMenuRequested: (atPointer) => {
                menu.row = index
                if (atPointer)
                    menu.popup()
                else
                    menu.popup(delegate, (delegate.width - menu.width) / 2, delegate.height - 8)
            }
        }

        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 250 }
        }
        displaced: Transition {
            NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    KTEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: page.controller.empty
        imageName: "empty-state-diary"
        message: qsTrId("message.empty.state.diary")
        imageOpacity: 0.75
        verticalOffset: 0
    }

    KTMenu {
        id: menu
        objectName: "diaryMenu"
        property int row: -1

        KTMenuItem {
            text: qsTrId("button.edit")
            onTriggered: page.controller.didSelectRow(menu.row)
        }
        KTMenuItem {
            text: qsTrId("button.delete")
            onTriggered: page.controller.deleteRow(menu.row)
        }
    }
}
