import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The reason editor: Cancel, the title and Save in a bar tinted in the habit's colour, and
// the reason's text in a framed field. Return saves (Shift+Return starts a new line), Escape
// cancels; an empty text shakes the field.
Page {
    id: page
    objectName: "reasonCreationPage"

    required property ReasonCreationVC controller
    readonly property color tint: page.controller.tintColor.a > 0 ? page.controller.tintColor
                                                                  : Material.accent
    readonly property color textTint: (NamedColors.dark, NamedColors.textColor(tint))

    background: null
    Material.accent: tint
    Component.onCompleted: field.textArea.forceActiveFocus()
    // Escape asks before it throws typed text away; the Cancel button does not.
    Keys.onEscapePressed: page.controller.requestDismissal()

    Connections {
        target: page.controller
        function onShakeRequested() { shake.restart() }
    }

    header: ToolBar {
        objectName: "navBar"
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52
        ToolButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 8
            rightPadding: 8
            text: qsTrId("button.cancel")
            font.capitalization: Font.MixedCase
            font.pixelSize: 16
            Material.foreground: page.textTint
            onClicked: page.controller.onCancelPressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onCancelPressed()
        }
        // The title gives way first; the buttons keep their words.
        KTLabel {
            anchors.left: cancelButton.right
            anchors.right: saveButton.left
            anchors.verticalCenter: parent.verticalCenter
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
            id: saveButton
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 8
            rightPadding: 8
            text: qsTrId("button.save")
            font.capitalization: Font.MixedCase
            font.pixelSize: 16
            font.weight: Font.DemiBold
            Material.foreground: page.textTint
            onClicked: page.controller.onSavePressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onSavePressed()
        }
    }

    Item {
        id: column
        x: Math.round((page.width - width) / 2)
        y: 16
        width: Math.min(page.width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
        height: Math.min(220, page.height - 32)

        KTFrameTextView {
            id: field
            objectName: "reasonTextView"
            width: parent.width
            height: parent.height
            text: page.controller.reasonText
            placeholderText: qsTrId("reason.placeholder")
            textArea.font.pixelSize: 17
            accessibleName: qsTrId("reason.title")
            returnConfirms: true
            onConfirmed: page.controller.onSavePressed()
        }
        Connections {
            target: field.textArea
            function onTextChanged() { page.controller.reasonText = field.text }
        }
        KTShake {
            id: shake
            target: field
        }
    }
}
