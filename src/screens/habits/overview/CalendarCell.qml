import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Kit
import Brevant.Shell

// One day of the overview calendar: its number, or the habit's icon on a relapse day; the
// chain behind days of abstinence; today's circle; a dot per diary note.
Item {
    id: cell

    required property var day
    property color habitColor
    property string habitIcon
    property bool current: false
    signal selected()

    // Days ahead hold nothing yet: drawn faded, they cannot be picked either.
    readonly property bool interactive: day.inMonth && day.selectable && !day.future

    // Days that cannot be picked (outside the month, before the start, ahead) are read as text,
    // not offered as buttons; the picked day reads as selected.
    enabled: interactive
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.selectable: interactive
    Accessible.selected: current
    Accessible.name: {
        const date = day.date.toLocaleDateString(Qt.locale(), Locale.LongFormat)
        if (day.resetDay)
            return qsTrId("accessibility.calendar.day.reset").arg(date)
        if (day.events > 0)
            return qsTrId("accessibility.calendar.day.entries", day.events).arg(date)
        return date
    }
    Accessible.onPressAction: if (cell.interactive) cell.selected()

    // Today's highlight (not on a relapse day, where the icon stands instead), hover and focus.
    Rectangle {
        id: circle
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height, 40) - 2
        height: width
        radius: width / 2
        color: cell.day.isToday && !cell.day.resetDay
               ? (NamedColors.dark, NamedColors.color("progressTrackColor"))
               : (hover.hovered && cell.interactive ? Qt.rgba(cell.habitColor.r, cell.habitColor.g,
                                                              cell.habitColor.b, 0.12)
                                                    : "transparent")
        border.width: cell.current ? 2 : 0
        border.color: cell.habitColor
        scale: tap.pressed && cell.interactive ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: 100 } }
    }

    // The day's picture sits behind its number.
    KTIcon {
        anchors.centerIn: circle
        visible: cell.day.resetDay || cell.day.chain
        name: cell.day.resetDay ? cell.habitIcon : "calendar-chain"
        color: cell.day.resetDay ? cell.habitColor
                                 : Qt.rgba(cell.habitColor.r, cell.habitColor.g, cell.habitColor.b, 0.2)
        size: Math.max(0, cell.day.resetDay ? Math.min(22, circle.width - 10) : Math.min(28, circle.width - 6))
        opacity: cell.day.inMonth ? 1 : 0.35
    }

    KTLabel {
        anchors.centerIn: circle
        visible: !cell.day.resetDay
        text: cell.day.day
        font.pixelSize: 15
        font.weight: cell.day.isToday ? Font.DemiBold : Font.Normal
        opacity: !cell.day.inMonth ? 0.3 : (cell.day.selectable && !cell.day.future ? 1 : 0.45)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: circle.bottom
        anchors.topMargin: -5
        spacing: 2
        visible: cell.day.events > 0 && !cell.day.resetDay
        Repeater {
            model: Math.min(cell.day.events, 3)
            Rectangle {
                width: 4
                height: 4
                radius: 2
                color: cell.habitColor
                opacity: cell.day.inMonth ? 1 : 0.35
            }
        }
    }

    HoverHandler {
        id: hover
        enabled: cell.interactive
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: cell.interactive
        onTapped: cell.selected()
    }
}
