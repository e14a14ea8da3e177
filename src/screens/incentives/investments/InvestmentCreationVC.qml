import QtQuick
import QtQuick.Controls
import Brevant.Kit
import QtQuick.Layouts
import Brevant.Incentives

// An investment's name, and the time invested so far (it grows through the list's invest
// button).
IncentiveEditorPage {
    id: page
    objectName: "investmentCreationPage"

    required property InvestmentCreationVC controller

    editor: controller
    onSaveRequested: controller.onSavePressed()
    onCancelRequested: controller.onCancelPressed()

    KTLabel {
        Layout.fillWidth: true
        text: qsTrId("label.name")
        font.pixelSize: 13
        opacity: 0.65
    }
    IncentiveEditorPage.FieldButton {
        objectName: "nameButton"
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        caption: qsTrId("label.name")
        tint: page.tint
        text: page.controller.nameButtonTitle
        onClicked: page.controller.onNameButtonPressed()
    }
    KTLabel {
        Layout.fillWidth: true
        text: qsTrId("label.investment.invested").arg(page.controller.timeInvestedText)
        font.pixelSize: 13
        wrapMode: Text.WordWrap
        opacity: 0.65
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
