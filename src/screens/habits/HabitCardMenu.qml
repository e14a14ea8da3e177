import QtQuick
import Brevant.Habits
import Brevant.Kit

// A habit card's menu: a diary entry, sharing, the habit's settings, for the card in `row`.
KTMenu {
    id: menu
    objectName: "habitMenu"

    required property MainVC controller
    property int row: -1
    // The card it opened for, lifted while the menu shows.
    property Item card: null

    onAboutToHide: if (card) card.lifted = false

    KTMenuItem {
        text: qsTrId("action.habit.diary.entry")
        icon.source: "image://icons/action-diary-add"
        onTriggered: menu.controller.openDiaryEntry(menu.row)
    }
    KTMenuItem {
        text: qsTrId("action.habit.share")
        icon.source: "image://icons/action-share"
        onTriggered: menu.controller.shareHabit(menu.row)
    }
    KTMenuItem {
        text: qsTrId("action.habit.settings")
        icon.source: "image://icons/action-settings"
        onTriggered: menu.controller.openHabitSettings(menu.row)
    }
}
