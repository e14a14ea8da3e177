import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// A small tappable card: an icon and a caption in the tint colour, and a chevron. It answers
// hover, press, the keyboard (Return, Space) and a screen reader's press.
KTShadowCard {
    id: card

    property string text
    property string icon
    property color tintColor: Material.accent
    property bool showsChevron: true
    signal clicked()

    implicitHeight: 56
    activeFocusOnTab: true
    cornerRadius: 12

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: card.clicked()
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()
    Keys.onSpacePressed: card.clicked()

    scale: tap.pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.Material.foreground
        opacity: hover.hovered ? 0.05 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    KTIcon {
        id: glyph
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: card.icon !== ""
        name: card.icon
        color: card.tintColor
        size: 22
    }
    KTLabel {
        anchors.verticalCenter: parent.verticalCenter
        x: glyph.visible ? glyph.x + glyph.width + 12 : 16
        width: card.width - x - (chevron.visible ? chevron.width + 20 : 16)
        text: card.text
        color: (NamedColors.dark, NamedColors.textColor(card.tintColor))
        font.pixelSize: 16
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    KTIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: card.showsChevron
        name: "action-next"
        color: card.tintColor
        size: 20
        opacity: 0.7
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        onTapped: card.clicked()
    }
    KTFocusRing {
        target: card
        visible: card.activeFocus
    }
}
