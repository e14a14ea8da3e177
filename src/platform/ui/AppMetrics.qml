pragma Singleton
import QtQuick

// Measures every screen shares: the margin at the window's sides and the widest a column of
// cards or text grows, so wide desktop windows stay readable.
QtObject {
    readonly property int pageMargin: 16
    readonly property int maxContentWidth: 560
    // The longest text a field takes: what one text of an export file may hold, so that
    // whatever is written can be restored.
    readonly property int maxTextLength: 10000
}
