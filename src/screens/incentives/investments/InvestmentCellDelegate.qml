import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// An investment's card: its name, the time invested so far and the invest button. Clicking
// the card edits it; a refused investment shakes it.
Item {
    id: root

    required property InvestmentCell cell
    required property int index
    property real cardWidth: width
    signal selected(int row)

    implicitHeight: card.height

    // Shaken as a whole, so the card keeps its centring binding.
    Item {
        id: mover
        width: root.width
        height: card.height

        KTShadowCard {
            id: card
            objectName: "investmentCard"
            x: Math.round((root.width - root.cardWidth) / 2)
            width: root.cardWidth
            height: Math.max(72, body.implicitHeight + 28)
            cornerRadius: 14
            activeFocusOnTab: true
            scale: tap.pressed ? 0.98 : 1
            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

            Accessible.role: Accessible.Button
            Accessible.name: root.cell.name + ", " + root.cell.timeInvestedText
            Accessible.focusable: true
            Accessible.onPressAction: root.selected(root.index)
            Keys.onReturnPressed: root.selected(root.index)
            Keys.onEnterPressed: root.selected(root.index)
            Keys.onSpacePressed: root.selected(root.index)

            Rectangle {
                anchors.fill: parent
                radius: card.cornerRadius
                color: card.Material.foreground
                opacity: hover.hovered ? 0.04 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }
            }
            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            TapHandler { id: tap; onTapped: root.selected(root.index) }
            KTFocusRing { target: card; visible: card.activeFocus }

            // The button sits beside the name while it leaves the name most of the card, and
            // under it on a narrow card ("Investieren" at 280 px).
            GridLayout {
                id: body
                x: 16
                width: card.width - 32
                anchors.verticalCenter: parent.verticalCenter
                columnSpacing: 12
                rowSpacing: 8
                columns: invest.implicitWidth > width * 0.4 ? 1 : 2

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    KTLabel {
                        objectName: "name"
                        Layout.fillWidth: true
                        text: root.cell.name
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    KTLabel {
                        objectName: "timeInvestedLabel"
                        Layout.fillWidth: true
                        text: root.cell.timeInvestedLabel
                        textFormat: Text.RichText
                        Accessible.name: root.cell.timeInvestedText
                        wrapMode: Text.WordWrap
                    }
                }
                Button {
                    id: invest
                    objectName: "investButton"
                    Layout.alignment: body.columns === 1 ? Qt.AlignRight : Qt.AlignVCenter
                    implicitHeight: 32
                    leftPadding: 14
                    rightPadding: 14
                    text: qsTrId("button.invest")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    flat: true
                    onClicked: root.cell.onInvestButtonPressed()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Accessible.role: Accessible.Button
                    Accessible.name: text + ", " + root.cell.name
                    Accessible.onPressAction: clicked()
                    contentItem: KTLabel {
                        text: invest.text
                        font: invest.font
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: NamedColors.fillUnderWhiteText(root.cell.color)
                        opacity: invest.down ? 0.75 : invest.hovered ? 0.9 : 1
                        border.width: invest.visualFocus ? 2 : 0
                        border.color: root.Material.foreground
                    }
                }
            }
        }
    }

    KTShake { id: shake; target: mover }
    Connections {
        target: root.cell
        function onShakeRequested() { shake.restart() }
    }
}
