import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The app's phone-sized window; it shows the root screen the scene chose.
ApplicationWindow {
    id: window
    objectName: "appWindow"

    property Component rootScreen: LaunchScreen {}
    property bool storeUnavailable: false

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: qsTrId("app.name")

    Material.theme: Material.System
    Material.accent: "#FC5C65"

    Loader {
        id: rootLoader
        objectName: "rootLoader"
        anchors.fill: parent
        sourceComponent: window.rootScreen
    }

    function showBanner(title, body) {
        banner.show(title, body)
    }

    NotificationBanner {
        id: banner
    }

    StoreErrorDialog {
        objectName: "storeErrorDialog"
        visible: window.storeUnavailable
    }
}
