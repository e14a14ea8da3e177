import QtQuick
import QtQuick.Controls
import Brevant.Kit

// The quote of the day on a pink gradient card, with a button to hide it for today.
Item {
    id: header

    property string quote
    property string author
    signal closeRequested()

    implicitHeight: content.implicitHeight + 36 + 32

    // One element for a screen reader: the quote and its author, then the close button.
    KTQuoteOfTheDayCard {
        id: card
        objectName: "quoteCard"
        Accessible.role: Accessible.StaticText
        Accessible.name: header.author !== "" ? header.quote + " – " + header.author : header.quote
        anchors.fill: parent
        anchors.margins: 16

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 18
            anchors.rightMargin: 40
            spacing: 8

            KTLabel {
                objectName: "quoteLabel"
                width: parent.width
                text: header.quote
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            KTLabel {
                objectName: "authorLabel"
                width: parent.width
                text: header.author
                color: "white"
                opacity: 0.95
                font.pixelSize: 14
                horizontalAlignment: Text.AlignRight
                Accessible.ignored: true
            }
        }

        KTIconButton {
            objectName: "quoteCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            iconName: "action-close/white"
            iconColor: "white"
            iconSize: 24
            accessibleName: qsTrId("accessibility.quote.close")
            onClicked: header.closeRequested()
        }
    }
}
