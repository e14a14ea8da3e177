import QtQuick
import QtQuick.Controls

// A multi-line text field in a rounded frame.
ScrollView {
    id: view

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias textArea: area
    property string accessibleName

    implicitHeight: 120
    background: Rectangle {
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0.5, 0.5, 0.55, 0.35)
    }

    TextArea {
        id: area
        padding: 8
        wrapMode: TextEdit.Wrap
        background: null
        // Named by its placeholder unless the screen names it.
        Accessible.role: Accessible.EditableText
        Accessible.name: view.accessibleName !== "" ? view.accessibleName : placeholderText
        Accessible.multiLine: true
    }
}
