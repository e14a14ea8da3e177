import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevant.Kit

// A stand-in screen for the gallery: its title and a card.
Page {
    required property QtObject controller

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        Label { text: controller.title; font.pixelSize: 28; font.weight: Font.Bold }
        KTShadowCard {
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            Label {
                anchors.centerIn: parent
                text: "2d 1h 12m 40s"
                font.pixelSize: 26
                font.weight: Font.DemiBold
            }
        }
        Item { Layout.fillHeight: true }
    }
}
