import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtCharts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// One bar chart drawn by QtCharts from its window of bars: the bars in the habit colour, the
// highlighted one darker on a stacked second set, record numbers below, a value axis with its
// unit. A click or tap picks a bar; the arrow keys, Home and End move the pick; a long history
// scrolls by dragging, the wheel or the bar below.
FocusScope {
    id: root

    required property BarChartWindow chart
    property string accessibleName
    // What the picked bar shows, for screen readers.
    property string selectionText
    property int hoveredBar: -1
    readonly property bool scrolling: drag.active
    readonly property color textColor: Material.foreground
    readonly property color lineColor: Material.dividerColor

    implicitHeight: 230
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: accessibleName + (selectionText !== "" ? ", " + selectionText : "")
    Accessible.focusable: true
    Accessible.onPressAction: chart.moveSelection(1)

    Keys.onLeftPressed: chart.moveSelection(-1)
    Keys.onRightPressed: chart.moveSelection(1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Home)
            chart.moveSelection(-chart.slotCount)
        else if (event.key === Qt.Key_End)
            chart.moveSelection(chart.slotCount)
        else
            return
        event.accepted = true
    }

    // The value axis' unit, above its labels.
    KTLabel {
        id: unit
        x: Math.max(0, view.plotArea.x - implicitWidth - 4)
        text: root.chart.axisTitle
        font.pixelSize: 11
        color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
    }

    ChartView {
        id: view
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: unit.bottom
        anchors.bottom: scroller.visible ? scroller.top : parent.bottom
        antialiasing: true
        legend.visible: false
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        backgroundRoundness: 0
        dropShadowEnabled: false
        animationOptions: ChartView.NoAnimation
        margins.top: 2
        margins.bottom: 20
        margins.left: 0
        margins.right: 4

        ValueAxis {
            id: valueAxis
            min: 0
            max: root.chart.axisMaximum
            tickCount: root.chart.tickCount
            labelFormat: "%.0f"
            labelsFont.pixelSize: 11
            labelsColor: root.textColor
            titleVisible: false
            gridLineColor: root.lineColor
            lineVisible: false
            minorGridVisible: false
        }
        // Categories only place the bars; their labels are drawn below, free of the slot width.
        BarCategoryAxis {
            id: categoryAxis
            categories: root.chart.labels.map((label, index) => String(index))
            labelsVisible: false
            gridVisible: false
            lineVisible: true
            color: root.lineColor
        }
        StackedBarSeries {
            id: series
            axisX: categoryAxis
            axisY: valueAxis
            barWidth: 0.7
            BarSet {
                values: root.chart.values
                color: root.chart.barColor
                borderColor: root.chart.barColor
                borderWidth: 0
            }
            // Outlined in the bar colour, so the darker pick stands out on a dark card too.
            BarSet {
                values: root.chart.highlightValues
                color: root.chart.highlightColor
                borderColor: root.chart.barColor
                borderWidth: 2
            }
            onClicked: (index, barset) => {
                root.chart.selectVisibleBar(index)
            }
            onHovered: (status, index, barset) => root.hoveredBar = status ? index : -1
        }
    }

    // Record numbers under their bars, centred on the slots.
    Repeater {
        model: root.chart.labels
        KTLabel {
            required property string modelData
            required property int index
            readonly property real slotWidth: view.plotArea.width / Math.max(1, root.chart.windowSize)
            x: view.x + view.plotArea.x + (index + 0.5) * slotWidth - implicitWidth / 2
            y: view.y + view.plotArea.y + view.plotArea.height + 4
            visible: modelData !== ""
            text: modelData
            font.pixelSize: 11
            color: root.textColor
        }
    }

    // The window holds as many bars as read side by side; the rest scroll.
    Binding {
        target: root.chart
        property: "plotWidth"
        value: Math.floor(view.plotArea.width)
        when: view.plotArea.width > 0
    }

    HoverHandler {
        cursorShape: root.hoveredBar >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    WheelHandler {
        enabled: scroller.visible
        onWheel: (event) => {
            const delta = event.angleDelta.x !== 0 ? -event.angleDelta.x : event.angleDelta.y
            root.chart.scrollBy(delta > 0 ? -1 : 1)
        }
    }
    DragHandler {
        id: drag
        enabled: scroller.visible
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        property int startOffset: 0
        onActiveChanged: if (active) startOffset = root.chart.offset
        onTranslationChanged: {
            if (!active)
                return
            const slotWidth = view.plotArea.width / Math.max(1, root.chart.windowSize)
            root.chart.offset = startOffset - Math.round(translation.x / slotWidth)
        }
    }

    ScrollBar {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: view.plotArea.x
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
        visible: root.chart.slotCount > root.chart.windowSize
        policy: ScrollBar.AlwaysOn
        size: root.chart.windowSize / Math.max(1, root.chart.slotCount)
        position: root.chart.offset / Math.max(1, root.chart.slotCount)
        Accessible.name: root.accessibleName
        onPositionChanged: if (pressed) root.chart.offset = Math.round(position * root.chart.slotCount)
    }

    KTFocusRing {
        target: root
        visible: root.activeFocus
    }
}
