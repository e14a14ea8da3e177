import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// One settings row, 56 px: icon, title, the value at the right, and a switch on switch rows.
// Click, Return or Space acts; the whole row flips a switch. A plain button underneath, so a
// switch row is a checkable button whose own state screen readers get.
AbstractButton {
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
    checkable: rowData.isSwitch
    checked: rowData.isSwitch && rowData.value
    onClicked: {
        act()
        // The click toggled the row by itself; the stored value decides.
        checked = Qt.binding(() => row.rowData.isSwitch && row.rowData.value)
    }
    Keys.onReturnPressed: act()
    Keys.onEnterPressed: act()
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    readonly property string heardDetail: rowData.detail !== "" ? rowData.detail : (rowData.spokenDetail ?? "")
    Accessible.name: heardDetail !== "" ? rowData.title + ", " + heardDetail : rowData.title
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

    // Narrow windows and long German titles: the value moves under the title rather than
    // cutting both short.
    readonly property real textRoom: row.availableWidth - 28 - 16 - (rowData.isSwitch ? switchControl.implicitWidth + 16 : 0)
    readonly property bool stacked: rowData.detail !== ""
                                    && titleMetrics.advanceWidth + detailMetrics.advanceWidth + 16 > textRoom
    TextMetrics { id: titleMetrics; font.pixelSize: 16; text: row.rowData.title }
    TextMetrics { id: detailMetrics; font.pixelSize: 16; text: row.rowData.detail }

    contentItem: RowLayout {
        spacing: 16
        KTIcon {
            Layout.alignment: Qt.AlignVCenter
            name: row.rowData.icon
            size: 28
            color: row.rowData.iconColor.a > 0 ? row.rowData.iconColor : row.tint
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1
            KTLabel {
                width: parent.width
                text: row.rowData.title
                wrapMode: Text.Wrap
                maximumLineCount: row.stacked ? 1 : 3
                elide: Text.ElideRight
                font.pixelSize: row.stacked || titleMetrics.advanceWidth > row.textRoom ? 15 : 16
                lineHeight: 0.95
                color: row.Material.foreground
            }
            KTLabel {
                width: parent.width
                visible: row.stacked
                text: row.rowData.detail
                elide: Text.ElideRight
                font.pixelSize: 13
                color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
            }
        }
        KTLabel {
            Layout.maximumWidth: row.width * 0.5
            Layout.alignment: Qt.AlignVCenter
            visible: !row.stacked && text !== ""
            text: row.rowData.detail
            elide: Text.ElideRight
            font.pixelSize: 16
            color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
        }
        KTSwitch {
            id: switchControl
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
