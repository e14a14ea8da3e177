import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// The app's phone-sized window; it shows the root screen the scene chose.
ApplicationWindow {
    id: window
    objectName: "appWindow"

    property QtObject shell
    property bool storeUnavailable: false
    property bool dark: false

    width: 390
    height: 844
    minimumWidth: 280
    minimumHeight: 560
    visible: true
    title: qsTrId("app.name")

    Material.theme: dark ? Material.Dark : Material.Light
    Material.accent: (NamedColors.dark, NamedColors.color("habitColor1"))
    color: (NamedColors.dark, NamedColors.color("cardLayerBelowColor"))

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

    StoreErrorDialog {
        objectName: "storeErrorDialog"
        visible: window.storeUnavailable
    }
}
