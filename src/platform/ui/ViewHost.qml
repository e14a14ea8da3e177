import QtQuick

// Shows a screen: loads its controller's view and hands it the controller. The controller
// stays while the view does (a popped page sliding out), so the view never reads it gone.
Loader {
    id: host

    property QtObject controller
    // The controller given at creation arrives before completion: the view is made once, at
    // completion, and again only when a later controller replaces it.
    property bool completed: false

    onControllerChanged: if (completed) load()
    Component.onCompleted: {
        completed = true
        load()
    }

    function load() {
        if (controller && controller.viewSource.toString() !== "") {
            setSource(controller.viewSource, { "controller": controller })
            controller.keepWhileShown(item)
        } else {
            source = ""
        }
    }
}
