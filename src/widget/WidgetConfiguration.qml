import QtQuick

// The widget's configuration: the habits to choose from, in the order of the habit list, and
// removing the widget. Arrows and Tab move, Return chooses, Escape or a click outside closes.
Window {
    id: popup

    required property QtObject controller
    readonly property var palette: controller.palette

    flags: Qt.Popup | Qt.FramelessWindowHint
    width: 240
    height: Math.min(column.implicitHeight + 16, 420)
    color: palette.popup

    function openAt(globalX, globalY) {
        x = globalX
        y = globalY
        show()
        requestActivate()
        list.currentIndex = 0
        list.forceActiveFocus()
    }

    function choose(index) {
        const choice = popup.controller.habitChoices[index]
        if (choice)
            popup.controller.chooseHabit(choice.id)
        popup.close()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: popup.palette.track
    }

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16

        Text {
            textFormat: Text.PlainText
            width: parent.width
            leftPadding: 8
            bottomPadding: 6
            text: popup.controller.configurationTitle
            color: popup.palette.secondary
            font.pixelSize: 12
            elide: Text.ElideRight
        }

        ListView {
            id: list
            width: parent.width
            height: Math.min(contentHeight, 300)
            clip: true
            model: popup.controller.habitChoices.length + 1
            keyNavigationWraps: true
            boundsBehavior: Flickable.StopAtBounds
            Keys.onReturnPressed: row(currentIndex)
            Keys.onEnterPressed: row(currentIndex)
            Keys.onSpacePressed: row(currentIndex)
            Keys.onEscapePressed: popup.close()
            Keys.onTabPressed: incrementCurrentIndex()
            Keys.onBacktabPressed: decrementCurrentIndex()

            function row(index) {
                if (index < popup.controller.habitChoices.length)
                    popup.choose(index)
                else
                    popup.controller.removeWidget()
            }

            delegate: Item {
                id: item
                required property int index
                readonly property bool isRemove: index === popup.controller.habitChoices.length
                readonly property var choice: popup.controller.habitChoices[index]
                readonly property bool chosen: !isRemove && choice.id === popup.controller.shownHabitId
                width: ListView.view.width
                height: 36
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: popup.palette.text
                    opacity: item.ListView.isCurrentItem ? 0.10 : (mouse.containsMouse ? 0.05 : 0)
                }
                Rectangle {
                    visible: item.isRemove
                    width: parent.width
                    height: 1
                    color: popup.palette.track
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    width: parent.width - 36
                    text: item.isRemove ? popup.palette.removeText : item.choice.title
                    color: item.isRemove ? popup.palette.destructive : popup.palette.text
                    font.pixelSize: 14
                    font.weight: item.chosen ? Font.DemiBold : Font.Normal
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    visible: item.chosen
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    text: "✓"
                    color: popup.palette.text
                    font.pixelSize: 14
                }
                Accessible.role: Accessible.MenuItem
                Accessible.name: item.isRemove ? popup.palette.removeText : item.choice.title
                Accessible.checkable: !item.isRemove
                Accessible.checked: item.chosen
                Accessible.onPressAction: list.row(item.index)
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: list.currentIndex = item.index
                    onClicked: list.row(item.index)
                }
            }
        }
    }
}
