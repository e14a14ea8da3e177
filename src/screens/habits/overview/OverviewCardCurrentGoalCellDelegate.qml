import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The current goal's card: the goal, the progress ring (it opens the affirmations), the time
// without the habit and the time left, the affirmations sliding by, and the goals card.
Column {
    id: root

    required property OverviewCardCurrentGoalCell cell
    readonly property real innerWidth: width - 32

    spacing: 12

    KTShadowCard {
        width: root.width
        height: body.implicitHeight + 40

        Column {
            id: body
            x: 16
            y: 20
            width: root.innerWidth
            spacing: 14

            Column {
                width: parent.width
                spacing: 2
                KTLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("title.section.current.goal")
                    font.pixelSize: 13
                    opacity: 0.65
                    elide: Text.ElideRight
                }
                KTLabel {
                    objectName: "currentGoalLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.cell.currentGoalLabel
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            KTProgressRing {
                id: ring
                objectName: "progressRing"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(170, parent.width * 0.6)
                height: width
                value: root.cell.progressRing
                text: root.cell.percentText
                color: root.cell.color
                lineWidth: 12
                accessibleName: qsTrId("accessibility.overview.ring")
                activeFocusOnTab: true
                scale: ringTap.pressed ? 0.97 : (ringHover.hovered ? 1.02 : 1)
                Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
                Accessible.focusable: true
                Accessible.onPressAction: root.cell.onProgressRingPressed()
                Keys.onReturnPressed: root.cell.onProgressRingPressed()
                Keys.onEnterPressed: root.cell.onProgressRingPressed()
                Keys.onSpacePressed: root.cell.onProgressRingPressed()
                HoverHandler {
                    id: ringHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    id: ringTap
                    onTapped: root.cell.onProgressRingPressed()
                }
                KTFocusRing {
                    target: ring
                    cornerRadius: ring.width / 2
                    visible: ring.activeFocus
                }
            }

            // Each counter drawn from its rich text and read from its plain one.
            Repeater {
                model: [
                    { caption: qsTrId("label.timertype.abstinence"), name: "abstinanceTimeCounter",
                      plain: "abstinanceTimeText" },
                    { caption: qsTrId("label.timertype.remaining"), name: "remainingTimeCounter",
                      plain: "remainingTimeText" }
                ]
                Column {
                    required property var modelData
                    width: parent.width
                    spacing: 0
                    KTLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.caption
                        font.pixelSize: 13
                        opacity: 0.65
                        elide: Text.ElideRight
                    }
                    KTCrossfadeLabel {
                        objectName: modelData.name
                        width: parent.width
                        text: root.cell[modelData.name]
                        accessibleText: modelData.caption + ", " + root.cell[modelData.plain]
                        textFormat: Text.RichText
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: root.Material.dividerColor
                visible: switcher.visible
            }

            Loader {
                id: switcher
                width: parent.width
                height: 48
                active: root.cell.textSwitcher !== null
                visible: active && root.cell.textSwitcher.centerText !== ""
                Accessible.role: Accessible.StaticText
                Accessible.name: visible ? qsTrId("overview.label.affirmations") + ": "
                                           + root.cell.textSwitcher.centerText : ""
                sourceComponent: TextSwitcherView {
                    model: root.cell.textSwitcher
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    textColor: (NamedColors.dark, NamedColors.textColor(root.cell.color))
                }
            }
        }
    }

    KTActionCard {
        objectName: "goalsCard"
        width: root.width
        text: qsTrId("overview.card.goals")
        icon: "overview-goals"
        tintColor: root.cell.color
        onClicked: root.cell.onActionButtonPressed()
    }
}
