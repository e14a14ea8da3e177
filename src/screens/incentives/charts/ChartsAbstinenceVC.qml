import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// The abstinence charts: the periods chart and the spendings chart (money or time), each in a
// card with its records options and the picked bar's details below it. Nothing of QtCharts is
// loaded before this screen first opens.
Page {
    id: page
    objectName: "chartsPage"

    required property ChartsAbstinenceVC controller
    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
    readonly property color secondaryText: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))

    background: null
    focus: true

    function scrollBy(dy) {
        const bottom = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(bottom, flick.contentY + dy))
    }

    // Up and down scroll the page; left and right belong to the focused chart.
    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Down: scrollBy(48); break
        case Qt.Key_Up: scrollBy(-48); break
        case Qt.Key_PageDown: scrollBy(flick.height * 0.9); break
        case Qt.Key_PageUp: scrollBy(-flick.height * 0.9); break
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
        // Dragging inside a chart scrolls the chart, not the page.
        interactive: !periodsChart.scrolling && !spendingsChart.scrolling
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: cards
            x: Math.round((flick.width - page.cardWidth) / 2)
            y: 16
            width: page.cardWidth
            spacing: 20

            KTShadowCard {
                width: parent.width
                height: periodsBody.implicitHeight + 32

                Column {
                    id: periodsBody
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    ChartCardHeader {
                        width: parent.width
                        title: qsTrId("statistic.chart.periods.title")
                        tintColor: page.controller.habitColor
                        optionsObjectName: "ivOptionsChartPeriods"
                        onOptionsPressed: page.controller.onChartOptionsPressedPeriods()
                    }
                    AbstinenceBarChart {
                        id: periodsChart
                        objectName: "chartPeriods"
                        width: parent.width
                        chart: page.controller.chartPeriods
                        accessibleName: qsTrId("statistic.chart.periods.title")
                        selectionText: page.controller.lbPeriodDuration + ", " + page.controller.lbPeriodDates
                    }
                    KTLabel {
                        objectName: "lbPeriodDuration"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.controller.lbPeriodDuration
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }
                    KTLabel {
                        objectName: "lbPeriodDates"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.controller.lbPeriodDates
                        font.pixelSize: 14
                        color: page.secondaryText
                        wrapMode: Text.WordWrap
                    }
                }
            }

            KTShadowCard {
                width: parent.width
                height: spendingsBody.implicitHeight + 32

                Column {
                    id: spendingsBody
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    ChartCardHeader {
                        width: parent.width
                        title: qsTrId("statistic.chart.spendings.title")
                        tintColor: page.controller.habitColor
                        optionsObjectName: "ivOptionsChartSpendings"
                        onOptionsPressed: page.controller.onChartOptionsPressedSpendings()
                    }
                    KTSegmentedControl {
                        objectName: "segmentedControll"
                        width: Math.min(parent.width, 320)
                        anchors.horizontalCenter: parent.horizontalCenter
                        segments: [qsTrId("segment.label.money"), qsTrId("segment.label.time")]
                        currentIndex: page.controller.segmentedControll
                        tintColor: page.controller.habitColor
                        accessibleName: qsTrId("accessibility.spending.type")
                        onActivated: (index) => page.controller.onSementControllChange(index)
                    }
                    Item {
                        width: parent.width
                        height: spendingsChart.implicitHeight

                        AbstinenceBarChart {
                            id: spendingsChart
                            objectName: "chartSpendings"
                            anchors.fill: parent
                            chart: page.controller.chartSpendings
                            accessibleName: qsTrId("statistic.chart.spendings.title")
                            selectionText: page.controller.lbSpentValue + ", " + page.controller.lbSpentDate
                        }
                        Column {
                            objectName: "ivEmptyStateChartSpendings"
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -12
                            width: parent.width - 32
                            spacing: 6
                            VisibilityState.state: page.controller.ivEmptyStateChartSpendings
                            Accessible.role: Accessible.StaticText
                            Accessible.name: emptyText.text

                            KTIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "tab-statistic"
                                color: page.secondaryText
                                size: 56
                                opacity: 0.6
                            }
                            KTLabel {
                                id: emptyText
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("statistic.chart.spendings.empty")
                                color: page.secondaryText
                                font.pixelSize: 14
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        KTIcon {
                            objectName: "ivSpentTypeIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            name: "overview-reset"
                            color: page.controller.habitColor
                            size: 20
                        }
                        KTLabel {
                            objectName: "lbSpentValue"
                            width: Math.min(implicitWidth, spendingsBody.width - 28)
                            text: page.controller.lbSpentValue
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                            wrapMode: Text.WordWrap
                        }
                    }
                    KTLabel {
                        objectName: "lbSpentDate"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.controller.lbSpentDate
                        font.pixelSize: 14
                        color: page.secondaryText
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
