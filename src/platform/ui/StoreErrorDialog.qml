import QtQuick
import QtQuick.Controls

// Tells the user that the saved data could not be opened; the file itself is left untouched.
Dialog {
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 320, 340)
    modal: true
    title: qsTrId("error.store.title")
    footer: DialogButtonBox {
        Button {
            text: qsTrId("button.ok")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    contentItem: Label {
        wrapMode: Text.WordWrap
        text: qsTrId("error.store.description")
    }
}
