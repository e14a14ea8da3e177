import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit

// A reward's name and price; saving without a price shakes the price.
IncentiveEditorPage {
    id: page
    objectName: "rewardCreationPage"

    required property RewardCreationVC controller

    editor: controller
    onSaveRequested: controller.onSavePressed()
    onCancelRequested: controller.onCancelPressed()

    KTLabel {
        Layout.fillWidth: true
        text: qsTrId("label.reward.creation.name")
        font.pixelSize: 13
        opacity: 0.65
    }
    IncentiveEditorPage.FieldButton {
        objectName: "nameButton"
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        caption: qsTrId("label.reward.creation.name")
        tint: page.tint
        text: page.controller.nameButtonTitle
        onClicked: page.controller.onNameButtonPressed()
    }
    KTLabel {
        Layout.fillWidth: true
        text: qsTrId("label.reward.creation.price")
        font.pixelSize: 13
        opacity: 0.65
    }
    IncentiveEditorPage.FieldButton {
        id: priceButton
        objectName: "priceButton"
        Layout.fillWidth: true
        caption: qsTrId("label.reward.creation.price")
        tint: page.tint
        text: page.controller.priceButtonTitle
        onClicked: page.controller.onPriceButtonPressed()
        KTShake { id: shake; target: priceButton }
    }
    KTLabel {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTrId("label.reward.creation.hint")
        font.pixelSize: 13
        wrapMode: Text.WordWrap
        opacity: 0.65
    }

    Connections {
        target: page.controller
        function onShakeRequested(control) {
            if (control === "priceButton")
                shake.restart()
        }
    }
}
