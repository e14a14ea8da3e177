import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A presented screen: a sheet that rises from the bottom and can be swiped or clicked away,
// or, full-screen, one that only its own controls close.
Popup {
    id: popup

    required property QtObject presented
    readonly property bool full: presented.presentedFullScreen

    parent: Overlay.overlay
    width: parent.width
    height: full ? parent.height : parent.height - 44
    y: parent.height - height
    padding: 0
    topPadding: full ? 0 : 18
    modal: true
    Overlay.modal: DimLayer {}
    visible: true
    // Takes the focus from the screen below, so Escape closes a sheet and the screen's own keys
    // work; Tab stays inside while it is open.
    focus: true
    // A screen holding typed text is not closed by a stray key or click: it asks first.
    closePolicy: full || presented.holdsTypedChanges ? Popup.NoAutoClose
                                                     : Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: if (presented) presented.dismiss()

    enter: Transition {
        NumberAnimation { property: "y"; from: popup.parent.height; duration: 300; easing.type: Easing.OutCubic }
    }
    background: Rectangle {
        color: popup.Material.backgroundColor
        radius: popup.full ? 0 : 12

        // The grabber that says a sheet can be swiped down.
        Rectangle {
            visible: !popup.full
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            width: 36
            height: 5
            radius: 2.5
            color: Qt.rgba(0.5, 0.5, 0.55, 0.45)
        }
    }
    // Announced by the presented screen's title as a dialog.
    contentItem: ViewHost {
        controller: popup.presented
        // What the screen itself leaves of Escape.
        Keys.onEscapePressed: if (!popup.full) popup.presented.requestDismissal()
        Accessible.role: Accessible.Dialog
        Accessible.name: {
            const p = popup.presented
            if (!p)
                return ""
            // A presented navigation stack is named by its top screen.
            const stack = p.viewControllers
            return stack && stack.length > 0 ? stack[stack.length - 1].title : p.title
        }
    }

    // A downward swipe closes a sheet, as on a phone.
    DragHandler {
        enabled: !popup.full
        target: null
        xAxis.enabled: false
        onActiveChanged: if (!active && translation.y > 120) popup.presented.requestDismissal()
    }
}
