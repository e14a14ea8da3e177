import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Shell

// One figure of a statistics card: the caption at the left, the value at the right; both wrap
// rather than clip when the window is narrow or the words are long.
Item {
    id: row

    property string caption
    property string value
    property string valueObjectName

    implicitHeight: Math.max(captionLabel.implicitHeight, valueLabel.implicitHeight) + 14
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + value

    KTLabel {
        id: captionLabel
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.55)
        text: row.caption
        wrapMode: Text.WordWrap
        font.pixelSize: 15
        color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
    }
    KTLabel {
        id: valueLabel
        objectName: row.valueObjectName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - captionLabel.width - 12
        text: row.value
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
}
