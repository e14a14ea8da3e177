import QtQuick
import QtQuick.Layouts

// An icon and a title side by side, centred on each other vertically.
RowLayout {
    id: label

    property string iconName
    property color iconColor: "transparent"
    property alias text: title.text
    property alias font: title.font
    property alias color: title.color

    KTIcon {
        Layout.alignment: Qt.AlignVCenter
        name: label.iconName
        color: label.iconColor
        size: 20
    }
    Text {
        id: title
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignVCenter
    }
}
