import QtQuick

// A list as tall as its rows: the surrounding layout grows and shrinks with them, and the
// list itself never scrolls.
ListView {
    implicitHeight: contentHeight
    height: contentHeight
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
}
