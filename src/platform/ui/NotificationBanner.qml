import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A notification shown inside the app: slides down from the top, then away after a while
// or when tapped. Notifications that arrive meanwhile wait their turn, so each is seen.
Pane {
    id: banner
    objectName: "notificationBanner"

    property string title
    property string body
    // How long one stays while the window is in front.
    property int displayTime: 5000
    // Waiting their turn: [{ title, body }].
    property var queue: []
    readonly property bool shown: state === "shown"
    readonly property bool sliding: slide.running

    function show(newTitle, newBody) {
        queue = queue.concat([{ title: newTitle, body: newBody }])
        showNext()
    }

    function dismiss() {
        state = ""
    }

    function showNext() {
        if (shown || sliding || queue.length === 0)
            return
        const next = queue[0]
        queue = queue.slice(1)
        title = next.title
        body = next.body
        state = "shown"
    }

    x: 12
    width: Window.width - 24
    y: -height - 12
    z: 100
    padding: 14
    visible: shown || sliding
    Material.elevation: 8
    Material.background: Material.theme === Material.Dark ? "#2C2C2E" : "#FFFFFF"
    background: Rectangle {
        radius: 16
        color: banner.Material.background
        border.color: Qt.rgba(0, 0, 0, 0.08)
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title + ". " + body

    states: State {
        name: "shown"
        PropertyChanges { target: banner; y: 12 }
    }
    transitions: Transition {
        id: slide
        NumberAnimation {
            property: "y"
            duration: 280
            easing.type: Easing.OutCubic
        }
    }
    // The next one slides in once this one is out of sight (after the state change is over).
    onSlidingChanged: if (!sliding && !shown) Qt.callLater(showNext)

    Timer {
        // Counts only while the window is in front, so a banner is not used up unseen.
        interval: banner.displayTime
        running: banner.shown && banner.Window.active
        onTriggered: banner.dismiss()
    }

    TapHandler {
        onTapped: banner.dismiss()
    }

    ColumnLayout {
        width: parent.width
        spacing: 2

        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: banner.title
            font.weight: Font.DemiBold
            font.pixelSize: 15
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: banner.body
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            opacity: 0.8
        }
    }
}
