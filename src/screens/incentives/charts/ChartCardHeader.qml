import QtQuick
import QtQuick.Controls
import Brevant.Kit

// A chart card's title with the records options button at its right.
Item {
    id: header

    property string title
    property color tintColor
    property string optionsObjectName
    signal optionsPressed()

    implicitHeight: Math.max(titleLabel.implicitHeight, options.implicitHeight)

    KTLabel {
        id: titleLabel
        anchors.left: parent.left
        anchors.right: options.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    KTIconButton {
        id: options
        objectName: header.optionsObjectName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "action-more"
        iconColor: header.tintColor
        accessibleName: qsTrId("statistic.chart.options.accessibility")
        onClicked: header.optionsPressed()
    }
}
