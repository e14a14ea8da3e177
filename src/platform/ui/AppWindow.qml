import QtQuick
import QtQuick.Controls
import Brevant.Shell

// The app's phone-sized window; it shows the root screen the scene chose.
AppWindowBase {
    id: window
    objectName: "appWindow"

    property QtObject shell
    property bool storeUnavailable: false

    visible: true
    title: qsTrId("app.name")

    ShellView {
        objectName: "shellView"
        anchors.fill: parent
        shell: window.shell
    }

    function showBanner(title, body) {
        banner.show(title, body)
    }

    NotificationBanner {
        id: banner
    }

    // Made only when the store could not be opened: no launch that works pays for it.
    Loader {
        objectName: "storeErrorDialog"
        active: window.storeUnavailable
        visible: active
        sourceComponent: StoreErrorDialog { visible: true }
    }
}
