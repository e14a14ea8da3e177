import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// A custom habit's icon and name: the pulsing target holds the icon and opens the icon
// picker; the name button opens the name dialog.
WizardStepPage {
    id: page
    objectName: "habitCreationStep1Page"

    required property HabitCreationStep1VC controller

    stepText: page.controller.stepText
    heading: qsTrId("title.habit.creation.step1.question")
    hint: qsTrId("label.habit.creation.step1.hint")
    actionTitle: qsTrId("button.next")
    onActionTriggered: page.controller.onNextButtonPressed()
    onBackRequested: page.controller.goBack()

    // The target: rings in the habit colour around the icon, pulsing until it is used.
    Item {
        id: target
        objectName: "targetImage"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 168
        Layout.preferredHeight: 168
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("accessibility.habit.icon.change")
        Accessible.onPressAction: page.controller.onTargetImageTapped()
        Keys.onReturnPressed: page.controller.onTargetImageTapped()
        Keys.onEnterPressed: page.controller.onTargetImageTapped()
        Keys.onSpacePressed: page.controller.onTargetImageTapped()

        Item {
            id: pulser
            anchors.centerIn: parent
            width: 140
            height: 140
            SequentialAnimation on scale {
                id: pulse
                running: page.controller.targetPulsing
                loops: Animation.Infinite
                NumberAnimation { to: 1.15; duration: 1200; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: 1200; easing.type: Easing.InOutQuad }
                onRunningChanged: if (!running) pulser.scale = 1
            }

            Item {
                anchors.fill: parent
                scale: hover.hovered ? 1.05 : 1
                Behavior on scale { NumberAnimation { duration: 150 } }

                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        anchors.centerIn: parent
                        width: 140 - index * 36
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: page.tint
                        opacity: 0.18 + index * 0.14
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 68
                    height: 68
                    radius: 34
                    color: page.tint
                    KTIcon {
                        anchors.centerIn: parent
                        name: page.controller.habitIcon
                        color: "white"
                        size: 38
                    }
                }
            }
        }
        // The keyboard focus ring.
        Rectangle {
            visible: target.activeFocus
            anchors.centerIn: parent
            width: 160
            height: 160
            radius: 80
            color: "transparent"
            border.width: 2
            border.color: page.tint
        }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: page.controller.onTargetImageTapped() }
    }
    KTLabel {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: qsTrId("label.habit.icon.tap")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        opacity: 0.6
    }
    KTButtonActionSecondary {
        objectName: "nameButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(page.columnWidth, 360)
        text: page.controller.nameButtonTitle
        actionIcon: "settings-name"
        tintColor: page.tint
        onClicked: page.controller.onNameButtonPressed()
        Accessible.name: qsTrId("accessibility.habit.name.change").arg(text)
    }
}
