import QtQuick
import Brevant.Incentives

// The money card: relapses, rewards and how many rewards were bought.
StatsCard {
    id: card

    required property StatsMoneyCell cell

    title: qsTrId("statistic.card.money.title")
    icon: "wasted-money"
    rows: [
        { caption: qsTrId("statistic.label.money.on.habit"), value: card.cell.lbMoneyOnHabit, name: "lbMoneyOnHabit" },
        { caption: qsTrId("statistic.label.money.on.rewards"), value: card.cell.lbMoneyOnRewards, name: "lbMoneyOnRewards" },
        { caption: qsTrId("statistic.label.rewards.purchased"), value: card.cell.lbRewardsPurchased, name: "lbRewardsPurchased" }
    ]
}
