import QtQuick
import QtQuick.Shapes
import Brevant.Kit

// A rectangle filled with a linear gradient from startColor to endColor at `angle` degrees
// (counter-clockwise, 0 pointing right; 270, the default, runs from top to bottom).
Shape {
    id: view

    property color startColor: "transparent"
    property color endColor: "transparent"
    property real angle: 270
    property real radius: 0

    readonly property point startPoint: ColorHelpers.gradientStart(angle)
    readonly property point endPoint: ColorHelpers.gradientEnd(angle)

    layer.enabled: radius > 0
    layer.samples: 4

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: view.startPoint.x * view.width
            y1: view.startPoint.y * view.height
            x2: view.endPoint.x * view.width
            y2: view.endPoint.y * view.height
            GradientStop { position: 0; color: view.startColor }
            GradientStop { position: 1; color: view.endColor }
        }
        startX: view.radius; startY: 0
        PathLine { x: view.width - view.radius; y: 0 }
        PathArc { x: view.width; y: view.radius; radiusX: view.radius; radiusY: view.radius }
        PathLine { x: view.width; y: view.height - view.radius }
        PathArc { x: view.width - view.radius; y: view.height; radiusX: view.radius; radiusY: view.radius }
        PathLine { x: view.radius; y: view.height }
        PathArc { x: 0; y: view.height - view.radius; radiusX: view.radius; radiusY: view.radius }
        PathLine { x: 0; y: view.radius }
        PathArc { x: view.radius; y: 0; radiusX: view.radius; radiusY: view.radius }
    }
}
