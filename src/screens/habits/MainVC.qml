import QtQuick
import QtQuick.Controls
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The habit list: the quote of the day, the habit cards, the rate card, and the empty state
// without habits. Arrow keys, Page Up/Down, Home and End scroll it; Tab walks the cards.
FocusScope {
    id: page
    objectName: "habitListPage"

    required property MainVC controller

    focus: true

    // The card menu, made and read at its first use: most launches open no menu.
    property QtObject menu: null
    // The cards below the window are made once the first frame is on screen, not before it.
    property bool firstFrameShown: false
    Connections {
        target: page.Window.window
        enabled: !page.firstFrameShown
        function onFrameSwapped() { page.firstFrameShown = true }
    }
    // Where a window reports no frames, a second stands in for the first one.
    Timer {
        interval: 1000
        running: !page.firstFrameShown
        onTriggered: page.firstFrameShown = true
    }

    function scrollBy(dy) {
        const top = list.originY - list.topMargin
        const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
        scroller.to = Math.max(top, Math.min(bottom, list.contentY + dy))
        scroller.restart()
    }

    // From the pointer the menu opens where it was clicked; from the keyboard or a screen
    // reader, under the card.
    function openMenu(card, atPointer) {
        if (!menu)
            menu = Qt.createComponent(Qt.resolvedUrl("HabitCardMenu.qml")).createObject(page, { "controller": page.controller })
        menu.card = card
        menu.row = card.index
        card.lifted = true
        if (atPointer)
            menu.popup()
        else
            menu.popup(card, (card.width - menu.width) / 2, card.height - 8)
    }

    Keys.onPressed: (event) => {
        const step = 48
        switch (event.key) {
        case Qt.Key_Down: scrollBy(step); break
        case Qt.Key_Up: scrollBy(-step); break
        case Qt.Key_PageDown: scrollBy(list.height * 0.9); break
        case Qt.Key_PageUp: scrollBy(-list.height * 0.9); break
        case Qt.Key_Home: scrollBy(-list.contentHeight - list.height); break
        case Qt.Key_End: scrollBy(list.contentHeight + list.height); break
        default: return
        }
        event.accepted = true
    }

    ListView {
        id: list
        objectName: "habitList"
        anchors.fill: parent
        model: page.controller.model
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: false
        cacheBuffer: page.firstFrameShown ? 320 : 0
        topMargin: 4
        bottomMargin: 16
        // Its scroll bar shows only while it scrolls: it comes with the cards below the window.
        ScrollBar.vertical: page.firstFrameShown ? scrollBar.createObject(list) : null

        NumberAnimation {
            id: scroller
            target: list
            property: "contentY"
            duration: 180
            easing.type: Easing.OutCubic
        }

        // Closing the card folds it away with a spring.
        header: Item {
            id: quoteHeader
            width: list.width
            height: page.controller.quoteCard.visible ? quoteCard.implicitHeight : 0
            clip: true
            Behavior on height { SpringAnimation { spring: 3.5; damping: 0.5; epsilon: 0.5 } }

            QuoteCardHeaderCell {
                id: quoteCard
                // Folded away, it leaves the focus chain and the screen reader's view.
                visible: quoteHeader.height > 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, AppMetrics.maxContentWidth + 2 * AppMetrics.pageMargin)
                height: implicitHeight
                quote: page.controller.quoteCard.text
                author: page.controller.quoteCard.author
                onCloseRequested: page.controller.quoteCard.close()
            }
        }

        // The rate card fades and folds away over 0.3 s when answered, taking its space along.
        footer: Item {
            id: footer
            readonly property bool shown: page.controller.raterCard.visible && !page.controller.empty
            width: list.width
            height: shown && rater.item ? rater.item.implicitHeight : 0
            opacity: shown ? 1 : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutCubic } }
            Behavior on opacity { NumberAnimation { duration: 300 } }

            // Read only when the card shows: most launches never show it.
            LazyLoader {
                id: rater
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, AppMetrics.maxContentWidth + 2 * AppMetrics.pageMargin)
                active: footer.shown || footer.height > 0
                url: Qt.resolvedUrl("RaterCardView.qml")
                onLoaded: {
                    const card = page.controller.raterCard
                    item.habitIcon = Qt.binding(() => card.habitIcon)
                    item.habitColor = Qt.binding(() => card.habitColor)
                    item.moneyText = Qt.binding(() => card.moneyText)
                    item.timeText = Qt.binding(() => card.timeText)
                    item.secondAttempt = Qt.binding(() => card.secondAttempt)
                    item.rate.connect(() => card.onRate())
                    item.later.connect(() => card.onLater())
                    item.dismissForever.connect(() => card.onDismissForever())
                }
            }
        }

        // Tab and screen readers follow the cards' children in the order they were made: a card
        // added at the top would come last. They are put in the order on screen instead.
        function restack() {
            const rank = (item) => item === headerItem ? -1
                                 : item === footerItem ? count + 1
                                 : item.index !== undefined ? item.index : count + 2
            const items = []
            for (let i = 0; i < contentItem.children.length; ++i)
                items.push(contentItem.children[i])
            items.sort((a, b) => rank(a) - rank(b))
            StackOrder.arrange(items)
        }
        onCountChanged: Qt.callLater(restack)

        delegate: HabitCellDelegate {
            id: delegate
            onIndexChanged: Qt.callLater(list.restack)
            Component.onCompleted: Qt.callLater(list.restack)
            pulse: page.controller.pulseHint
            onTapped: page.controller.selectRow(index)
            onMenuRequested: (atPointer) => page.openMenu(delegate, atPointer)
        }

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 300 }
        }
        displaced: Transition {
            NumberAnimation { properties: "y"; duration: 300; easing.type: Easing.OutCubic }
        }
    }

    // No habits yet: the picture, and the way to the first one. Made only while the list is
    // empty, and read only then.
    LazyLoader {
        anchors.fill: parent
        active: page.controller.empty
        url: Qt.resolvedUrl("HabitListEmptyState.qml")
        onLoaded: item.create.connect(() => page.controller.onCreateHabitButtonPressed())
    }

    Component {
        id: scrollBar
        ScrollBar { policy: ScrollBar.AsNeeded }
    }
}
