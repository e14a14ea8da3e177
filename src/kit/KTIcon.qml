import QtQuick

// An app icon by asset name, filled with one colour (or as drawn when no colour is given).
Image {
    property string name
    property color color: "transparent"
    property int size: 24

    width: size
    height: size
    // In logical pixels: Qt asks the provider for the screen's device pixels itself, so the
    // SVG is drawn sharp at every scale. A size still being laid out asks for nothing.
    sourceSize: Qt.size(size, size)
    source: name === "" || size <= 0 ? ""
          : "image://icons/" + name + (color.a > 0 ? "/" + color.toString() : "")
    fillMode: Image.PreserveAspectFit
    smooth: true
    // Decoration: what an icon stands for is the name of the control or card it sits in.
    Accessible.ignored: true
}
