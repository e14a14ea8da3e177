import QtQuick
import Brevant.Incentives
import Brevant.Kit

// The abstinence card and, below it, the card that opens the charts.
Column {
    id: root

    required property StatsProgressCell cell

    spacing: 12

    StatsCard {
        width: root.width
        title: qsTrId("statistic.card.progress.title")
        icon: "tab-overview"
        tintColor: root.cell.actionCardColor
        rows: [
            { caption: qsTrId("statistic.label.starting.point"), value: root.cell.lbStartingsPoint, name: "lbStartingsPoint" },
            { caption: qsTrId("statistic.label.total.resets"), value: root.cell.lbTotalResets, name: "lbTotalResets" },
            { caption: qsTrId("statistic.label.previous.period"), value: root.cell.lbPreviousPeriod, name: "lbPreviousPeriod" },
            { caption: qsTrId("statistic.label.average.period"), value: root.cell.lbAveragePeriod, name: "lbAveragePeriod" },
            { caption: qsTrId("statistic.label.min.period"), value: root.cell.lbMinPeriod, name: "lbMinPeriod" },
            { caption: qsTrId("statistic.label.max.period"), value: root.cell.lbMaxPeriod, name: "lbMaxPeriod" }
        ]
    }
    KTActionCard {
        objectName: "actionCardMoreStats"
        width: root.width
        text: qsTrId("statistic.card.charts")
        icon: "tab-statistic"
        tintColor: root.cell.actionCardColor
        onClicked: root.cell.onActionButtonPressed()
    }
}
