import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// The frame of the reward and investment editors: a bar with Cancel, the title and Save in
// the habit's colour, and the fields one under the other at a readable width. Escape cancels
// and Return saves.
Page {
    id: page

    required property QtObject editor
    property color tint: editor.tintColor.a > 0 ? editor.tintColor : Material.accent
    readonly property color tintText: (NamedColors.dark, NamedColors.textColor(tint))
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
    default property alias fields: column.data

    signal saveRequested()
    signal cancelRequested()

    background: null
    focus: true
    Keys.onEscapePressed: page.cancelRequested()
    Keys.onReturnPressed: page.saveRequested()
    Keys.onEnterPressed: page.saveRequested()

    // A field of the editor: its caption above a large button showing the value.
    component FieldButton: Button {
        id: field
        property string caption
        property color tint
        implicitHeight: 64
        flat: true
        Accessible.role: Accessible.Button
        Accessible.name: caption + ": " + text
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: KTLabel {
            text: field.text
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: (NamedColors.dark, NamedColors.textColor(field.tint))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
        }
        background: Rectangle {
            radius: 16
            color: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
            border.width: field.visualFocus ? 2 : 1
            border.color: field.visualFocus ? field.tint : Qt.rgba(0.5, 0.5, 0.55, 0.25)
            opacity: field.down ? 0.7 : 1
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: field.tint
                opacity: field.hovered ? 0.06 : 0
            }
        }
    }

    header: ToolBar {
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52

        ToolButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.3)
            text: qsTrId("button.cancel")
            font.pixelSize: 17
            font.capitalization: Font.MixedCase
            Material.foreground: page.tintText
            onClicked: page.cancelRequested()
            Accessible.name: text
            Accessible.onPressAction: page.cancelRequested()
        }
        KTLabel {
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * Math.max(cancelButton.width, saveButton.width) - 8)
            horizontalAlignment: Text.AlignHCenter
            text: page.editor.title
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 13
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ToolButton {
            id: saveButton
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.3)
            text: qsTrId("button.save")
            font.pixelSize: 17
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            Material.foreground: page.tintText
            onClicked: page.saveRequested()
            Accessible.name: text
            Accessible.onPressAction: page.saveRequested()
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Math.round((parent.width - page.columnWidth) / 2)
            y: 24
            width: page.columnWidth
            spacing: 8
        }
    }
}
