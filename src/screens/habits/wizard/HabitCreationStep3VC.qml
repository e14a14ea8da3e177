import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The moment of the last use: the habit's icon, the date and time as a button that opens the
// wheels, and Save, which closes the wizard and adds the habit to the list.
WizardStepPage {
    id: page
    objectName: "habitCreationStep3Page"

    required property HabitCreationStep3VC controller

    stepText: page.controller.stepText
    heading: qsTrId("title.habit.creation.step3.question")
    hint: qsTrId("label.habit.creation.step3.hint")
    actionTitle: qsTrId("button.save")
    onActionTriggered: page.controller.onSaveButtonPressed()
    onBackRequested: page.controller.goBack()

    Rectangle {
        objectName: "habitIconOverlay"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        Layout.bottomMargin: 8
        radius: 48
        color: Qt.rgba(page.tint.r, page.tint.g, page.tint.b, 0.14)
        KTIcon {
            anchors.centerIn: parent
            name: page.controller.habitIcon
            color: page.tint
            size: 52
        }
    }
    KTButtonActionSecondary {
        objectName: "buttonTimestamp"
        Layout.alignment: Qt.AlignHCenter
        // As wide as the column allows, up to a capsule's width; a long date (Portuguese,
        // German) wraps inside it instead of widening the column past the window.
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        text: page.controller.timestampTitle
        actionIcon: "calendar-chain"
        tintColor: page.tint
        onClicked: page.controller.onTimestampButtonPressed()
        Accessible.name: qsTrId("title.alert.lasttime.picker") + " " + text
    }
}
