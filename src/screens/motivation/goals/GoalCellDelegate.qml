import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// A goal row: its icon in the goal's colour, its name and the bar of the abstinence's
// progress towards it; the current goal is highlighted. A deletable row reveals Delete when
// swiped left; a right click or a long press opens the row's menu.
SwipeDelegate {
    id: row

    required property GoalCell cell
    property bool selectable: true
    property bool deletable: false
    signal chosen()
    signal deleteRequested()
    signal menuRequested(bool atPointer)

    padding: 14
    swipe.enabled: deletable
    onClicked: if (swipe.position === 0 && selectable) row.chosen()
    onPressAndHold: row.menuRequested(false)
    Keys.onReturnPressed: if (selectable) row.chosen()
    Keys.onEnterPressed: if (selectable) row.chosen()
    Keys.onDeletePressed: if (deletable) row.deleteRequested()
    Keys.onMenuPressed: row.menuRequested(false)
    Accessible.role: Accessible.ListItem
    Accessible.name: (highlighted ? qsTrId("title.section.current.goal") + ": " : "") + cell.name
                     + ", " + Math.min(100, Math.floor(cell.progress * 100)) + " %"
    Accessible.selected: highlighted
    Accessible.onPressAction: if (selectable) row.chosen()

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.menuRequested(true)
    }

    background: Rectangle {
        color: row.highlighted ? (NamedColors.dark, NamedColors.color("progressTrackColor"))
             : row.down || row.hovered || row.visualFocus
               ? Qt.rgba(row.cell.habitColor.r, row.cell.habitColor.g, row.cell.habitColor.b, row.down ? 0.16 : 0.08)
               : "transparent"
        radius: 10
    }

    swipe.right: Rectangle {
        width: Math.min(120, row.width / 3)
        height: row.height
        anchors.right: parent.right
        radius: 10
        color: (NamedColors.dark, NamedColors.color("destructiveColor"))
        KTLabel {
            anchors.centerIn: parent
            text: qsTrId("button.delete")
            color: "white"
            font.weight: Font.DemiBold
        }
        TapHandler {
            onTapped: { row.swipe.close(); row.deleteRequested() }
        }
    }

    contentItem: RowLayout {
        spacing: 14
        KTIcon {
            name: row.cell.icon
            color: row.cell.iconColor
            size: 32
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            KTLabel {
                Layout.fillWidth: true
                text: row.cell.name
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            KTProgressBar {
                Layout.fillWidth: true
                fillColor: row.cell.habitColor
                value: row.cell.progress
                accessibleName: row.cell.name
            }
        }
    }
}
