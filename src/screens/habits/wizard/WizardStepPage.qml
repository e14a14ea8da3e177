import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// The frame of a wizard step: which step of how many, a question, the step's content centred
// in a readable column, and the button that moves on at the bottom. Escape goes back a step.
Page {
    id: page

    property string stepText
    property string heading
    property string hint
    property alias actionTitle: action.text
    property color tint: (NamedColors.dark, NamedColors.color("habitColor1"))
    default property alias content: body.data
    signal actionTriggered()
    signal backRequested()

    background: null
    focus: true
    Material.accent: tint
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: page.backRequested()
    // Return anywhere on the step moves on; a focused button takes Return itself.
    Keys.onReturnPressed: page.actionTriggered()
    Keys.onEnterPressed: page.actionTriggered()

    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin - 16, AppMetrics.maxContentWidth)

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            width: page.columnWidth
            x: Math.round((parent.width - width) / 2)
            y: Math.max(24, Math.round((scroller.height - implicitHeight) / 2) - 24)
            spacing: 10

            KTLabel {
                Layout.fillWidth: true
                visible: text !== ""
                text: page.stepText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
                color: page.tint
            }
            KTLabel {
                Layout.fillWidth: true
                text: page.heading
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 24
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            KTLabel {
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                visible: text !== ""
                text: page.hint
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15
                opacity: 0.7
            }
            ColumnLayout {
                id: body
                Layout.fillWidth: true
                // The whole column, so the steps' centred items centre on the page: left
                // alone, the body would take no more than its widest item's maximum.
                Layout.maximumWidth: page.columnWidth
                spacing: 12
            }
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: action.height + 40

        KTButtonActionPrimary {
            id: action
            objectName: "wizardActionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(page.columnWidth, 360)
            tintColor: page.tint
            shadowGlow: true
            onClicked: page.actionTriggered()
            Accessible.role: Accessible.Button
        }
    }
}
