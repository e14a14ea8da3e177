import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The personal-goal editor: Cancel and Save in the bar, the goal's moment in wheels, and how
// far it lies from now and from the start of the abstinence. Escape cancels, Return saves.
Page {
    id: page
    objectName: "goalCreationPage"

    required property GoalCreationVC controller
    readonly property color tint: page.controller.habitColor.a > 0 ? page.controller.habitColor : Material.accent
    readonly property color textTint: (NamedColors.dark, NamedColors.textColor(tint))
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    focus: true
    Material.accent: tint
    Component.onCompleted: wheels.forceActiveFocus()
    Keys.onEscapePressed: page.controller.onCancelButtonPressed()
    Keys.onReturnPressed: page.controller.onSaveButtonPressed()
    Keys.onEnterPressed: page.controller.onSaveButtonPressed()

    header: ToolBar {
        objectName: "navBar"
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52
        ToolButton {
            id: cancel
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("button.cancel")
            font.capitalization: Font.MixedCase
            Material.foreground: page.textTint
            onClicked: page.controller.onCancelButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onCancelButtonPressed()
        }
        KTLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(cancel.width, save.width) - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.controller.title
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ToolButton {
            id: save
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("button.save")
            font.capitalization: Font.MixedCase
            font.weight: Font.DemiBold
            Material.foreground: page.textTint
            onClicked: page.controller.onSaveButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onSaveButtonPressed()
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            x: Math.round((parent.width - width) / 2)
            y: 16
            width: page.columnWidth
            spacing: 20

            KTLabel {
                Layout.fillWidth: true
                text: qsTrId("label.goal.creation.hint")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15
                color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
            }
            DateWheels {
                id: wheels
                objectName: "datePicker"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(page.columnWidth, 340)
                model: page.controller.datePicker
            }
            GridLayout {
                Layout.fillWidth: true
                columns: page.columnWidth < 320 ? 1 : 2
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: [
                        { caption: qsTrId("label.goal.from.now"), rich: page.controller.labelTimeFromNow,
                          plain: page.controller.timeFromNowText, name: "labelTimeFromNow" },
                        { caption: qsTrId("label.goal.from.reset"), rich: page.controller.labelTimeFromReset,
                          plain: page.controller.timeFromResetText, name: "labelTimeFromReset" }
                    ]
                    KTShadowCard {
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        Layout.preferredHeight: texts.implicitHeight + 24
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.caption + ": " + modelData.plain
                        ColumnLayout {
                            id: texts
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 4
                            KTLabel {
                                Layout.fillWidth: true
                                text: modelData.caption
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                                color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                            }
                            KTLabel {
                                Layout.fillWidth: true
                                text: modelData.rich
                                textFormat: Text.RichText
                                Accessible.name: modelData.plain
                                wrapMode: Text.WordWrap
                                color: page.textTint
                            }
                        }
                    }
                }
            }
        }
    }
}
