import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Kit

// Shows a TextInputDialog: title, message, one field, Cancel and OK (OK only while the
// dialog's rule accepts the text; Return is refused otherwise).
Dialog {
    id: dialog

    required property TextInputDialog model

    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round(parent.height * 0.28 - height / 2)
    width: Math.min(parent.width - 48, 320)
    modal: true
    closePolicy: Popup.NoAutoClose

    header: Label {
        topPadding: 22
        leftPadding: 22
        rightPadding: 22
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: dialog.model.title
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            Layout.fillWidth: true
            visible: dialog.model.message !== ""
            text: dialog.model.message
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        TextField {
            id: field
            objectName: "textInputField"
            Layout.fillWidth: true
            text: dialog.model.text
            inputMethodHints: dialog.model.decimalKeypad ? Qt.ImhFormattedNumbersOnly
                            : dialog.model.capitalization === TextInputDialog.None ? Qt.ImhNoAutoUppercase
                            : Qt.ImhNone
            onTextEdited: dialog.model.text = text
            Keys.onReturnPressed: (event) => { event.accepted = !dialog.model.returnPressed() }
            Keys.onEnterPressed: (event) => { event.accepted = !dialog.model.returnPressed() }
            Component.onCompleted: {
                forceActiveFocus()
                if (dialog.model.selectAllOnShow)
                    selectAll()
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            text: dialog.model.cancelButtonTitle
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: dialog.model.cancel()
        }
        Button {
            objectName: "okButton"
            text: dialog.model.okButtonTitle
            flat: true
            font.weight: Font.DemiBold
            enabled: dialog.model.okEnabled
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: dialog.model.ok()
        }
    }

    Connections {
        target: dialog.model
        function onFinished() { dialog.close() }
    }
}
