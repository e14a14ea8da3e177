import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits

// A habit's settings: its table in the habit's colour.
Page {
    id: page
    objectName: "habitSettingsPage"

    required property HabitSettingsVC controller

    background: null
    Material.accent: page.controller.tintColor
    Component.onCompleted: table.forceActiveFocus()

    SettingsTableView {
        id: table
        objectName: "habitSettingsTable"
        anchors.fill: parent
        contents: page.controller.contents
        tint: page.controller.tintColor
        Accessible.name: page.controller.title
    }
}
