import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The daily cost: money or time in the segments, the amount as a large button that opens
// its dialog or sheet, and, for money, the currency button that slides out from under it.
WizardStepPage {
    id: page
    objectName: "habitCreationStep2Page"

    required property HabitCreationStep2VC controller
    readonly property int duration: controller.currencyAnimationDuration

    stepText: page.controller.stepText
    heading: qsTrId("title.habit.creation.step2.question")
    hint: qsTrId("label.habit.creation.step2.hint")
    actionTitle: qsTrId("button.next")
    onActionTriggered: page.controller.onNextButtonPressed()
    onBackRequested: page.controller.goBack()

    KTSegmentedControl {
        objectName: "segmentedControll"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(page.columnWidth, 300)
        Layout.bottomMargin: 12
        segments: [qsTrId("segment.label.money"), qsTrId("segment.label.time")]
        currentIndex: page.controller.selectedSegment
        tintColor: page.tint
        accessibleName: qsTrId("accessibility.spending.type")
        onActivated: (index) => page.controller.onSementControllChange(index)
    }
    Button {
        id: spendings
        objectName: "buttonSpendings"
        z: 1
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(page.columnWidth, 360)
        implicitHeight: 72
        flat: true
        text: page.controller.spendingsTitle
        onClicked: page.controller.onButtonSpendingsPressed()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.role: Accessible.Button
        Accessible.name: (page.controller.selectedSegment === 0 ? qsTrId("title.alert.moneywasted")
                                                                : qsTrId("title.alert.timewasted")) + ": " + text
        Accessible.onPressAction: clicked()
        contentItem: KTLabel {
            text: spendings.text
            font.pixelSize: 30
            font.weight: Font.Bold
            color: page.tint
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
        }
        background: Rectangle {
            radius: 18
            color: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
            border.width: spendings.visualFocus ? 2 : 1
            border.color: spendings.visualFocus ? page.tint : Qt.rgba(0.5, 0.5, 0.55, 0.25)
            opacity: spendings.down ? 0.7 : 1
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: page.tint
                opacity: spendings.hovered ? 0.06 : 0
            }
        }
    }
    // The currency button hides behind the amount for time and slides out for money.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        implicitHeight: page.controller.currencyButtonHidden ? 0 : currency.height + 4
        Behavior on implicitHeight { NumberAnimation { duration: page.duration; easing.type: Easing.InOutCubic } }

        KTButtonActionSecondary {
            id: currency
            objectName: "buttonCurrency"
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.controller.currencyButtonTopConstraint
            width: Math.min(page.columnWidth, 220)
            implicitHeight: 40
            font.pixelSize: 15
            visible: opacity > 0
            opacity: page.controller.currencyButtonHidden ? 0 : 1
            enabled: !page.controller.currencyButtonHidden
            text: qsTrId("button.currency").arg(page.controller.currencyTitle)
            actionIcon: "settings-currency"
            tintColor: page.tint
            onClicked: page.controller.onChangeCurrencyButtonPressed()
            Behavior on y { NumberAnimation { duration: page.duration; easing.type: Easing.InOutCubic } }
            Behavior on opacity { NumberAnimation { duration: page.duration } }
        }
    }
}
