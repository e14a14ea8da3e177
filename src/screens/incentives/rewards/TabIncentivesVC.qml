import QtQuick
import QtQuick.Controls
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// A habit's incentives: the header with the balance and savings, then the rewards (money) or
// the investments (time), one card under the other at a readable width. Arrow keys, Page
// Up/Down, Home and End scroll when no card has the keys.
Page {
    id: page
    objectName: "incentivesPage"

    required property TabIncentivesVC controller
    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    focus: true

    function scrollBy(dy) {
        const list = lists.item
        if (!list)
            return
        const top = list.originY
        const bottom = Math.max(top, top + list.contentHeight - list.height)
        list.contentY = Math.max(top, Math.min(bottom, list.contentY + dy))
    }

    Keys.onPressed: (event) => {
        const list = lists.item
        switch (event.key) {
        case Qt.Key_Down: scrollBy(48); break
        case Qt.Key_Up: scrollBy(-48); break
        case Qt.Key_PageDown: scrollBy(list ? list.height * 0.9 : 0); break
        case Qt.Key_PageUp: scrollBy(list ? -list.height * 0.9 : 0); break
        case Qt.Key_Home: scrollBy(-1e6); break
        case Qt.Key_End: scrollBy(1e6); break
        default: return
        }
        event.accepted = true
    }

    Component {
        id: listHeader
        RewardsTabHeaderDelegate {
            width: lists.width
            cardWidth: page.cardWidth
            header: page.controller.header
        }
    }

    // The list of the type on show; switching builds the other one.
    Loader {
        id: lists
        anchors.fill: parent
        sourceComponent: page.controller.spendingType === 1 ? investmentsList : rewardsList
    }

    Component {
        id: rewardsList
        ListView {
            objectName: "rewardsList"
            // The header grows as its figures wrap; a list at its top stays there.
            property bool atTop: true
            onContentYChanged: atTop = contentY - originY < 1
            onOriginYChanged: if (atTop) contentY = originY
            model: page.controller.rewards
            header: listHeader
            spacing: 12
            bottomMargin: 24
            keyNavigationEnabled: false
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: RewardCellDelegate {
                width: ListView.view.width
                cardWidth: page.cardWidth
                onSelected: (row) => page.controller.didSelectRow(row)
            }
        }
    }

    Component {
        id: investmentsList
        ListView {
            objectName: "investmentsList"
            // The header grows as its figures wrap; a list at its top stays there.
            property bool atTop: true
            onContentYChanged: atTop = contentY - originY < 1
            onOriginYChanged: if (atTop) contentY = originY
            model: page.controller.investments
            header: listHeader
            spacing: 12
            bottomMargin: 24
            keyNavigationEnabled: false
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: InvestmentCellDelegate {
                width: ListView.view.width
                cardWidth: page.cardWidth
                onSelected: (row) => page.controller.didSelectRow(row)
            }
        }
    }
}
