import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Kit

// The quote of the day on a pink gradient card, with a button to hide it for today.
Item {
    id: header

    property string quote
    property string author
    signal closeRequested()

    implicitHeight: content.implicitHeight + 36 + 32

    KTQuoteOfTheDayCard {
        id: card
        Accessible.role: Accessible.StaticText
        Accessible.name: header.author !== "" ? header.quote + " – " + header.author : header.quote
        anchors.fill: parent
        anchors.margins: 16

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 18
            anchors.rightMargin: 40
            spacing: 8

            Label {
                objectName: "quoteLabel"
                Layout.fillWidth: true
                text: header.quote
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Label {
                objectName: "authorLabel"
                Layout.fillWidth: true
                text: header.author
                color: "white"
                opacity: 0.85
                font.pixelSize: 14
                horizontalAlignment: Text.AlignRight
            }
        }

        ToolButton {
            objectName: "quoteCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            icon.source: "image://icons/action-close/white"
            icon.color: "white"
            onClicked: header.closeRequested()
            Accessible.name: qsTrId("accessibility.quote.close")
            Accessible.onPressAction: header.closeRequested()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTrId("accessibility.quote.close")
        }
    }
}
