import QtQuick

// An app icon by asset name, filled with one colour (or as drawn when no colour is given).
Image {
    property string name
    property color color: "transparent"
    property int size: 24

    width: size
    height: size
    sourceSize: Qt.size(size * Screen.devicePixelRatio, size * Screen.devicePixelRatio)
    source: name === "" ? ""
          : "image://icons/" + name + (color.a > 0 ? "/" + color.toString() : "")
    fillMode: Image.PreserveAspectFit
    smooth: true
    // Decoration: what an icon stands for is the name of the control or card it sits in.
    Accessible.ignored: true
}
