import QtQuick
import QtQuick.Controls
import Brevant.Kit

// Draws a KTTextSwitcher: the current text in view, the next one waiting outside, and the
// slide between them (out up or left, in from below or the right).
Item {
    id: view

    required property KTTextSwitcher model
    property alias font: center.font
    property color textColor: center.palette.windowText

    clip: true
    implicitHeight: center.implicitHeight

    readonly property point waiting: model.vertical ? Qt.point(0, height) : Qt.point(width, 0)
    readonly property point gone: model.vertical ? Qt.point(0, -height) : Qt.point(-width, 0)

    KTLabel {
        id: center
        width: view.width
        height: view.height
        text: view.model.centerText
        color: view.textColor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    KTLabel {
        id: incoming
        x: view.waiting.x
        y: view.waiting.y
        width: view.width
        height: view.height
        text: view.model.nextText
        font: center.font
        color: view.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { target: center; property: view.model.vertical ? "y" : "x"; to: view.model.vertical ? view.gone.y : view.gone.x; duration: view.model.duration * 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { target: incoming; property: view.model.vertical ? "y" : "x"; to: 0; duration: view.model.duration * 1000; easing.type: Easing.InOutQuad }
    }

    Connections {
        target: view.model
        function onSlideStarted() { slide.restart() }
        function onPositionsReset() {
            slide.stop()
            center.x = 0
            center.y = 0
            incoming.x = view.waiting.x
            incoming.y = view.waiting.y
        }
    }

    TapHandler { onTapped: view.model.handleTap() }
}
