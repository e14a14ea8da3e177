import QtQuick
import QtQuick.Layouts
import Brevant.Kit

// Day, month and year wheels (in the locale's order), and for a moment hour and minute, with
// 12 hours and a before/after noon wheel where the locale's clock counts so. Tab moves from
// wheel to wheel.
Item {
    id: view

    required property DateWheelPicker model
    readonly property bool twelve: model.twelveHour
    // Seven wheels must fit the narrowest sheet.
    readonly property bool compact: model.withTime && twelve
    readonly property int fontSize: compact ? 17 : 19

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
        spacing: view.model.withTime ? 2 : 4

        KTWheel {
            visible: !view.model.monthFirst
            Layout.preferredWidth: view.compact ? 34 : 42
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.day")
            titles: view.range(1, view.model.dayCount, false)
            selectableCount: view.model.selectableDays
            selected: view.model.day - 1
            onChosen: (row) => view.model.setDay(row + 1)
        }
        KTWheel {
            Layout.preferredWidth: view.compact ? 46 : view.model.withTime ? 56 : 120
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.month")
            titles: view.model.withTime ? view.model.shortMonthNames
                                        : view.model.monthNames
            selectableCount: view.model.selectableMonths
            selected: view.model.month - 1
            onChosen: (row) => view.model.setMonth(row + 1)
        }
        KTWheel {
            visible: view.model.monthFirst
            Layout.preferredWidth: view.compact ? 34 : 42
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.day")
            titles: view.range(1, view.model.dayCount, false)
            selectableCount: view.model.selectableDays
            selected: view.model.day - 1
            onChosen: (row) => view.model.setDay(row + 1)
        }
        KTWheel {
            Layout.preferredWidth: view.compact ? 52 : 62
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.year")
            titles: view.range(view.model.firstYear, view.model.yearCount, false)
            selected: view.model.year - view.model.firstYear
            onChosen: (row) => view.model.setYear(view.model.firstYear + row)
        }
        Item { visible: view.model.withTime; Layout.preferredWidth: view.compact ? 2 : 6 }
        // Twelve-hour rows read 12, 1 … 11; row r is hour r (before noon) or r + 12.
        KTWheel {
            visible: view.model.withTime
            Layout.preferredWidth: view.compact ? 32 : 40
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.hours")
            titles: view.twelve ? ["12"].concat(view.range(1, 11, false)) : view.range(0, 24, true)
            selected: view.twelve ? view.model.hour % 12 : view.model.hour
            onChosen: (row) => view.model.setHour(view.twelve ? row + (view.model.hour >= 12 ? 12 : 0) : row)
        }
        KTWheel {
            visible: view.model.withTime
            Layout.preferredWidth: view.compact ? 32 : 40
            fontSize: view.fontSize
            accessibleName: qsTrId("accessibility.wheel.minutes")
            titles: view.range(0, 60, true)
            selected: view.model.minute
            onChosen: (row) => view.model.setMinute(row)
        }
        KTWheel {
            visible: view.model.withTime && view.twelve
            Layout.preferredWidth: 42
            fontSize: 15
            accessibleName: qsTrId("accessibility.wheel.dayperiod")
            titles: view.model.dayPeriodNames
            selected: view.model.hour >= 12 ? 1 : 0
            onChosen: (row) => view.model.setHour(view.model.hour % 12 + row * 12)
        }
    }
}
