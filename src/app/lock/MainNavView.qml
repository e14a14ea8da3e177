import QtQuick
import Brevant.Shell

// The habit list's navigation, and over the whole window the privacy lock's cover.
Item {
    id: view

    required property QtObject controller

    NavigationView {
        id: navigation
        objectName: "mainNavigation"
        anchors.fill: parent
        controller: view.controller
        barBackgroundColor: view.controller.barBackgroundColor
        // Behind the cover nothing can take the focus, a click or a screen reader's look;
        // the cover still draws it, blurred.
        visible: !view.controller.blurEffect
    }

    // The cover and the password dialog exist only while they show: a launch with the lock
    // off makes neither.
    LazyLoader {
        active: view.controller.blurEffect
        url: Qt.resolvedUrl("LockCover.qml")
        properties: ({ "controller": view.controller, "content": navigation })
    }

    LazyLoader {
        active: view.controller.authenticationDialog.active
        url: Qt.resolvedUrl("PasswordDialog.qml")
        // Above the cover (10) and the lock's own alert.
        properties: ({ "dialog": view.controller.authenticationDialog, "level": 12 })
    }
}
