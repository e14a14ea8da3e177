import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Incentives
import Brevant.Shell

// What the share sheet passes on: the picture, shown small, or the link.
Item {
    id: content

    required property ShareSheet model

    // The picture fits the sheet's width, small enough that the actions fit below it in the
    // shortest window.
    readonly property real maxPreviewHeight: 200
    implicitWidth: 280
    // The height does not follow the width, so the sheet never lays itself out twice.
    implicitHeight: model.isLink ? link.implicitHeight + 8 : maxPreviewHeight + 8

    Image {
        id: preview
        objectName: "sharePreview"
        visible: !content.model.isLink
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(content.maxPreviewHeight, (content.width - 32) / content.model.previewAspectRatio)
        width: height * content.model.previewAspectRatio
        source: content.model.previewSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("accessibility.share.preview")

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0.5, 0.5, 0.55, 0.3)
            radius: 2
        }
    }

    KTLabel {
        id: link
        objectName: "shareLink"
        visible: content.model.isLink
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: content.model.linkText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font.pixelSize: 15
        color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
