import QtQuick
import QtQuick.Layouts
import Brevant.Kit

// Day, month and year wheels (in the locale's order), and hour and minute for a moment.
Item {
    id: view

    required property DateWheelPicker model

    implicitWidth: 300
    implicitHeight: 216

    KTWheelBand {}

    function range(first, count, pad) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push(pad ? String(first + i).padStart(2, "0") : String(first + i))
        return rows
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 4

        KTWheel {
            visible: !view.model.monthFirst
            Layout.preferredWidth: 44
            fontSize: 19
            titles: view.range(1, view.model.dayCount, false)
            selected: view.model.day - 1
            accessibleName: qsTrId("accessibility.wheel.day")
            onChosen: (row) => view.model.setDay(row + 1)
        }
        KTWheel {
            Layout.preferredWidth: view.model.withTime ? 56 : 120
            fontSize: 19
            titles: view.model.withTime ? view.model.monthNames.map(name => name.substring(0, 3))
                                        : view.model.monthNames
            selected: view.model.month - 1
            accessibleName: qsTrId("accessibility.wheel.month")
            onChosen: (row) => view.model.setMonth(row + 1)
        }
        KTWheel {
            visible: view.model.monthFirst
            Layout.preferredWidth: 44
            fontSize: 19
            titles: view.range(1, view.model.dayCount, false)
            selected: view.model.day - 1
            accessibleName: qsTrId("accessibility.wheel.day")
            onChosen: (row) => view.model.setDay(row + 1)
        }
        KTWheel {
            Layout.preferredWidth: 64
            fontSize: 19
            titles: view.range(view.model.firstYear, view.model.yearCount, false)
            selected: view.model.year - view.model.firstYear
            accessibleName: qsTrId("accessibility.wheel.year")
            onChosen: (row) => view.model.setYear(view.model.firstYear + row)
        }
        KTWheel {
            visible: view.model.withTime
            Layout.preferredWidth: 40
            fontSize: 19
            titles: view.range(0, 24, true)
            selected: view.model.hour
            accessibleName: qsTrId("accessibility.wheel.hours")
            onChosen: (row) => view.model.setHour(row)
        }
        KTWheel {
            visible: view.model.withTime
            Layout.preferredWidth: 40
            fontSize: 19
            titles: view.range(0, 60, true)
            selected: view.model.minute
            accessibleName: qsTrId("accessibility.wheel.minutes")
            onChosen: (row) => view.model.setMinute(row)
        }
    }
}
