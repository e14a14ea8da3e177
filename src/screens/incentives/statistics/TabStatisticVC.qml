import QtQuick
import QtQuick.Controls
import Brevant.Incentives
import Brevant.Shell

// A habit's statistics: the abstinence record with the way to the charts, then money and
// time, one card under the other at a readable width. Arrow keys, Page Up/Down, Home and End
// scroll when no card has the keys.
Page {
    id: page
    objectName: "statisticPage"

    required property TabStatisticVC controller
    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    focus: true

    function scrollBy(dy) {
        const bottom = Math.max(0, flick.contentHeight - flick.height)
        scroller.to = Math.max(0, Math.min(bottom, flick.contentY + dy))
        scroller.restart()
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Down: scrollBy(48); break
        case Qt.Key_Up: scrollBy(-48); break
        case Qt.Key_PageDown: scrollBy(flick.height * 0.9); break
        case Qt.Key_PageUp: scrollBy(-flick.height * 0.9); break
        case Qt.Key_Home: scrollBy(-flick.contentHeight); break
        case Qt.Key_End: scrollBy(flick.contentHeight); break
        default: return
        }
        event.accepted = true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: cards.implicitHeight + 32
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        NumberAnimation {
            id: scroller
            target: flick
            property: "contentY"
            duration: 180
            easing.type: Easing.OutCubic
        }

        Column {
            id: cards
            x: Math.round((flick.width - page.cardWidth) / 2)
            y: 16
            width: page.cardWidth
            spacing: 20

            StatsProgressCellDelegate {
                width: parent.width
                cell: page.controller.progressCell
            }
            StatsMoneyCellDelegate {
                width: parent.width
                cell: page.controller.moneyCell
                tintColor: page.controller.habitColor
            }
            StatsTimeCellDelegate {
                width: parent.width
                cell: page.controller.timeCell
                tintColor: page.controller.habitColor
            }
        }
    }
}
