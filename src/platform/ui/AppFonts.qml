pragma Singleton
import QtQuick
import QtQuick.Controls

// The app's type: the system sans for text, and for live counters a family whose digits all
// have one width (DejaVu Sans), so a ticking counter never jitters.
QtObject {
    readonly property string textFamily: Qt.application.font.family
    // The family the style gives its labels (its own where that is installed), for plain
    // Text that must look like a Label.
    readonly property string labelFamily: labelProbe.font.family
    readonly property Label labelProbe: Label {}
    readonly property string counterFamily: "DejaVu Sans"
    readonly property int regular: Font.Normal
    readonly property int medium: Font.Medium
    readonly property int semibold: Font.DemiBold
    readonly property int bold: Font.Bold
}
