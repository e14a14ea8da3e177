import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The motivation tab's header: the age card (years, and seconds since the last birthday, with
// the life-is-short message; before a birth date, a shimmering cake that asks for it), the
// reasons' title with the add and reorder buttons, and the empty list's message.
Column {
    id: root

    required property MotivationTabHeader header
    property color tint: Material.accent
    readonly property color textTint: (NamedColors.dark, NamedColors.textColor(tint))

    spacing: 16

    // The cake shimmers without end while it asks for the birth date, and only then.
    Connections {
        target: root.header
        function onBirthDateChanged() {
            if (root.header.hasBirthDate)
                shimmer.stop()
            else
                shimmer.start()
        }
    }

    KTShadowCard {
        id: ageCard
        objectName: "ageCounterCard"
        width: root.width
        height: ageBody.implicitHeight + 40
        activeFocusOnTab: true
        scale: cardTap.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

        Accessible.role: Accessible.Button
        Accessible.name: root.header.hasBirthDate
                         ? qsTrId("accessibility.motivation.age", root.header.ageYears)
                               .arg(root.header.ageCounterSeconds)
                         : qsTrId("motivation.label.birthdate.hint")
        Accessible.focusable: true
        Accessible.onPressAction: root.header.onAgeCounterCardTapped()
        Keys.onReturnPressed: root.header.onAgeCounterCardTapped()
        Keys.onEnterPressed: root.header.onAgeCounterCardTapped()
        Keys.onSpacePressed: root.header.onAgeCounterCardTapped()

        Rectangle {
            anchors.fill: parent
            radius: ageCard.cornerRadius
            color: root.Material.foreground
            opacity: cardHover.hovered ? 0.05 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Column {
            id: ageBody
            x: 16
            y: 20
            width: root.width - 32
            spacing: 6

            Item {
                id: cake
                objectName: "birthdateImage"
                visible: !root.header.hasBirthDate
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                KTIcon {
                    anchors.fill: parent
                    name: "motivation-birthday"
                    color: root.tint
                    size: 72
                }
                KTShimmer {
                    id: shimmer
                    direction: KTShimmer.LeftToRight
                    duration: 1.4
                    repeatCount: Animation.Infinite
                    highlight: Qt.rgba(1, 1, 1, 0.55)
                    Component.onCompleted: if (!root.header.hasBirthDate) start()
                }
            }
            KTLabel {
                visible: !root.header.hasBirthDate
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("motivation.label.birthdate.hint")
                font.pixelSize: 15
                opacity: 0.8
            }

            KTLabel {
                visible: root.header.hasBirthDate
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("motivation.label.age")
                font.pixelSize: 13
                opacity: 0.65
                elide: Text.ElideRight
            }
            Row {
                visible: root.header.hasBirthDate
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                KTLabel {
                    id: yearsLabel
                    objectName: "ageCounterYears"
                    text: root.header.ageCounterYears
                    color: root.textTint
                    font.family: "DejaVu Sans"
                    font.pixelSize: 44
                    font.weight: Font.Bold
                }
                KTLabel {
                    anchors.baseline: yearsLabel.baseline
                    text: qsTrId("motivation.label.years", root.header.ageYears)
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    opacity: 0.8
                }
            }
            KTLabel {
                objectName: "ageCounterSeconds"
                visible: root.header.hasBirthDate
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.header.ageCounterSeconds
                font.family: "DejaVu Sans"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            KTLabel {
                visible: root.header.hasBirthDate
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("motivation.label.since.birthday")
                font.pixelSize: 13
                opacity: 0.65
                wrapMode: Text.WordWrap
            }
            Rectangle {
                visible: root.header.hasBirthDate
                width: parent.width
                height: 1
                color: root.Material.dividerColor
            }
            KTLabel {
                objectName: "lifeIsShortMessage"
                visible: root.header.hasBirthDate
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.header.lifeIsShortMessage
                font.pixelSize: 15
                font.italic: true
            }
        }

        HoverHandler {
            id: cardHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: cardTap
            onTapped: root.header.onAgeCounterCardTapped()
        }
        KTFocusRing {
            target: ageCard
            visible: ageCard.activeFocus
        }
    }

    Item {
        width: root.width
        height: 40
        KTLabel {
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 4
            text: qsTrId("motivation.title.reasons")
            font.pixelSize: 20
            font.weight: Font.Bold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            KTIconButton {
                objectName: "editButton"
                iconName: "reasons-reorder"
                iconColor: root.textTint
                accessibleName: qsTrId("accessibility.reasons.reorder")
                onClicked: root.header.onEditButtonPressed()
            }
            KTIconButton {
                objectName: "addButton"
                iconName: "action-add"
                iconColor: root.textTint
                accessibleName: qsTrId("accessibility.reason.add")
                onClicked: root.header.onAddButtonPressed()
            }
        }
    }

    // Where the list's rows go, the empty list explains itself; it is as tall as the
    // header says and folds away with the first reason.
    Item {
        objectName: "emptyArea"
        width: root.width
        height: root.header.emptyViewHeight
        visible: height > 0
        clip: true
        KTEmptyState {
            anchors.fill: parent
            imageName: "tab-motivation"
            imageOpacity: 0.35
            message: qsTrId("message.empty.state.reasons")
        }
    }
}
