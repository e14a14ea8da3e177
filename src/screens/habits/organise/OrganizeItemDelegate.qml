import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Kit
import Brevant.Shell

// One row of the reorder screen: the red control, the record's text, the Delete button the red
// control shows, and the drag handle. Dragging the handle reports the row it would land on
// and where it was let go.
Item {
    id: row

    property string name
    property int rowIndex: 0
    property int rowCount: 0
    property bool current: false
    property bool last: false
    // The row's Delete button shows.
    property bool revealed: false
    signal deleteControlPressed()
    signal deleteRequested()
    signal moveUpRequested()
    signal dragMoved(int target)
    signal dropped(int target)

    function targetRow() {
        return Math.max(0, Math.min(rowCount - 1, Math.round((row.y + body.y) / height)))
    }

    z: handleArea.drag.active ? 10 : 0
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name

    Rectangle {
        id: body
        width: row.width
        height: row.height
        z: handleArea.drag.active ? 10 : 0
        color: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
        border.width: row.current ? 2 : 0
        border.color: Material.accent
        opacity: handleArea.drag.active ? 0.92 : 1

        Rectangle {
            visible: !row.last && !handleArea.drag.active
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: parent.width - 52
            height: 1
            color: row.Material.foreground
            opacity: 0.10
        }

        RoundButton {
            id: deleteControl
            objectName: "deleteControl"
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            flat: true
            focusPolicy: Qt.NoFocus
            onClicked: row.deleteControlPressed()
            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: 11
                    color: (NamedColors.dark, NamedColors.color("destructiveColor"))
                    scale: deleteControl.down ? 0.9 : deleteControl.hovered ? 1.1 : 1
                    // Turns upright while the row's Delete button shows, as on a phone.
                    rotation: row.revealed ? -90 : 0
                    Behavior on scale { NumberAnimation { duration: 100 } }
                    Behavior on rotation { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 11
                        height: 2
                        radius: 1
                        color: "white"
                    }
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("accessibility.organize.reveal.delete").arg(row.name)
            Accessible.checkable: true
            Accessible.checked: row.revealed
            Accessible.onPressAction: row.deleteControlPressed()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTrId("button.delete")
        }

        KTLabel {
            anchors.left: deleteControl.right
            anchors.leftMargin: 6
            anchors.right: deleteButton.visible ? deleteButton.left : handle.left
            anchors.rightMargin: deleteButton.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            elide: Text.ElideRight
            font.pixelSize: 16
            color: row.Material.foreground
        }

        // The second step: only this removes the record.
        Button {
            id: deleteButton
            objectName: "deleteButton"
            visible: row.revealed
            anchors.right: handle.left
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            topInset: 0
            bottomInset: 0
            focusPolicy: Qt.NoFocus
            text: qsTrId("button.delete")
            font.pixelSize: 15
            font.capitalization: Font.MixedCase
            onClicked: row.deleteRequested()
            contentItem: KTLabel {
                text: deleteButton.text
                font: deleteButton.font
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                readonly property color fill:
                    (NamedColors.dark, NamedColors.fillUnderWhiteText(NamedColors.color("destructiveColor")))
                radius: 8
                color: deleteButton.down ? Qt.darker(fill, 1.15) : deleteButton.hovered ? Qt.lighter(fill, 1.08) : fill
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("accessibility.organize.delete").arg(row.name)
            Accessible.onPressAction: row.deleteRequested()
        }

        Item {
            id: handle
            objectName: "dragHandle"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 48
            Column {
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: 3
                    Rectangle {
                        width: 20
                        height: 2
                        radius: 1
                        color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                    }
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("accessibility.organize.move.up") + ": " + row.name
            Accessible.onPressAction: row.moveUpRequested()

            MouseArea {
                id: handleArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                drag.target: body
                drag.axis: Drag.YAxis
                drag.minimumY: -row.y
                drag.maximumY: (row.rowCount - 1) * row.height - row.y
                onPositionChanged: if (drag.active) row.dragMoved(row.targetRow())
                onReleased: {
                    const target = row.targetRow()
                    body.y = 0
                    row.dropped(target)
                }
            }
        }
    }
}
