import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits

// The app's settings: one table in the app's own colour.
Page {
    id: page
    objectName: "settingsPage"

    required property SettingsVC controller

    background: null
    Material.accent: page.controller.tintColor
    Component.onCompleted: table.forceActiveFocus()

    SettingsTableView {
        id: table
        objectName: "settingsTable"
        anchors.fill: parent
        contents: page.controller.contents
        tint: page.controller.tintColor
        Accessible.name: page.controller.title
    }
}
