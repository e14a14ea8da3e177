import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// A navigation stack: a bar with the back button and the top screen's title, and the
// screens sliding in and out below it.
Page {
    id: page

    required property QtObject controller
    readonly property QtObject topController: controller.viewControllers.length > 0
        ? controller.viewControllers[controller.viewControllers.length - 1] : null
    readonly property color barTint: controller.barTintColor.a > 0 ? controller.barTintColor
                                                                   : Material.accent
    readonly property bool canGoBack: controller.viewControllers.length > 1
    // The bar's own fill when a navigation sets one; else the page's.
    property color barBackgroundColor: "transparent"

    // Escape, Alt+Left and the mouse's back button go back. Keys come here only when no
    // screen above took them, and a dialog or sheet on top keeps them to itself.
    Keys.onPressed: (event) => {
        const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
            || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
        if (back && page.canGoBack) {
            page.controller.popViewController()
            event.accepted = true
        }
    }
    // Titles in the tint take its readable shade.
    readonly property color barTextTint: (NamedColors.dark, NamedColors.textColor(barTint))

    // The bars are flat: plain rectangles in the page's colour or the navigation's own.
    header: Rectangle {
        visible: !page.controller.navigationBarHidden
        color: page.barBackgroundColor.a > 0 ? page.barBackgroundColor : page.Material.background
        height: visible ? 52 : 0
        Accessible.role: Accessible.ToolBar

        // Made with the first screen pushed: a root screen has nothing to go back to.
        Loader {
            id: back
            active: page.canGoBack
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: ToolButton {
                id: backButton
                objectName: "backButton"
                // A title that would crowd the screen's own gives way to the arrow alone.
                readonly property string backTitle:
                    (page.controller.titles, page.controller.backTitleFor(page.topController))
                // It also gives way when the screen's title would not fit beside it.
                text: backMetrics.advanceWidth > page.width * 0.3
                      || titleMetrics.advanceWidth + 2 * Math.max(backMetrics.advanceWidth + 16, rightButtons.width, 56) > page.width
                      ? "‹" : "‹ " + backTitle
                TextMetrics {
                    id: backMetrics
                    font.pixelSize: 17
                    text: "‹ " + backButton.backTitle
                }
                font.pixelSize: 17
                font.capitalization: Font.MixedCase
                Material.foreground: page.barTextTint
                contentItem: Label { text: backButton.text; textFormat: Text.PlainText; font: backButton.font; color: backButton.Material.foreground; verticalAlignment: Text.AlignVCenter }
                onClicked: page.controller.popViewController()
                Accessible.name: backTitle
                Accessible.onPressAction: page.controller.popViewController()
            }
        }
        Row {
            id: rightButtons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: page.topController ? page.topController.rightBarButtonItems : []
                delegate: barButton
            }
        }
        TextMetrics {
            id: titleMetrics
            font.pixelSize: 17
            font.weight: Font.DemiBold
            text: page.topController ? page.topController.title : ""
        }
        Label {
            // Centred, clear of the back button and the buttons at the right; a title too long
            // for the centre takes all the room between them, then shrinks a little before it
            // is cut.
            readonly property real leftEdge: Math.max(back.item ? back.width : 0, 8)
            readonly property real rightEdge: Math.max(rightButtons.width, 8)
            readonly property real centredWidth: parent.width - 2 * Math.max(leftEdge, rightEdge, 56)
            readonly property bool centred: titleMetrics.advanceWidth <= centredWidth
            anchors.verticalCenter: parent.verticalCenter
            x: centred ? (parent.width - width) / 2 : leftEdge + 4
            width: centred ? centredWidth : Math.max(0, parent.width - leftEdge - rightEdge - 8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            text: page.topController ? page.topController.title : ""
            textFormat: Text.PlainText
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
            // Screen readers jump between screens by their titles.
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    footer: Rectangle {
        visible: !page.controller.toolbarHidden && page.topController
                 && page.topController.toolbarItems.length > 0
        color: page.Material.background
        height: visible ? 52 : 0
        Accessible.role: Accessible.ToolBar

        Row {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 5
            // The width the buttons and the gaps leave, shared by the flexible spaces.
            readonly property real flexibleWidth: {
                let fixed = 0, flexible = 0, items = 0
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i]
                    if (child.flexible === undefined)
                        continue
                    ++items
                    if (child.flexible)
                        ++flexible
                    else
                        fixed += child.implicitWidth
                }
                return flexible > 0 ? Math.max(0, (width - fixed - spacing * (items - 1)) / flexible) : 0
            }
            Repeater {
                model: page.topController ? page.topController.toolbarItems : []
                delegate: barButton
            }
        }
    }

    Component {
        id: barButton
        Item {
            required property QtObject modelData
            readonly property bool flexible: modelData.flexibleSpace
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            implicitWidth: flexible ? 0 : button.implicitWidth
            implicitHeight: button.implicitHeight
            width: flexible && parent && parent.flexibleWidth !== undefined ? parent.flexibleWidth
                                                                            : implicitWidth
            ToolButton {
                id: button
                visible: !modelData.flexibleSpace
                enabled: modelData.enabled
                objectName: "barButton_" + modelData.icon
                text: modelData.icon === "" ? modelData.title : ""
                font.capitalization: Font.MixedCase
                icon.source: modelData.icon !== "" ? "image://icons/" + modelData.icon : ""
                icon.color: page.barTint
                Material.foreground: page.barTextTint
                onClicked: modelData.trigger()
                // Icon buttons speak and show their title; hovering shows the key as well.
                Accessible.name: modelData.title
                Accessible.onPressAction: modelData.trigger()
                ToolTip.visible: hovered && modelData.title !== ""
                                 && (modelData.icon !== "" || modelData.shortcut !== "")
                ToolTip.delay: 600
                ToolTip.text: modelData.toolTip
                // Works while the button can be pressed: not under a sheet, an alert or a
                // menu (they block the window's shortcuts), nor behind the privacy lock.
                Shortcut {
                    sequence: modelData.shortcut
                    enabled: modelData.shortcut !== "" && button.visible && button.enabled
                    onActivated: modelData.trigger()
                }
            }
        }
    }

    StackView {
        id: stack
        anchors.fill: parent

        function sync() {
            const wanted = page.controller.viewControllers
            // Pop what is no longer there, then push what is new.
            while (depth > 0 && (depth > wanted.length || get(depth - 1).controller !== wanted[depth - 1]))
                pop()
            for (let i = depth; i < wanted.length; ++i)
                push(hostComponent, { "controller": wanted[i] })
        }

        Component.onCompleted: sync()
        Connections {
            target: page.controller
            function onStackChanged() { stack.sync() }
        }
    }

    Component {
        id: hostComponent
        ViewHost {}
    }

    // Over the screens, taking only the back button: every other press goes through.
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.BackButton
        onClicked: if (page.canGoBack) page.controller.popViewController()
    }
}
