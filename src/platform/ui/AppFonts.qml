pragma Singleton
import QtQuick

// The app's type: the system sans for text, and for live counters a family whose digits all
// have one width (DejaVu Sans), so a ticking counter never jitters.
QtObject {
    readonly property string textFamily: Qt.application.font.family
    readonly property string counterFamily: "DejaVu Sans"
    readonly property int regular: Font.Normal
    readonly property int medium: Font.Medium
    readonly property int semibold: Font.DemiBold
    readonly property int bold: Font.Bold
}
