import QtQuick
import QtQuick.Controls
import Brevant.Shell

// The app's phone-sized window; it shows the root screen the scene chose.
AppWindowBase {
    id: window
    objectName: "appWindow"

    property QtObject shell
    property bool storeUnavailable: false
    // When the store is damaged and a backup is kept: the backup's date, for the store dialog.
    property string backupDate: ""
    signal restoreBackupRequested()

    visible: true
    title: qsTrId("app.name")

    // Closing the window must not lose what was typed into an open editor: it asks first.
    onClosing: (close) => close.accepted = !window.shell || window.shell.confirmClosing()
    Connections {
        target: window.shell
        function onCloseConfirmed() { window.close() }
    }

    // Ctrl+Q quits the way closing the window does; Ctrl+W closes what Escape closes. Both
    // work over sheets and alerts, and neither behind the privacy lock.
    Shortcut {
        sequences: window.shell ? window.shell.desktopKeys(StandardKey.Quit, "Ctrl+Q") : []
        context: Qt.ApplicationShortcut
        enabled: window.shell !== null && !window.shell.locked
        onActivated: window.close()
    }
    Shortcut {
        sequences: window.shell ? window.shell.desktopKeys(StandardKey.Close, "Ctrl+W") : []
        context: Qt.ApplicationShortcut
        enabled: window.shell !== null && !window.shell.locked
        onActivated: window.shell.closeTopmost(window)
    }

    ShellView {
        objectName: "shellView"
        anchors.fill: parent
        shell: window.shell
    }

    // The banner is made with the first notification that arrives while the app is open.
    function showBanner(title, body) {
        banner.active = true
        banner.item.show(title, body)
    }

    LazyLoader {
        id: banner
        z: 100
        active: false
        url: Qt.resolvedUrl("NotificationBanner.qml")
    }

    // Made only when the store could not be opened: no launch that works pays for it.
    LazyLoader {
        id: storeError
        objectName: "storeErrorDialog"
        active: window.storeUnavailable
        visible: active
        url: Qt.resolvedUrl("StoreErrorDialog.qml")
        properties: ({ "visible": true })
        onLoaded: item.backupDate = Qt.binding(() => window.backupDate)
    }
    Connections {
        target: storeError.item
        function onRestoreRequested() { window.restoreBackupRequested() }
    }
}
