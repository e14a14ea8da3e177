import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// Tells the user that the saved data could not be opened; the file itself is left untouched.
Popup {
    id: dialog

    parent: Overlay.overlay
    modal: true
    Overlay.modal: DimLayer {}
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(parent.width - 48, 340)
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    padding: 24
    bottomPadding: 12

    // When a backup is kept on this computer: when it was made, and the offer to restore it.
    property string backupDate: ""
    signal restoreRequested()

    // Its own surface: the style draws none without OpenGL, and the list shows through.
    background: Rectangle {
        radius: 14
        color: (NamedColors.dark, NamedColors.color("popupSurfaceColor"))
        border.width: 1
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    // Widths come from the dialog alone, so the wrapped heights never feed back into them.
    // An alert: read out whole as it appears.
    contentItem: Item {
        Accessible.role: Accessible.AlertMessage
        Accessible.name: qsTrId("error.store.title")
        Accessible.description: qsTrId("error.store.description")
        implicitWidth: 240
        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: parent.width
            spacing: 12

            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTrId("error.store.title")
                font.pixelSize: 20
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
            }

            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTrId("error.store.description")
            }

            Label {
                width: parent.width
                visible: dialog.backupDate !== ""
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTrId("error.store.backup").arg(dialog.backupDate)
            }

            // Right-aligned, and one under the other where the window is too narrow for both.
            Flow {
                width: parent.width
                layoutDirection: Qt.RightToLeft
                spacing: 8

                Button {
                    id: okButton
                    width: Math.min(implicitWidth, parent.width)
                    text: qsTrId("button.ok")
                    flat: true
                    focus: true
                    onClicked: dialog.close()
                    Accessible.onPressAction: dialog.close()
                    Keys.onReturnPressed: dialog.close()
                    Keys.onEnterPressed: dialog.close()
                }

                Button {
                    visible: dialog.backupDate !== ""
                    width: Math.min(implicitWidth, parent.width)
                    text: qsTrId("error.store.restore")
                    flat: true
                    function restore() {
                        dialog.close()
                        dialog.restoreRequested()
                    }
                    onClicked: restore()
                    Accessible.onPressAction: restore()
                    Keys.onReturnPressed: restore()
                    Keys.onEnterPressed: restore()
                }
            }
        }
    }
}
