import QtQuick
import QtQuick.Controls
import Brevant.Habits
import Brevant.Kit

// The habit list: the quote of the day, the habit cards, and the empty state without habits.
Page {
    id: page

    required property MainVC controller

    background: null

    ListView {
        id: list
        objectName: "habitList"
        anchors.fill: parent
        model: page.controller.model
        boundsBehavior: Flickable.DragOverBounds
        topMargin: 4
        bottomMargin: 16

        // Closing the card folds it away with a spring.
        header: Item {
            width: list.width
            height: page.controller.quoteCard.visible ? quoteCard.implicitHeight : 0
            clip: true
            Behavior on height { SpringAnimation { spring: 3.5; damping: 0.5; epsilon: 0.5 } }

            QuoteCardHeaderCell {
                id: quoteCard
                width: parent.width
                height: implicitHeight
                quote: page.controller.quoteCard.text
                author: page.controller.quoteCard.author
                onCloseRequested: page.controller.quoteCard.close()
            }
        }

        footer: Loader {
            width: list.width
            active: page.controller.raterCard.visible && !page.controller.empty
            sourceComponent: RaterCardView {
                habitIcon: page.controller.raterCard.habitIcon
                habitColor: page.controller.raterCard.habitColor
                moneyText: page.controller.raterCard.moneyText
                timeText: page.controller.raterCard.timeText
                secondAttempt: page.controller.raterCard.secondAttempt
                onRate: page.controller.raterCard.onRate()
                onLater: page.controller.raterCard.onLater()
                onDismissForever: page.controller.raterCard.onDismissForever()
            }
        }

        delegate: HabitCellDelegate {
            pulse: page.controller.pulseHint
            onTapped: page.controller.selectRow(index)
            onMenuRequested: {
                menu.row = index
                menu.popup()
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

    KTEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: page.controller.empty
        imageName: "empty-state-habits"
        imageOpacity: 0.75
    }

    Menu {
        id: menu
        property int row: -1
        MenuItem {
            text: qsTrId("action.habit.diary.entry")
            icon.source: "image://icons/action-diary-add"
            onTriggered: page.controller.openDiaryEntry(menu.row)
        }
        MenuItem {
            text: qsTrId("action.habit.share")
            icon.source: "image://icons/action-share"
            onTriggered: page.controller.shareHabit(menu.row)
        }
        MenuItem {
            text: qsTrId("action.habit.settings")
            icon.source: "image://icons/action-settings"
            onTriggered: page.controller.openHabitSettings(menu.row)
        }
    }
}
