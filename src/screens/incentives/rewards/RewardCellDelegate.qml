import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// A reward's card: name and price, the bar of what the balance covers, the percentage, when
// it becomes affordable, and the purchase button. Clicking the card edits the reward (or
// offers to remove a bought one); a refused purchase shakes it.
Item {
    id: root

    required property RewardCell cell
    required property int index
    property real cardWidth: width
    signal selected(int row)

    readonly property color secondary: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
    implicitHeight: card.height

    // Shaken as a whole, so the card keeps its centring binding.
    Item {
        id: mover
        width: root.width
        height: card.height

        KTShadowCard {
            id: card
            objectName: "rewardCard"
            x: Math.round((root.width - root.cardWidth) / 2)
            width: root.cardWidth
            height: body.implicitHeight + 32
            cornerRadius: 14
            activeFocusOnTab: true
            scale: tap.pressed ? 0.98 : 1
            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

            Accessible.role: Accessible.Button
            Accessible.name: [root.cell.name, root.cell.price, root.cell.compleatedPercentage,
                              root.cell.purchaseState].join(", ")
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

            ColumnLayout {
                id: body
                x: 16
                y: 16
                width: card.width - 32
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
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
                        objectName: "price"
                        text: root.cell.price
                        font.pixelSize: 17
                        color: root.cell.affordable ? root.secondary : root.Material.foreground
                    }
                }
                KTProgressBar {
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    value: root.cell.progress
                    fillColor: root.cell.color
                    accessibleName: root.cell.name
                    valueText: root.cell.compleatedPercentage
                    Behavior on value { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    // On a narrow card the state goes under the percentage rather than being
                    // cut to a few letters beside the button.
                    GridLayout {
                        Layout.fillWidth: true
                        columnSpacing: 10
                        rowSpacing: 0
                        columns: percentLabel.implicitWidth + 10 + stateLabel.implicitWidth
                                 <= root.cardWidth - 32 - (purchase.visible ? purchase.implicitWidth + 10 : 0) ? 2 : 1
                        KTLabel {
                            id: percentLabel
                            objectName: "compleatedPercentage"
                            text: root.cell.compleatedPercentage
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: root.cell.affordable ? root.secondary : root.Material.foreground
                        }
                        KTLabel {
                            id: stateLabel
                            objectName: "purchaseState"
                            Layout.fillWidth: true
                            text: root.cell.purchaseState
                            font.pixelSize: 15
                            elide: Text.ElideRight
                            color: root.cell.affordable ? root.Material.foreground : root.secondary
                        }
                    }
                    Button {
                        id: purchase
                        objectName: "purchaseButton"
                        visible: !root.cell.purchased
                        implicitHeight: 32
                        leftPadding: 14
                        rightPadding: 14
                        text: qsTrId("button.purchase")
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        flat: true
                        onClicked: root.cell.onPurchaseButtonPressed()
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Accessible.role: Accessible.Button
                        Accessible.name: text + ", " + root.cell.name
                        Accessible.onPressAction: clicked()
                        contentItem: KTLabel {
                            text: purchase.text
                            font: purchase.font
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: NamedColors.fillUnderWhiteText(root.cell.color)
                            opacity: (root.cell.affordable ? 1 : 0.5) * (purchase.down ? 0.75 : purchase.hovered ? 0.9 : 1)
                            border.width: purchase.visualFocus ? 2 : 0
                            border.color: root.Material.foreground
                        }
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
