import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// A diary row: the habit's icon (lit for a relapse), the date, the note, and the money and
// time the relapse cost. Swiping left reveals Delete; a right click or a long press opens
// the row's menu; Return opens the entry and Delete removes it.
SwipeDelegate {
    id: row

    required property DiaryEntryCell cell
    signal opened()
    signal deleteRequested()
    signal menuRequested(bool atPointer)

    readonly property color lit: (NamedColors.dark, NamedColors.textColor(cell.habitColor))
    readonly property color unlit: (NamedColors.dark, NamedColors.color("progressTrackColor"))
    readonly property color quiet: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))

    padding: 12
    onClicked: if (swipe.position === 0) row.opened()
    onPressAndHold: row.menuRequested(false)
    Keys.onReturnPressed: row.opened()
    Keys.onEnterPressed: row.opened()
    Keys.onDeletePressed: row.deleteRequested()
    Keys.onMenuPressed: row.menuRequested(false)
    Accessible.role: Accessible.ListItem
    Accessible.name: [cell.title, cell.isReset ? qsTrId("accessibility.diary.reset") : "", cell.note,
                      cell.spentMoney ? cell.labelSpentMoney : "", cell.spentTime ? cell.labelSpentTime : ""]
                     .filter(part => part !== "").join(", ")
    Accessible.onPressAction: row.opened()

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.menuRequested(true)
    }

    background: Rectangle {
        color: row.down || row.hovered || row.visualFocus
               ? Qt.rgba(row.cell.habitColor.r, row.cell.habitColor.g, row.cell.habitColor.b, row.down ? 0.16 : 0.08)
               : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 60
            height: 1
            color: Qt.rgba(0.5, 0.5, 0.55, 0.2)
        }
    }

    swipe.right: Rectangle {
        width: Math.min(120, row.width / 3)
        height: row.height
        anchors.right: parent.right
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
        spacing: 12
        KTIcon {
            Layout.alignment: Qt.AlignTop
            name: row.cell.iconReset
            color: row.cell.isReset ? row.cell.habitColor : row.unlit
            size: 36
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            KTLabel {
                Layout.fillWidth: true
                text: row.cell.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                // A long date with its time ("13 de diciembre de 2026, 0:30") takes a second
                // line rather than losing the time.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            KTLabel {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.cell.note
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: row.quiet
            }
            Flow {
                Layout.fillWidth: true
                spacing: 16
                Row {
                    spacing: 6
                    KTIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "wasted-money"
                        color: row.cell.spentMoney ? row.cell.habitColor : row.unlit
                        size: 16
                    }
                    KTLabel {
                        text: row.cell.labelSpentMoney
                        font.pixelSize: 13
                        color: row.cell.spentMoney ? row.Material.foreground : row.quiet
                    }
                }
                Row {
                    spacing: 6
                    KTIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "wasted-time"
                        color: row.cell.spentTime ? row.cell.habitColor : row.unlit
                        size: 16
                    }
                    KTLabel {
                        text: row.cell.labelSpentTime
                        font.pixelSize: 13
                        color: row.cell.spentTime ? row.Material.foreground : row.quiet
                    }
                }
            }
        }
    }
}
