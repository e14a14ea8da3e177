import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One action of an alert or an action sheet: a full-width row that screen readers read as a
// button (Qt's list delegates put their own list-item role back). Click, Return, Enter or
// Space chooses it; a dimmed one is out of reach.
AbstractButton {
    id: action

    property color textColor
    property bool emphasized: false
    property real cornerRadius: 0
    signal chosen()

    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    onClicked: chosen()
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()
    Accessible.name: text
    Accessible.onPressAction: if (enabled) chosen()

    background: Rectangle {
        radius: action.cornerRadius
        color: action.Material.foreground
        opacity: !action.enabled ? 0
               : action.down ? 0.12
               : action.visualFocus ? 0.10
               : action.hovered ? 0.05 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    contentItem: Label {
        text: action.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Whole words; one too long for a narrow row gets smaller rather than broken.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.pixelSize: 17
        font.weight: action.emphasized ? Font.DemiBold : Font.Normal
        color: action.textColor
        opacity: action.enabled ? 1 : 0.4
        Accessible.ignored: true
    }
}
