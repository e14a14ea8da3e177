import QtQuick
import Brevant.Habits
import Brevant.Kit

// The share card: sharing the habit's progress as a picture.
KTActionCard {
    required property OverviewCardOptionsCell cell

    objectName: "shareCard"
    text: qsTrId("overview.card.share")
    icon: "overview-share"
    tintColor: cell.color
    onClicked: cell.onShareButtonPressed()
}
