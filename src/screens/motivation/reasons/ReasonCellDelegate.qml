import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// One reason: its number in the habit's colour and its text, on a card. A click, Return or
// a right-click opens it in the editor.
KTShadowCard {
    id: row

    required property int index
    required property ReasonCell cell
    property color tint: Material.accent
    signal tapped()

    implicitHeight: Math.max(56, reasonLabel.y + reasonLabel.implicitHeight + 14)
    cornerRadius: 12
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("accessibility.reason.row").arg(cell.reasonNumber).arg(cell.reasonText)
    Accessible.focusable: true
    Accessible.onPressAction: row.tapped()
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()
    Keys.onSpacePressed: row.tapped()

    scale: tap.pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: row.cornerRadius
        color: row.Material.foreground
        opacity: hover.hovered ? 0.05 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    KTLabel {
        id: number
        objectName: "reasonNumber"
        x: 12
        y: 14
        width: 36
        horizontalAlignment: Text.AlignHCenter
        text: row.cell.reasonNumber
        color: (NamedColors.dark, NamedColors.textColor(row.tint))
        font.family: "DejaVu Sans"
        font.pixelSize: 20
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
    KTLabel {
        id: reasonLabel
        objectName: "reasonText"
        anchors.left: number.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: number.baseline
        text: row.cell.reasonText
        wrapMode: Text.Wrap
        font.pixelSize: 16
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        onTapped: row.tapped()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.tapped()
    }
    KTFocusRing {
        target: row
        visible: row.activeFocus
    }
}
