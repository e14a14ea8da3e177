import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// Everything a window shows: the root screen (cross-dissolving when replaced), the screens
// presented over it as sheets or full-screen, alerts and action sheets, and toasts.
Item {
    id: shellView

    required property QtObject shell

    ViewHost {
        id: root
        anchors.fill: parent
        controller: shellView.shell.rootViewController
        onControllerChanged: if (shellView.shell.crossDissolve) fade.restart()
        NumberAnimation { id: fade; target: root; property: "opacity"; from: 0; to: 1; duration: 300 }
    }

    Repeater {
        model: shellView.shell.presentedViewControllers
        Item {
            id: entry
            required property QtObject modelData
            readonly property bool isAlert: modelData.presentedAsAlert
            // The sheet or alert reads its screen until it is gone itself.
            Component.onCompleted: modelData.keepWhileShown(entry)
            LazyLoader {
                active: entry.isAlert
                url: Qt.resolvedUrl("AlertView.qml")
                properties: ({ "controller": entry.modelData })
            }
            LazyLoader {
                active: !entry.isAlert
                url: Qt.resolvedUrl("SheetView.qml")
                properties: ({ "presented": entry.modelData })
            }
        }
    }

    // Made with the first toast.
    Loader {
        id: toastLoader
        active: false
        // A plain item carries the alert: Qt's text controls put their own role back. While
        // it shows it sits in the popups' layer, so a refusal inside a sheet is seen and read
        // out there too; the layer is left alone otherwise.
        sourceComponent: Item {
            id: toast
            objectName: "toast"
            parent: opacity > 0 ? Overlay.overlay : shellView
            z: shellView.shell.toastLevel
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 96
            width: Math.min(toastLabel.implicitWidth, shellView.width - 32)
            height: toastLabel.height
            opacity: 0
            // Shown only while it can be seen, as an alert, so screen readers announce it as
            // it appears.
            visible: opacity > 0
            Accessible.role: Accessible.AlertMessage
            Accessible.name: toastLabel.text
            function play() { toastAnimation.restart() }
            Label {
                id: toastLabel
                width: toast.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                padding: 12
                leftPadding: 18
                rightPadding: 18
                color: "white"
                text: shellView.shell.toastText
                Accessible.ignored: true
                // Lifted off a dark page, as it stands out on a light one.
                background: Rectangle {
                    radius: Math.min(height / 2, 22)
                    color: NamedColors.dark ? Qt.rgba(0.25, 0.25, 0.28, 0.96) : Qt.rgba(0.1, 0.1, 0.12, 0.9)
                }
            }
            SequentialAnimation {
                id: toastAnimation
                NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 200 }
                PauseAnimation { duration: 2000 }
                NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 300 }
            }
        }
    }
    Connections {
        target: shellView.shell
        function onToastChanged() {
            toastLoader.active = true
            toastLoader.item.play()
        }
    }
}
