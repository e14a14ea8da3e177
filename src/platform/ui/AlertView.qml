import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell
import QtQuick.Layouts

// An alert (centred) or an action sheet (from the bottom): title, message, optional content
// view, and the actions; the cancel action stands apart in a sheet.
Popup {
    id: popup

    required property QtObject controller
    readonly property bool sheet: controller.actionSheet
    readonly property color tint: controller.tintColor.a > 0 ? controller.tintColor : Material.accent
    // Action titles in their readable shades.
    readonly property color tintText: (NamedColors.dark, NamedColors.textColor(tint))
    readonly property color destructiveText: (NamedColors.dark, NamedColors.color("destructiveColor"))

    parent: Overlay.overlay
    // An alert that must show above a cover over the window says how high it goes.
    z: controller.overlayLevel ?? 0
    modal: true
    Overlay.modal: DimLayer {}
    closePolicy: sheet ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
    // A sheet keeps a phone-like width on wide windows.
    width: sheet ? Math.min(parent.width - 16, AppMetrics.maxContentWidth) : Math.min(parent.width - 64, 300)
    x: Math.round((parent.width - width) / 2)
    y: sheet ? parent.height - height - 8 : Math.round((parent.height - height) / 2)
    padding: 0
    visible: true
    focus: true
    onClosed: if (controller) controller.dismiss()

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 180 }
        NumberAnimation { property: "y"; from: popup.sheet ? popup.parent.height : popup.y; duration: 240; easing.type: Easing.OutCubic }
    }

    background: Item {}

    // The index of the first action of a kind, or -1.
    function actionIndex(cancelAction) {
        const actions = popup.controller.actions
        for (let i = 0; i < actions.length; ++i)
            if (actions[i].isCancel === cancelAction)
                return i
        return -1
    }

    // What the alert is about, never markup: its title, else the styled title's text.
    readonly property string heading: controller.title !== "" ? controller.title : controller.plainTitle

    // Announced by its title (or message); Tab stays inside while it is open. An alert is read
    // out whole as it appears (title and message), as alert dialogs are; a sheet is a dialog.
    contentItem: ColumnLayout {
        spacing: 8
        // Holds the keyboard as the alert opens, so Escape and Return reach it before an
        // action is focused.
        focus: true
        Accessible.role: popup.sheet ? Accessible.Dialog : Accessible.AlertMessage
        Accessible.name: popup.heading !== "" ? popup.heading : popup.controller.message
        Accessible.description: popup.heading !== "" ? popup.controller.message : ""

        // Escape cancels an alert as its cancel button does (a sheet closes on its own).
        // Return confirms: the preferred action, else the first one that is not Cancel. A text
        // field answers Return itself, by the rule of its dialog.
        Keys.onEscapePressed: (event) => {
            const cancel = popup.actionIndex(true)
            event.accepted = !popup.sheet && cancel >= 0
            if (event.accepted)
                popup.controller.trigger(cancel)
        }
        Keys.onReturnPressed: (event) => confirm(event)
        Keys.onEnterPressed: (event) => confirm(event)
        function confirm(event) {
            if (popup.controller.contentKind === "textField")
                return
            const preferred = popup.controller.preferredActionIndex
            const index = preferred >= 0 ? preferred : popup.actionIndex(false)
            if (index < 0)
                return
            event.accepted = true
            popup.controller.trigger(index)
        }

        Pane {
            Layout.fillWidth: true
            padding: 0
            Material.elevation: 6
            background: Rectangle {
                radius: 14
                color: (NamedColors.dark, NamedColors.color("popupSurfaceColor"))
            }

            ColumnLayout {
                width: parent.width
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: text !== ""
                    text: popup.controller.attributedTitle !== "" ? popup.controller.attributedTitle
                                                                  : popup.controller.title
                    textFormat: popup.controller.attributedTitle !== "" ? Text.RichText : Text.PlainText
                    // What is shown (a sheet's date follows its wheels), without the markup.
                    Accessible.name: popup.controller.plainTitle
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: popup.sheet ? 15 : 17
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: popup.controller.message !== ""
                    text: popup.controller.message
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    active: popup.controller.contentViewSource.toString() !== ""
                    Component.onCompleted: if (active)
                        setSource(popup.controller.contentViewSource,
                                  { "model": popup.controller.contentObject })
                }
                Item { Layout.preferredHeight: 12 }

                Repeater {
                    model: popup.controller.actions
                    ColumnLayout {
                        required property QtObject modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        visible: !(popup.sheet && modelData.isCancel)
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: Qt.rgba(0.5, 0.5, 0.55, 0.25)
                        }
                        AlertActionButton {
                            objectName: "alertAction" + index
                            Layout.fillWidth: true
                            enabled: modelData.enabled
                            text: modelData.title
                            emphasized: index === popup.controller.preferredActionIndex
                            textColor: modelData.isDestructive ? popup.destructiveText : popup.tintText
                            onChosen: popup.controller.trigger(index)
                        }
                    }
                }
            }
        }

        // A sheet's cancel action stands alone below it.
        Repeater {
            model: popup.sheet ? popup.controller.actions : []
            Pane {
                required property QtObject modelData
                required property int index
                visible: modelData.isCancel
                Layout.fillWidth: true
                padding: 0
                Material.elevation: 6
                background: Rectangle {
                    radius: 14
                    color: (NamedColors.dark, NamedColors.color("popupSurfaceColor"))
                }
                AlertActionButton {
                    width: parent.width
                    text: modelData.title
                    emphasized: true
                    cornerRadius: 14
                    textColor: popup.tintText
                    onChosen: popup.controller.trigger(index)
                }
            }
        }
    }
}
