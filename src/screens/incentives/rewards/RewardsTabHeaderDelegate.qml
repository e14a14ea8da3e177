import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// The head of the incentives list: money or time, the balance card (it opens the balance
// screen) with the savings since the last relapse and since the start, the potential
// savings card, the list's title with its edit and add buttons, and the empty-list view.
Item {
    id: root

    required property RewardsTabHeader header
    property real cardWidth: width
    // The segment chosen but not yet applied (the list follows 0.2 s later).
    property int pendingSegment: -1
    readonly property color tintText: (NamedColors.dark, NamedColors.textColor(header.color))
    readonly property bool narrow: cardWidth < 400

    implicitHeight: column.implicitHeight + 16

    Connections {
        target: root.header
        function onSetupChanged() { root.pendingSegment = -1 }
    }

    ColumnLayout {
        id: column
        x: Math.round((root.width - root.cardWidth) / 2)
        y: 16
        width: root.cardWidth
        spacing: 14

        KTSegmentedControl {
            objectName: "segmentedControll"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width, 320)
            segments: [qsTrId("segment.label.money"), qsTrId("segment.label.time")]
            currentIndex: root.pendingSegment >= 0 ? root.pendingSegment : root.header.selectedSegment
            tintColor: root.header.color
            accessibleName: qsTrId("accessibility.spending.type")
            onActivated: (index) => {
                root.pendingSegment = index
                root.header.onSpendingTypeChange(index)
            }
        }

        KTShadowCard {
            id: savingsCard
            objectName: "savingsCard"
            Layout.fillWidth: true
            Layout.preferredHeight: balanceColumn.implicitHeight + 32
            activeFocusOnTab: true
            scale: balanceTap.pressed ? 0.98 : 1
            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
            Accessible.role: Accessible.Button
            Accessible.name: [qsTrId("label.current.balance"), root.header.currentBalanceText,
                              qsTrId("label.savings.since.reset"), root.header.savingsFromResetText,
                              qsTrId("label.savings.since.beginning"), root.header.savingsFromBeginingText].join(", ")
            Accessible.focusable: true
            Accessible.onPressAction: root.header.onViewBalancePressed()
            Keys.onReturnPressed: root.header.onViewBalancePressed()
            Keys.onEnterPressed: root.header.onViewBalancePressed()
            Keys.onSpacePressed: root.header.onViewBalancePressed()

            Rectangle {
                anchors.fill: parent
                radius: savingsCard.cornerRadius
                color: savingsCard.Material.foreground
                opacity: balanceHover.hovered ? 0.04 : 0
            }
            HoverHandler { id: balanceHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { id: balanceTap; onTapped: root.header.onViewBalancePressed() }
            KTFocusRing { target: savingsCard; visible: savingsCard.activeFocus }

            ColumnLayout {
                id: balanceColumn
                x: 16
                y: 16
                width: savingsCard.width - 32
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    KTLabel {
                        objectName: "viewCurrentBalanceLabel"
                        Layout.fillWidth: true
                        text: qsTrId("label.current.balance")
                        color: root.tintText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    KTIcon { name: "action-next"; color: root.tintText; size: 18; opacity: 0.8 }
                }
                KTLabel {
                    objectName: "currentBalance"
                    Layout.fillWidth: true
                    text: root.header.currentBalance
                    textFormat: root.header.figuresAttributed ? Text.RichText : Text.PlainText
                    Accessible.name: root.header.currentBalanceText
                    font.pixelSize: 28
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 4
                    implicitHeight: 1
                    color: root.Material.dividerColor
                }
                // Side by side, or one above the other on a narrow card. A positioner, not a
                // GridLayout: the layout overlapped its cells when the column count changed
                // as the tab got its first width.
                Grid {
                    id: figures
                    Layout.fillWidth: true
                    columns: root.narrow ? 1 : 2
                    columnSpacing: 16
                    rowSpacing: 10
                    readonly property real cellWidth: root.narrow ? width : (width - columnSpacing) / 2
                    Repeater {
                        model: [
                            { caption: qsTrId("label.savings.since.reset"), name: "savingsFromReset" },
                            { caption: qsTrId("label.savings.since.beginning"), name: "savingsFromBegining" }
                        ]
                        Column {
                            required property var modelData
                            width: figures.cellWidth
                            KTLabel {
                                objectName: modelData.name + "Caption"
                                width: parent.width
                                text: modelData.caption
                                font.pixelSize: 12
                                opacity: 0.65
                                wrapMode: Text.WordWrap
                            }
                            KTLabel {
                                objectName: modelData.name
                                width: parent.width
                                text: root.header[modelData.name]
                                textFormat: root.header.figuresAttributed ? Text.RichText : Text.PlainText
                                Accessible.name: root.header[modelData.name + "Text"]
                                font.pixelSize: 20
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }

        KTActionCard {
            objectName: "actionCardSavings"
            Layout.fillWidth: true
            text: qsTrId("label.potential.savings")
            icon: root.header.selectedSegment === 1 ? "screen-title-potential-savings-time"
                                                     : "screen-title-potential-savings-money"
            tintColor: root.header.color
            onClicked: root.header.onViewFutureSavingsPressed()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 4
            KTLabel {
                objectName: "sectionName"
                Layout.fillWidth: true
                text: root.header.sectionName
                font.pixelSize: 22
                font.weight: Font.Bold
                // A long title on a narrow window shrinks before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 13
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                objectName: "editButton"
                leftPadding: 6
                rightPadding: 6
                text: qsTrId("button.edit")
                font.pixelSize: 16
                font.capitalization: Font.MixedCase
                Material.foreground: root.tintText
                onClicked: root.header.onEditButtonPressed()
                Keys.onReturnPressed: clicked()
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
            KTIconButton {
                objectName: "addButton"
                iconName: "action-add"
                iconColor: root.tintText
                accessibleName: root.header.selectedSegment === 1 ? qsTrId("accessibility.investment.add")
                                                                  : qsTrId("accessibility.reward.add")
                onClicked: root.header.onAddButtonPressed()
                Keys.onReturnPressed: clicked()
            }
        }

        KTEmptyState {
            objectName: "emptyView"
            Layout.fillWidth: true
            Layout.preferredHeight: root.header.emptyViewHeight
            visible: root.header.emptyViewShown
            imageName: root.header.emptyViewImage
            message: root.header.emptyViewText
            imageOpacity: 0.8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.header.emptyViewText
        }
    }
}
