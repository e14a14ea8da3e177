import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// A habit card: icon and name, the live counter, the current goal and its progress.
Item {
    id: card

    required property HabitCell cell
    required property int index
    property bool pulse: false
    signal tapped()
    signal menuRequested()

    width: ListView.view ? ListView.view.width : 0
    implicitHeight: 148

    KTShadowCard {
        id: background
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8

        // The first cards pulse twice until the user has opened a habit once.
        SequentialAnimation on scale {
            running: card.pulse
            loops: 2
            NumberAnimation { to: 1.05; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1.0; duration: 500; easing.type: Easing.InOutQuad }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            RowLayout {
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 18
                    color: Qt.rgba(card.cell.color.r, card.cell.color.g, card.cell.color.b, 0.15)
                    KTIcon {
                        anchors.centerIn: parent
                        name: card.cell.iconName
                        color: card.cell.color
                        size: 22
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: card.cell.title
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Label {
                    text: card.cell.counterTypeText
                    font.pixelSize: 12
                    opacity: 0.6
                }
            }
            Label {
                objectName: "counterLabel"
                text: card.cell.counterText
                font.family: AppFonts.counterFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: card.cell.currentGoalText
                    font.pixelSize: 13
                    opacity: 0.7
                    elide: Text.ElideRight
                }
                Label {
                    text: card.cell.percentText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: card.cell.color
                }
            }
            ProgressBar {
                Layout.fillWidth: true
                value: Math.min(card.cell.progress, 1)
                Material.accent: card.cell.color
                background: Rectangle {
                    implicitHeight: 8
                    radius: 4
                    color: (NamedColors.dark, NamedColors.color("progressTrackColor"))
                }
                contentItem: Item {
                    implicitHeight: 8
                    Rectangle {
                        width: parent.width * Math.min(card.cell.progress, 1)
                        height: parent.height
                        radius: 4
                        color: card.cell.color
                    }
                }
            }
        }

        TapHandler {
            onTapped: card.tapped()
            onLongPressed: card.menuRequested()
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: card.menuRequested()
        }
    }
}
