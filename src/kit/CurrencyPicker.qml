import QtQuick
import QtQuick.Controls
import Brevant.Kit

// One wheel of currency codes.
Item {
    id: view

    required property CurrencyPickerModel model

    implicitWidth: 220
    implicitHeight: 216

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 32
        height: 34
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.55, 0.14)
    }

    Tumbler {
        id: wheel
        anchors.centerIn: parent
        width: 140
        height: 210
        visibleItemCount: 7
        wrap: false
        model: view.model.codes
        // The wheel starts on the model's row; only the user's turns write back.
        property bool ready: false
        Component.onCompleted: {
            currentIndex = view.model.selectedRow
            positionViewAtIndex(currentIndex, Tumbler.Center)
            ready = true
        }
        onCurrentIndexChanged: if (ready) view.model.selectedRow = currentIndex
        delegate: Label {
            required property string modelData
            required property int index
            text: modelData
            font.pixelSize: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
        }
    }
}
