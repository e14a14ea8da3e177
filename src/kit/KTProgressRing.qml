import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Brevant.Shell

// A circular progress ring: the track, the arc in the tint colour with round ends, and the
// value as text in its middle. The arc moves to a new value over `animationDuration`.
Item {
    id: ring

    // 0 to 100.
    property real value: 0
    property string text
    property color color: "steelblue"
    property real lineWidth: 12
    property int animationDuration: 1200
    property alias font: label.font
    property string accessibleName

    readonly property real shownValue: Math.max(0, Math.min(animated, 100))
    property real animated: value
    Behavior on animated { NumberAnimation { duration: ring.animationDuration; easing.type: Easing.OutCubic } }

    implicitWidth: 140
    implicitHeight: 140

    Accessible.role: Accessible.ProgressBar
    Accessible.name: accessibleName
    Accessible.description: text

    Shape {
        anchors.fill: parent
        // Smooth edges through a multisampled layer; the software renderer draws shapes
        // smooth itself, and its layers come out empty on scaled screens.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        ShapePath {
            fillColor: "transparent"
            strokeColor: (NamedColors.dark, NamedColors.color("progressTrackColor"))
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (Math.min(ring.width, ring.height) - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.shownValue > 0 ? ring.lineWidth : 0
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (Math.min(ring.width, ring.height) - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * ring.shownValue / 100
            }
        }
    }

    KTLabel {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * ring.lineWidth - 8
        horizontalAlignment: Text.AlignHCenter
        text: ring.text
        color: (NamedColors.dark, NamedColors.textColor(ring.color))
        font.pixelSize: 20
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
}
