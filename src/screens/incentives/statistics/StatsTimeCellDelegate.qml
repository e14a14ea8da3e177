import QtQuick
import Brevant.Incentives

// The time card: relapses, investments and how many investments were made.
StatsCard {
    id: card

    required property StatsTimeCell cell

    title: qsTrId("statistic.card.time.title")
    icon: "wasted-time"
    rows: [
        { caption: qsTrId("statistic.label.time.on.habit"), value: card.cell.lbTimeOnHabit, name: "lbTimeOnHabit" },
        { caption: qsTrId("statistic.label.time.on.investments"), value: card.cell.lbTimeOnInvestments, name: "lbTimeOnInvestments" },
        { caption: qsTrId("statistic.label.number.of.investments"), value: card.cell.lbNumberOfInvestments, name: "lbNumberOfInvestments" }
    ]
}
