import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// One affirmation: its text; while editing, delete, up and down buttons. A click or Return
// opens it in the dialog; a right-click or the menu key offers edit and delete; Delete
// deletes; Ctrl+Up and Ctrl+Down move it.
ItemDelegate {
    id: row

    required property int index
    required property var model
    property bool editing: false
    property bool isFirst: false
    property bool isLast: false
    property color tint: Material.accent
    readonly property color textTint: (NamedColors.dark, NamedColors.textColor(tint))

    text: model.text

    signal edit()
    signal remove()
    signal moveUp()
    signal moveDown()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: row.edit()
    Keys.onReturnPressed: row.edit()
    Keys.onEnterPressed: row.edit()
    Keys.onDeletePressed: row.remove()
    Keys.onMenuPressed: menu.popup(row, 16, row.height - 8)
    Keys.onPressed: (event) => {
        if (!(event.modifiers & Qt.ControlModifier))
            return
        if (event.key === Qt.Key_Up && !row.isFirst) {
            row.moveUp()
            event.accepted = true
        } else if (event.key === Qt.Key_Down && !row.isLast) {
            row.moveDown()
            event.accepted = true
        }
    }
    onClicked: row.edit()

    contentItem: Item {
        implicitHeight: 50
        KTIconButton {
            id: deleteButton
            objectName: "deleteButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: row.editing
            iconName: "affirmation-delete"
            iconColor: (NamedColors.dark, NamedColors.textColor(Qt.rgba(0.9, 0.28, 0.3, 1)))
            accessibleName: qsTrId("accessibility.affirmation.delete")
            onClicked: row.remove()
        }
        KTLabel {
            anchors.left: row.editing ? deleteButton.right : parent.left
            anchors.leftMargin: row.editing ? 8 : 0
            anchors.right: row.editing ? moveButtons.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            font.pixelSize: 16
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
        }
        Row {
            id: moveButtons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.editing
            KTIconButton {
                objectName: "moveUpButton"
                enabled: !row.isFirst
                iconName: "action-next"
                rotation: -90
                iconColor: row.textTint
                accessibleName: qsTrId("accessibility.affirmation.up")
                onClicked: row.moveUp()
            }
            KTIconButton {
                objectName: "moveDownButton"
                enabled: !row.isLast
                iconName: "action-next"
                rotation: 90
                iconColor: row.textTint
                accessibleName: qsTrId("accessibility.affirmation.down")
                onClicked: row.moveDown()
            }
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => menu.popup(row, point.position.x, point.position.y)
    }

    KTMenu {
        id: menu
        KTMenuItem {
            text: qsTrId("button.edit")
            onTriggered: row.edit()
        }
        KTMenuItem {
            text: qsTrId("affirmations.action.delete")
            onTriggered: row.remove()
        }
    }
}
