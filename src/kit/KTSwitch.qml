import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Kit

// A switch in the platform's look. Its knob is raised by a shader effect that Qt Quick's
// software renderer (no working GPU driver, many remote desktops) does not run, and the knob
// vanishes with it; there the knob drops the effect and stands on a soft shadow of its own.
Switch {
    id: control

    readonly property bool drawsShaders: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property Item knob: indicator ? indicator.handle : null

    Binding {
        target: control.knob ? control.knob.layer : null
        property: "enabled"
        value: false
        when: !control.drawsShaders
    }

    // Below the knob (a child drawn under its parent), so it follows the knob as it slides.
    SoftRoundedRect {
        parent: control.knob
        visible: !control.drawsShaders && parent !== null
        z: -1
        y: 1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        radius: width / 2
        feather: 4
        color: "black"
        opacity: 0.26
    }
}
