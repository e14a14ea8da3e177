import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// The template list: a close button, the question, and one row per template. Arrow keys and
// Tab move through the rows, Return picks one, Escape closes the wizard.
Page {
    id: page
    objectName: "habitSelectionPage"

    required property HabitSelectionVC controller
    readonly property color tint: (NamedColors.dark, NamedColors.color("habitColor1"))
    readonly property real columnWidth: Math.min(width - 16, AppMetrics.maxContentWidth)
    // Set by the first key press, so the row under the keyboard shows only to keyboard users.
    property bool keyboardUsed: false

    background: null
    focus: true
    Material.accent: tint
    Keys.onEscapePressed: page.controller.closeButtonPressd()
    Component.onCompleted: list.forceActiveFocus()

    ListView {
        id: list
        objectName: "templateList"
        anchors.fill: parent
        model: page.controller.templateRows
        focus: true
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        currentIndex: 0
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 16
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Keys.onPressed: (event) => { page.keyboardUsed = true; event.accepted = false }
        Keys.onReturnPressed: page.controller.selectRow(currentIndex)
        Keys.onEnterPressed: page.controller.selectRow(currentIndex)
        Accessible.role: Accessible.List
        Accessible.name: page.controller.title
        // The list opens at its top, close button and question in full, even when the question
        // takes two lines and the first row is made current.
        Component.onCompleted: positionViewAtBeginning()

        header: Item {
            width: list.width
            height: heading.implicitHeight + 84

            ToolButton {
                id: close
                objectName: "closeButton"
                x: Math.max(4, Math.round((parent.width - page.columnWidth) / 2) - 4)
                y: 8
                icon.source: "image://icons/action-close"
                icon.color: page.tint
                onClicked: page.controller.closeButtonPressd()
                Keys.onReturnPressed: page.controller.closeButtonPressd()
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("button.close")
                Accessible.onPressAction: page.controller.closeButtonPressd()
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTrId("button.close")
            }
            KTLabel {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64
                width: page.columnWidth - 24
                text: page.controller.title
                wrapMode: Text.WordWrap
                font.pixelSize: 28
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        delegate: HabitTemplateCell {
            required property var modelData
            required property int index
            name: modelData.name
            iconName: modelData.icon
            tint: page.tint
            x: Math.round((list.width - width) / 2)
            width: page.columnWidth
            focus: ListView.isCurrentItem
            keyboardFocus: visualFocus || (activeFocus && page.keyboardUsed)
            onClicked: page.controller.selectRow(index)
        }
    }
}
