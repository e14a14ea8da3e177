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

    function titles(component) {
        const rows = []
        for (let row = 0; row < picker.rowCount(component); ++row)
            rows.push(picker.rowTitle(row))
        return rows
    }

    KTWheelBand {}

    RowLayout {
        anchors.centerIn: parent
        spacing: 24

        Repeater {
            model: view.picker.componentCount
            KTWheel {
                id: wheel
                required property int index
                Layout.preferredWidth: 80
                fontSize: 22
                titles: view.titles(index)
                // Hours then minutes; a single wheel counts minutes.
                accessibleName: index === 0 && view.picker.componentCount === 2
                                ? qsTrId("accessibility.wheel.hours") : qsTrId("accessibility.wheel.minutes")
                selected: view.picker.selectedRow(index)
                onChosen: (row) => view.picker.selectRow(index, row)

                Connections {
                    target: view.picker
                    // The wheel shows the picker's row, also after a turn of its own.
                    function onValueChanged() { wheel.selected = view.picker.selectedRow(wheel.index) }
                    function onWheelsChanged() {
                        const rows = view.titles(wheel.index)
                        if (wheel.count !== rows.length)
                            wheel.titles = rows
                        wheel.selected = view.picker.selectedRow(wheel.index)
                    }
                }
            }
        }
    }

    KTLabel {
        visible: view.picker.componentCount === 2
        anchors.centerIn: parent
        text: ":"
        font.pixelSize: 20
        font.bold: true
    }
}
