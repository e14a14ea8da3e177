import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// The card under the habits that asks for a rating, showing what a habit has saved.
Item {
    id: card

    property string habitIcon
    property color habitColor
    property string moneyText
    property string timeText
    property bool secondAttempt: false
    signal rate()
    signal later()
    signal dismissForever()

    implicitHeight: body.implicitHeight + 48 + 24 + 8

    KTShadowCard {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 24
        cornerRadius: 20

        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 16

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 64
                height: 64
                radius: 32
                color: Qt.rgba(card.habitColor.r, card.habitColor.g, card.habitColor.b, 0.15)
                KTIcon {
                    anchors.centerIn: parent
                    name: card.habitIcon
                    color: card.habitColor
                    size: 36
                }
            }
            KTLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("rater.title")
                font.pixelSize: 22
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                visible: card.moneyText !== "" || card.timeText !== ""
                Repeater {
                    model: [
                        { caption: qsTrId("rater.label.money"), value: card.moneyText },
                        { caption: qsTrId("rater.label.time"), value: card.timeText }
                    ]
                    Rectangle {
                        id: tileBox
                        required property var modelData
                        visible: modelData.value !== ""
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        // Both tiles as tall as the taller one.
                        Layout.fillHeight: true
                        implicitHeight: tile.implicitHeight + 24
                        radius: 12
                        color: (NamedColors.dark, NamedColors.color("cardLayerBelowColor"))
                        // Inner padding; long texts shrink, then wrap, rather than touch the edges.
                        Column {
                            id: tile
                            anchors.centerIn: parent
                            width: parent.width - 24
                            spacing: 2
                            KTLabel {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tileBox.modelData.caption
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 10
                                // Still too wide at the smallest size: a second line, never over
                                // the tile's edge.
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                            }
                            KTLabel {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tileBox.modelData.value
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 11
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: (NamedColors.dark, NamedColors.textColor(card.habitColor))
                            }
                        }
                    }
                }
            }
            KTLabel {
                Layout.fillWidth: true
                visible: card.moneyText === "" && card.timeText === ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("rater.fallback")
                font.pixelSize: 15
                color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 4
                KTLabel {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("rater.cta.title")
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                KTLabel {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("rater.cta.subtitle")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                }
            }
            KTButtonActionPrimary {
                Layout.fillWidth: true
                text: qsTrId("rater.button.rate")
                tintColor: (NamedColors.dark, NamedColors.color("habitColor1"))
                shadowGlow: true
                onClicked: card.rate()
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: card.secondAttempt ? qsTrId("rater.button.dontAsk") : qsTrId("rater.button.notNow")
                font.pixelSize: 15
                font.capitalization: Font.MixedCase
                Material.foreground: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                onClicked: card.secondAttempt ? card.dismissForever() : card.later()
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
        }
    }
}
