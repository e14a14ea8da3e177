import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell
import Brevant.Kit

// The privacy lock's cover: a heavy blur of the app, over every sheet and alert, with the
// unlock button and, on top, the password dialog.
Popup {
    id: cover
    objectName: "lockCover"

    required property QtObject controller
    required property Item content
    // Over presented screens (0) and under the lock's own alert and dialog.
    readonly property int level: 10

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: level
    padding: 0
    modal: true
    Overlay.modal: Item {}
    closePolicy: Popup.NoAutoClose
    focus: true
    visible: controller.blurEffect
    enter: null
    exit: null

    onOpened: keepFocus()

    // Keyboard focus may only be on the cover or on what the lock shows above it.
    function keepFocus() {
        if (!cover.opened)
            return
        const window = cover.contentItem.Window.window
        const focus = window ? window.activeFocusItem : null
        // Up to the layer the item sits on in the overlay: the cover's, or one above it.
        let layer = focus
        while (layer && layer.parent !== cover.parent)
            layer = layer.parent
        // The cover's own layer holding the focus gives it to the button, where keys work.
        if (!layer || layer.z < cover.level || focus === cover.contentItem.parent)
            unlockButton.forceActiveFocus()
    }
    Connections {
        target: cover.contentItem.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(cover.keepFocus) }
    }
    Connections {
        target: cover.controller
        function onCoverRaised() { Qt.callLater(cover.keepFocus) }
    }

    // An opaque page: what is presented over the app (sheets, alerts, menus, toasts) is not in
    // the blurred copy and must not show through it, with or without a blur (the software
    // renderer draws none). The blur is only the look.
    background: Rectangle {
        color: (NamedColors.dark, NamedColors.color("cardLayerBelowColor"))

        // Made only while the cover shows, and named by address so that even its effects
        // module is loaded only then: it costs the launch of every user who has the lock off.
        Loader {
            id: blur
            anchors.fill: parent
            active: cover.controller.blurEffect
            onActiveChanged: load()
            Component.onCompleted: load()
            function load() {
                if (active && status === Loader.Null)
                    setSource(Qt.resolvedUrl("LockBlur.qml"), { "content": cover.content })
            }
        }
    }

    contentItem: Item {
        Accessible.role: Accessible.Pane
        Accessible.name: qsTrId("passlock.cover.title")

        Column {
            anchors.centerIn: parent
            width: unlockButton.width
            spacing: 20

            KTIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "settings-privacy-lock"
                size: 44
                color: cover.Material.foreground
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("passlock.cover.title")
                font.pixelSize: 20
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Button {
                id: unlockButton
                objectName: "unlockButton"
                width: Math.min(300, cover.width - 32)
                height: 50
                flat: true
                focusPolicy: Qt.StrongFocus
                text: cover.controller.authButtonTitle
                font.pixelSize: 17
                font.weight: Font.DemiBold
                font.capitalization: Font.MixedCase
                onClicked: cover.controller.onAuthButtonClicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: cover.controller.onAuthButtonClicked()
                contentItem: Label {
                    text: unlockButton.text
                    font: unlockButton.font
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    readonly property color fill:
                        (NamedColors.dark, NamedColors.fillUnderWhiteText(NamedColors.color("habitColor1")))
                    radius: 10
                    color: unlockButton.down ? Qt.darker(fill, 1.15)
                         : unlockButton.hovered ? Qt.lighter(fill, 1.08) : fill
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                KTFocusRing {
                    target: unlockButton
                    cornerRadius: 10
                    visible: unlockButton.visualFocus
                }
            }
        }
    }
}
