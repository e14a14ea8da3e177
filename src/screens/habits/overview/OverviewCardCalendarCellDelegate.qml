import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The calendar card: a month with the diary's marks, paged with the arrows, the mouse wheel
// or Page Up/Down; arrow keys move between days and Return picks one. Below it the reset
// button and the diary card.
Column {
    id: root

    required property OverviewCardCalendarCell cell
    // The day the keyboard is on, as an index into the page.
    property int cursor: -1

    spacing: 12

    function todayIndex() {
        const days = root.cell.days
        for (let i = 0; i < days.length; ++i)
            if (days[i].isToday)
                return i
        for (let i = 0; i < days.length; ++i)
            if (days[i].inMonth)
                return i
        return 0
    }

    KTShadowCard {
        width: root.width
        height: body.implicitHeight + 32

        Column {
            id: body
            x: 12
            y: 16
            width: root.width - 24
            spacing: 8

            Item {
                width: parent.width
                height: 40
                ToolButton {
                    id: previous
                    objectName: "previousMonthButton"
                    implicitWidth: 40
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.cell.canShowPreviousMonth
                    icon.source: "image://icons/action-previous"
                    icon.color: root.cell.color
                    onClicked: root.cell.showPreviousMonth()
                    Accessible.name: qsTrId("accessibility.calendar.previous")
                    Accessible.onPressAction: root.cell.showPreviousMonth()
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTrId("accessibility.calendar.previous")
                }
                KTLabel {
                    anchors.centerIn: parent
                    width: parent.width - 2 * previous.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.cell.monthTitle
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    // A long month ("diciembre de 2026") shrinks a little before its year is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ToolButton {
                    objectName: "nextMonthButton"
                    implicitWidth: 40
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.cell.canShowNextMonth
                    icon.source: "image://icons/action-next"
                    icon.color: root.cell.color
                    onClicked: root.cell.showNextMonth()
                    Accessible.name: qsTrId("accessibility.calendar.next")
                    Accessible.onPressAction: root.cell.showNextMonth()
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTrId("accessibility.calendar.next")
                }
            }

            Row {
                width: parent.width
                Repeater {
                    model: root.cell.weekdays
                    KTLabel {
                        required property string modelData
                        width: body.width / 7
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        opacity: 0.55
                        // "sam." and "dom." in a seventh of a narrow card.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                    }
                }
            }

            FocusScope {
                id: grid
                objectName: "calendarGrid"
                width: parent.width
                height: days.height
                activeFocusOnTab: true
                Accessible.role: Accessible.Table
                Accessible.name: root.cell.monthTitle
                onActiveFocusChanged: if (activeFocus && root.cursor < 0) root.cursor = root.todayIndex()

                Keys.onPressed: (event) => {
                    let step = 0
                    switch (event.key) {
                    case Qt.Key_Left: step = -1; break
                    case Qt.Key_Right: step = 1; break
                    case Qt.Key_Up: step = -7; break
                    case Qt.Key_Down: step = 7; break
                    case Qt.Key_PageUp: root.cell.showPreviousMonth(); root.cursor = root.todayIndex(); break
                    case Qt.Key_PageDown: root.cell.showNextMonth(); root.cursor = root.todayIndex(); break
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                    case Qt.Key_Space:
                        if (root.cursor >= 0)
                            root.cell.didSelectDate(root.cell.days[root.cursor].date)
                        break
                    default: return
                    }
                    if (step !== 0)
                        root.cursor = Math.max(0, Math.min(root.cell.days.length - 1, root.cursor + step))
                    event.accepted = true
                }

                Grid {
                    id: days
                    width: parent.width
                    columns: 7
                    Repeater {
                        model: root.cell.days
                        CalendarCell {
                            required property var modelData
                            required property int index
                            day: modelData
                            width: body.width / 7
                            height: 46
                            habitColor: root.cell.color
                            habitIcon: root.cell.habitIcon
                            current: grid.activeFocus && index === root.cursor
                            onSelected: root.cell.didSelectDate(modelData.date)
                        }
                    }
                }

                // One notch (or a few pixels of a touchpad) turns one month.
                WheelHandler {
                    property real collected: 0
                    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                    onWheel: (event) => {
                        collected += event.angleDelta.y
                        if (Math.abs(collected) < 120)
                            return
                        if (collected > 0)
                            root.cell.showPreviousMonth()
                        else
                            root.cell.showNextMonth()
                        collected = 0
                    }
                }
            }

            Item { width: 1; height: 4 }

            KTButtonActionPrimary {
                objectName: "resetButton"
                width: parent.width
                text: qsTrId("overview.button.reset")
                tintColor: root.cell.color
                onClicked: root.cell.onResetButtonPressed()
            }
        }
    }

    KTActionCard {
        objectName: "diaryCard"
        width: root.width
        text: qsTrId("title.diary")
        icon: "overview-diary"
        tintColor: root.cell.color
        onClicked: root.cell.onActionButtonPressed()
    }
}
