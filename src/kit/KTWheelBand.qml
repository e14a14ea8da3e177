import QtQuick

// The band behind the chosen row of a picker's wheels.
Rectangle {
    anchors.centerIn: parent
    width: parent.width - 32
    height: 34
    radius: 8
    color: Qt.rgba(0.5, 0.5, 0.55, 0.14)
}
