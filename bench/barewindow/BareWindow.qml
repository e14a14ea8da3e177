import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The yardstick of the start-up benchmark: a phone-sized Qt Quick Controls window in the
// app's style with a toolbar, a few labels and buttons, and nothing behind them.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    header: ToolBar {
        Label { anchors.centerIn: parent; text: "Bare window"; font.pixelSize: 17 }
    }
    Column {
        anchors.centerIn: parent
        spacing: 12
        Label { text: "Nothing but Qt Quick Controls" }
        Button { text: "Press me" }
        ProgressBar { value: 0.4 }
    }
}
