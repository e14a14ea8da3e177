import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Kit

// Day, month and year wheels (in the locale's order), and hour and minute for a moment.
Item {
    id: view

    required property DateWheelPicker model

    implicitWidth: 300
    implicitHeight: 216

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 32
        height: 34
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.55, 0.14)
    }

    component Wheel: Tumbler {
        id: wheel
        property var titles
        property int selected
        signal chosen(int row)
        property bool ready: false
        Layout.preferredHeight: 210
        visibleItemCount: 7
        wrap: false
        model: titles
        Component.onCompleted: {
            currentIndex = selected
            positionViewAtIndex(currentIndex, Tumbler.Center)
            ready = true
        }
        onCurrentIndexChanged: if (ready && currentIndex !== selected) chosen(currentIndex)
        delegate: Component {
            Label {
                required property var modelData
                required property int index
                text: modelData
                font.pixelSize: 19
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
            }
        }
    }

    function range(first, count, pad) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push(pad ? String(first + i).padStart(2, "0") : String(first + i))
        return rows
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 4

        Wheel {
            visible: !view.model.monthFirst
            Layout.preferredWidth: 44
            titles: view.range(1, view.model.dayCount, false)
            selected: view.model.day - 1
            onChosen: (row) => view.model.setDay(row + 1)
        }
        Wheel {
            Layout.preferredWidth: view.model.withTime ? 56 : 120
            titles: view.model.withTime ? view.model.monthNames.map(name => name.substring(0, 3))
                                        : view.model.monthNames
            selected: view.model.month - 1
            onChosen: (row) => view.model.setMonth(row + 1)
        }
        Wheel {
            visible: view.model.monthFirst
            Layout.preferredWidth: 44
            titles: view.range(1, view.model.dayCount, false)
            selected: view.model.day - 1
            onChosen: (row) => view.model.setDay(row + 1)
        }
        Wheel {
            Layout.preferredWidth: 64
            titles: view.range(view.model.firstYear, view.model.yearCount, false)
            selected: view.model.year - view.model.firstYear
            onChosen: (row) => view.model.setYear(view.model.firstYear + row)
        }
        Wheel {
            visible: view.model.withTime
            Layout.preferredWidth: 40
            titles: view.range(0, 24, true)
            selected: view.model.hour
            onChosen: (row) => view.model.setHour(row)
        }
        Wheel {
            visible: view.model.withTime
            Layout.preferredWidth: 40
            titles: view.range(0, 60, true)
            selected: view.model.minute
            onChosen: (row) => view.model.setMinute(row)
        }
    }
}
