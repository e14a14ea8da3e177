import QtQuick
import Brevant.Kit

// One wheel of currency codes.
Item {
    id: view

    required property CurrencyPickerModel model

    implicitWidth: 220
    implicitHeight: 216

    KTWheelBand {}

    KTWheel {
        anchors.centerIn: parent
        width: 140
        fontSize: 22
        titles: view.model.codes
        accessibleName: qsTrId("accessibility.wheel.currency")
        selected: view.model.selectedRow
        onChosen: (row) => view.model.selectedRow = row
    }
}
