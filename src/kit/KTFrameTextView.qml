import QtQuick
import QtQuick.Controls
import Brevant.Shell

// A multi-line text field in a rounded frame.
ScrollView {
    id: view

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias textArea: area
    property string accessibleName
    // Return (not Shift+Return, which starts a new line) confirms instead of breaking the line.
    property bool returnConfirms: false
    property int maximumLength: AppMetrics.maxTextLength
    signal confirmed()

    implicitHeight: 120

    function returnKey(event) {
        if (returnConfirms && !(event.modifiers & Qt.ShiftModifier))
            confirmed()
        else
            event.accepted = false
    }
    background: Rectangle {
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0.5, 0.5, 0.55, 0.35)
    }

    TextArea {
        id: area
        padding: 8
        wrapMode: TextEdit.Wrap
        background: null
        // Named by its placeholder unless the screen names it.
        Accessible.role: Accessible.EditableText
        Accessible.name: view.accessibleName !== "" ? view.accessibleName : placeholderText
        Accessible.multiLine: true
        Keys.onReturnPressed: (event) => view.returnKey(event)
        Keys.onEnterPressed: (event) => view.returnKey(event)
        // Tab leaves the field for the next control, as in every desktop form; nobody types
        // a tab character into a note.
        Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        // What goes past the longest text (a paste) is left out.
        onTextChanged: if (length > view.maximumLength) remove(view.maximumLength, length)
    }
}
