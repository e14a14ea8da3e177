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

    LockCover {
        id: cover
        controller: view.controller
        content: navigation
    }

    PasswordDialog {
        id: passwordDialog
        dialog: view.controller.authenticationDialog
        level: cover.level + 2
    }
}
