import QtQuick

// Shows a screen: loads its controller's view and hands it the controller.
Loader {
    id: host

    property QtObject controller

    onControllerChanged: load()
    Component.onCompleted: load()

    function load() {
        if (controller && controller.viewSource.toString() !== "")
            setSource(controller.viewSource, { "controller": controller })
        else
            source = ""
    }
}
