import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Kit

// Hour and minute wheels over a TimeIntervalPicker, with a ":" between them.
Item {
    id: view

    required property TimeIntervalPicker model
    readonly property TimeIntervalPicker picker: model

    implicitWidth: 220
    implicitHeight: 220

    // The band behind the chosen row.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 32
        height: 34
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.55, 0.14)
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 24

        Repeater {
            model: view.picker.componentCount
            Tumbler {
                id: wheel
                required property int index
                Layout.preferredWidth: 80
                Layout.preferredHeight: 210
                visibleItemCount: 7
                wrap: false
                model: view.picker.rowCount(index)
                // Set after the model: a new model resets the wheel to its first row.
                Component.onCompleted: {
                    currentIndex = view.picker.selectedRow(index)
                    positionViewAtIndex(currentIndex, Tumbler.Center)
                }
                delegate: Label {
                    required property int index
                    text: view.picker.rowTitle(index)
                    font.pixelSize: 22
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
                }
                onMovingChanged: if (!moving) view.picker.selectRow(index, currentIndex)

                Connections {
                    target: view.picker
                    function onWheelsChanged() {
                        const rows = view.picker.rowCount(wheel.index)
                        if (wheel.count !== rows)
                            wheel.model = rows
                        wheel.currentIndex = view.picker.selectedRow(wheel.index)
                    }
                }
            }
        }
    }

    Label {
        visible: view.picker.componentCount === 2
        anchors.centerIn: parent
        text: ":"
        font.pixelSize: 20
        font.bold: true
    }
}
