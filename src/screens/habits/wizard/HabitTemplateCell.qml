import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// A row of the template list: the template's icon in the first habit colour and its name.
ItemDelegate {
    id: cell

    property string name
    property string iconName
    property color tint
    // The row the keyboard is on: outlined once the user moves with keys.
    property bool keyboardFocus: visualFocus

    height: 60
    leftPadding: 20
    rightPadding: 20
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 16
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 12
            color: Qt.rgba(cell.tint.r, cell.tint.g, cell.tint.b, 0.12)
            KTIcon {
                anchors.centerIn: parent
                name: cell.iconName
                color: cell.tint
                size: 26
            }
        }
        KTLabel {
            Layout.fillWidth: true
            text: cell.name
            elide: Text.ElideRight
            font.pixelSize: 17
        }
        KTLabel {
            text: "›"
            font.pixelSize: 24
            opacity: 0.35
        }
    }

    background: Rectangle {
        color: cell.down ? Qt.rgba(0.5, 0.5, 0.55, 0.22)
             : cell.hovered || cell.keyboardFocus ? Qt.rgba(0.5, 0.5, 0.55, 0.12) : "transparent"
        radius: 12
        border.width: cell.keyboardFocus ? 2 : 0
        border.color: cell.tint
    }
}
