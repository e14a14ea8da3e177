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
    Loader {
        active: view.controller.blurEffect
        sourceComponent: LockCover {
            controller: view.controller
            content: navigation
        }
    }

    Loader {
        active: view.controller.authenticationDialog.active
        sourceComponent: PasswordDialog {
            dialog: view.controller.authenticationDialog
            // Above the cover (10) and the lock's own alert.
            level: 12
        }
    }
}
