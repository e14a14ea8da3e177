import QtQuick
import QtQuick.Shapes

// The widget on the desktop: the habit's icon and name, the live counter, the current goal
// and its progress ring, on a card in the habit's colour. A click opens the habit in the app,
// a drag moves the widget, a right-click (or the menu key) opens its configuration.
Window {
    id: window

    required property QtObject controller
    readonly property var palette: controller.palette
    readonly property Window configurationWindow: configuration
    readonly property var cell: controller.cell

    width: 170
    height: 170
    color: "transparent"
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.WindowStaysOnBottomHint
    title: cell.title.length > 0 ? cell.title : "Brevant"

    onXChanged: moveSaver.restart()
    onYChanged: moveSaver.restart()
    Timer {
        id: moveSaver
        interval: 500
        onTriggered: window.controller.savePosition(window.x, window.y)
    }

    function openConfiguration(atX, atY) {
        window.controller.loadChoices()
        configuration.openAt(window.x + atX, window.y + atY)
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 22
        color: window.palette.surface
        border.width: 1
        border.color: Qt.rgba(window.cell.color.r, window.cell.color.g, window.cell.color.b, 0.35)
        focus: true

        Accessible.role: Accessible.Button
        Accessible.name: window.controller.hasHabit ? window.cell.accessibleText
                                                    : window.controller.emptyText
        Accessible.onPressAction: window.controller.openApp()
        Keys.onReturnPressed: window.controller.openApp()
        Keys.onSpacePressed: window.controller.openApp()
        Keys.onMenuPressed: window.openConfiguration(20, 20)

        // Hover and press shade.
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: window.palette.text
            opacity: area.pressed ? 0.08 : (area.containsMouse ? 0.04 : 0)
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.PointingHandCursor
            property point pressPoint
            property bool moved: false
            onPressed: (mouse) => {
                pressPoint = Qt.point(mouse.x, mouse.y)
                moved = false
                if (mouse.button === Qt.RightButton)
                    window.openConfiguration(mouse.x, mouse.y)
            }
            onPositionChanged: (mouse) => {
                if (!pressed || moved || !(mouse.buttons & Qt.LeftButton))
                    return
                if (Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) > 6) {
                    moved = true
                    window.startSystemMove()
                }
            }
            onClicked: (mouse) => {
                if (mouse.button === Qt.LeftButton && !moved)
                    window.controller.openApp()
            }
            onPressAndHold: (mouse) => {
                if (mouse.button === Qt.LeftButton && !moved)
                    window.openConfiguration(mouse.x, mouse.y)
            }
        }

        WidgetHabitFace {
            anchors.fill: parent
            anchors.margins: 14
            visible: window.controller.hasHabit
            cell: window.cell
            palette: window.palette
        }

        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 18
            visible: !window.controller.hasHabit
            text: window.controller.emptyText
            color: window.palette.secondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
    }

    WidgetConfiguration {
        id: configuration
        controller: window.controller
        transientParent: window
    }
}
