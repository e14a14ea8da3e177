import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Shell

// The device owner's password dialog over the lock's cover: the reason, PAM's question, its
// messages, and the answer field. What is typed leaves the field as soon as it is sent.
Popup {
    id: popup
    objectName: "passwordDialog"

    required property QtObject dialog
    required property int level
    readonly property color tint: (NamedColors.dark, NamedColors.color("habitColor1"))
    readonly property color tintText: (NamedColors.dark, NamedColors.textColor(tint))

    parent: Overlay.overlay
    z: level
    modal: true
    Overlay.modal: DimLayer {}
    closePolicy: Popup.NoAutoClose
    width: parent ? Math.min(parent.width - 32, 340) : 340
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    focus: true
    visible: dialog.active

    onOpened: field.forceActiveFocus()
    onClosed: field.text = ""

    function send() {
        const text = field.text
        field.text = ""
        popup.dialog.submit(text)
    }

    Connections {
        target: popup.dialog
        function onQuestionChanged() {
            field.text = ""
            if (popup.opened)
                field.forceActiveFocus()
        }
    }

    background: Rectangle {
        radius: 14
        color: (NamedColors.dark, NamedColors.color("popupSurfaceColor"))
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("passlock.dialog.title")
        Accessible.description: popup.dialog.reason
        Keys.onEscapePressed: popup.dialog.cancel()

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTrId("passlock.dialog.title")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: popup.dialog.reason
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 13
        }
        Label {
            id: promptLabel
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: popup.dialog.prompt
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            opacity: 0.8
        }
        TextField {
            id: field
            objectName: "passwordField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            echoMode: popup.dialog.echo ? TextInput.Normal : TextInput.Password
            enabled: !popup.dialog.busy
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            selectByMouse: true
            Material.accent: popup.tint
            Keys.onReturnPressed: popup.send()
            Keys.onEnterPressed: popup.send()
            Keys.onEscapePressed: popup.dialog.cancel()
            Accessible.role: Accessible.EditableText
            Accessible.name: popup.dialog.prompt
            Accessible.passwordEdit: !popup.dialog.echo
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 2
            visible: text !== ""
            text: popup.dialog.busy ? qsTrId("passlock.dialog.checking") : popup.dialog.notice
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: popup.dialog.noticeIsError && !popup.dialog.busy
                   ? (NamedColors.dark, NamedColors.color("destructiveColor")) : popup.Material.foreground
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 12 }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Qt.rgba(0.5, 0.5, 0.55, 0.25)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            AlertActionButton {
                objectName: "passwordCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTrId("button.cancel")
                textColor: popup.tintText
                onChosen: popup.dialog.cancel()
            }
            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Qt.rgba(0.5, 0.5, 0.55, 0.25)
            }
            AlertActionButton {
                objectName: "passwordSubmit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: !popup.dialog.busy && field.text !== ""
                // A visible question (a code, a name) is answered; a hidden one unlocks.
                text: popup.dialog.echo ? qsTrId("passlock.dialog.answer") : qsTrId("passlock.button.unlock")
                emphasized: true
                textColor: popup.tintText
                onChosen: popup.send()
            }
        }
    }
}
