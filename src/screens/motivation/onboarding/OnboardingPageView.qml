import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Shell

// One introductory page: its picture, title and description, centred.
Item {
    id: pageView

    required property string imageName
    required property string title
    required property string description
    // Short windows give the picture less room, so the texts always fit.
    readonly property real imageHeight: Math.max(96, Math.min(224, height - column.textHeight - 48))

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Column {
        id: column
        readonly property real textHeight: titleLabel.implicitHeight + descriptionLabel.implicitHeight + 2 * spacing + 8
        anchors.centerIn: parent
        width: Math.min(parent.width, AppMetrics.maxContentWidth)
        spacing: 16

        Image {
            objectName: "onboardingImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 80, pageView.imageHeight * 1.25)
            height: pageView.imageHeight
            fillMode: Image.PreserveAspectFit
            sourceSize.height: 2 * 224
            smooth: true
            source: "qrc:/onboarding/" + pageView.imageName + (NamedColors.dark ? "-dark" : "") + ".svg"
            Accessible.role: Accessible.Graphic
            Accessible.name: pageView.title
            Accessible.ignored: true
        }
        KTLabel {
            id: titleLabel
            objectName: "onboardingTitle"
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            text: pageView.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 22
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        KTLabel {
            id: descriptionLabel
            width: parent.width - 64
            anchors.horizontalCenter: parent.horizontalCenter
            text: pageView.description
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 17
            font.weight: Font.Medium
            color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
