import QtQuick
import QtQuick.Controls

// Tells the user that the saved data could not be opened; the file itself is left untouched.
Dialog {
    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(parent.width - 48, 340)
    modal: true

    header: Label {
        topPadding: 24
        leftPadding: 24
        rightPadding: 24
        wrapMode: Text.WordWrap
        text: qsTrId("error.store.title")
        font.pixelSize: 20
        font.weight: Font.Medium
    }

    // A fixed natural width keeps the wrapped height from feeding back into the width.
    contentItem: Item {
        implicitWidth: 240
        implicitHeight: message.implicitHeight

        Label {
            id: message
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("error.store.description")
        }
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("button.ok")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
