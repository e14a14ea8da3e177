import QtQuick

// A highlight band that sweeps across its parent (placed over it), in one of four directions.
Item {
    id: shimmer

    enum Direction { TopToBottom, BottomToTop, LeftToRight, RightToLeft }
    property int direction: KTShimmer.LeftToRight
    property real duration: 1.0
    property int repeatCount: 1
    property color highlight: Qt.rgba(1, 1, 1, 0.35)
    readonly property bool horizontal: direction === KTShimmer.LeftToRight
                                       || direction === KTShimmer.RightToLeft
    readonly property bool reversed: direction === KTShimmer.BottomToTop
                                     || direction === KTShimmer.RightToLeft

    function start() { sweep.restart() }
    function stop() { sweep.stop() }

    anchors.fill: parent
    clip: true
    visible: sweep.running

    Rectangle {
        id: band
        width: shimmer.horizontal ? shimmer.width * 0.3 : shimmer.width
        height: shimmer.horizontal ? shimmer.height : shimmer.height * 0.3
        gradient: Gradient {
            orientation: shimmer.horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: shimmer.highlight }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    NumberAnimation {
        id: sweep
        target: band
        property: shimmer.horizontal ? "x" : "y"
        from: shimmer.reversed ? (shimmer.horizontal ? shimmer.width : shimmer.height)
                               : -(shimmer.horizontal ? band.width : band.height)
        to: shimmer.reversed ? -(shimmer.horizontal ? band.width : band.height)
                             : (shimmer.horizontal ? shimmer.width : shimmer.height)
        duration: shimmer.duration * 1000
        loops: shimmer.repeatCount
    }
}
