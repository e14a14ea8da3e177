import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// One settings row, 56 px: icon, title, the value at the right, and a switch on switch rows.
// Click, Return or Space acts; the whole row flips a switch.
ItemDelegate {
    id: row

    required property var rowData
    property color tint
    property bool last: false
    signal activated()
    signal flipped(bool value)

    objectName: "settingsRow-" + rowData.key
    height: 56
    padding: 0
    leftPadding: 16
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    function act() {
        if (rowData.isSwitch)
            row.flipped(!rowData.value)
        else
            row.activated()
    }
    onClicked: act()
    Keys.onReturnPressed: act()
    Keys.onEnterPressed: act()
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    Accessible.role: rowData.isSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.name: rowData.detail !== "" ? rowData.title + ", " + rowData.detail : rowData.title
    Accessible.checkable: rowData.isSwitch
    Accessible.checked: rowData.isSwitch && rowData.value
    Accessible.onPressAction: act()
    Accessible.onToggleAction: act()

    background: Rectangle {
        color: row.Material.foreground
        opacity: row.down ? 0.10 : row.hovered ? 0.05 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
        Rectangle {
            visible: !row.last
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: parent.width - 60
            height: 1
            color: row.Material.foreground
            opacity: 0.10
        }
    }

    contentItem: RowLayout {
        spacing: 16
        KTIcon {
            Layout.alignment: Qt.AlignVCenter
            name: row.rowData.icon
            size: 28
            color: row.rowData.iconColor.a > 0 ? row.rowData.iconColor : row.tint
        }
        Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: row.rowData.title
            elide: Text.ElideRight
            font.pixelSize: 16
            color: row.Material.foreground
        }
        Label {
            Layout.maximumWidth: row.width * 0.42
            Layout.alignment: Qt.AlignVCenter
            visible: text !== ""
            text: row.rowData.detail
            elide: Text.ElideRight
            font.pixelSize: 16
            color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
        }
        Switch {
            Layout.alignment: Qt.AlignVCenter
            visible: row.rowData.isSwitch
            checked: row.rowData.value
            focusPolicy: Qt.NoFocus
            Material.accent: row.tint
            onToggled: row.flipped(checked)
            Accessible.ignored: true
        }
    }

    KTFocusRing {
        target: row
        cornerRadius: 0
        visible: row.visualFocus
    }
}
