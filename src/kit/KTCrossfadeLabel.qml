import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A label whose text changes with a short cross-dissolve: the old text fades out as the new
// one fades in. Rich text keeps its own fonts.
Item {
    id: root

    property string text
    property int textFormat: Text.PlainText
    property color color: Material.foreground
    property int horizontalAlignment: Text.AlignHCenter
    property int duration: 200

    implicitWidth: Math.max(front.implicitWidth, back.implicitWidth)
    implicitHeight: showingFront ? front.implicitHeight : back.implicitHeight
    Behavior on implicitHeight { NumberAnimation { duration: root.duration } }

    // What a screen reader says: the plain text behind rich text.
    property string accessibleText: text
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleText

    property bool showingFront: true
    onTextChanged: {
        // The label not on show takes the new text and fades in over the other.
        if (showingFront)
            back.text = text
        else
            front.text = text
        showingFront = !showingFront
    }
    Component.onCompleted: front.text = text

    KTLabel {
        id: front
        Accessible.ignored: true
        width: root.width
        textFormat: root.textFormat
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        wrapMode: Text.WordWrap
        opacity: root.showingFront ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.duration } }
    }
    KTLabel {
        id: back
        Accessible.ignored: true
        width: root.width
        textFormat: root.textFormat
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        wrapMode: Text.WordWrap
        opacity: root.showingFront ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: root.duration } }
    }
}
