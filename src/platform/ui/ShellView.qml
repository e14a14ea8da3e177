import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 96
        active: false
        // A plain item carries the alert: Qt's text controls put their own role back.
        sourceComponent: Item {
            id: toast
            objectName: "toast"
            implicitWidth: toastLabel.implicitWidth
            implicitHeight: toastLabel.implicitHeight
            opacity: 0
            // Shown only while it can be seen, as an alert, so screen readers announce it as
            // it appears.
            visible: opacity > 0
            Accessible.role: Accessible.AlertMessage
            Accessible.name: toastLabel.text
            function play() { toastAnimation.restart() }
            Label {
                id: toastLabel
                padding: 12
                leftPadding: 18
                rightPadding: 18
                color: "white"
                text: shellView.shell.toastText
                Accessible.ignored: true
                background: Rectangle { radius: height / 2; color: Qt.rgba(0.1, 0.1, 0.12, 0.9) }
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
