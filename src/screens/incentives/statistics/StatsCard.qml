import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Kit
import Brevant.Shell

// A statistics card: a titled list of figures (`rows`: caption, value, objectName), divided
// by hairlines.
KTShadowCard {
    id: card

    property string title
    property string icon
    property color tintColor: Material.accent
    property var rows: []

    implicitHeight: body.implicitHeight + 28
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Column {
        id: body
        x: 16
        y: 14
        width: card.width - 32

        Row {
            spacing: 10
            height: 36
            KTIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.icon
                color: card.tintColor
                size: 22
            }
            KTLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: body.width - 32
                text: card.title
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: card.rows
            Column {
                required property var modelData
                required property int index
                width: body.width
                Rectangle {
                    width: parent.width
                    height: 1
                    color: card.Material.dividerColor
                }
                StatsRow {
                    width: parent.width
                    caption: modelData.caption
                    value: modelData.value
                    valueObjectName: modelData.name
                }
            }
        }
    }
}
