import QtQuick
import QtQuick.Shapes

// What the widget shows of a habit, inside its card.
Item {
    id: face

    required property QtObject cell
    required property var palette

    // Icon and name.
    Row {
        id: header
        width: parent.width
        spacing: 8
        Rectangle {
            width: 28
            height: 28
            radius: 14
            color: Qt.rgba(face.cell.color.r, face.cell.color.g, face.cell.color.b, 0.15)
            Image {
                anchors.centerIn: parent
                width: 18
                height: 18
                sourceSize: Qt.size(18, 18)
                source: face.cell.iconName.length > 0
                        ? "image://icons/" + face.cell.iconName + "/" + face.cell.color : ""
            }
        }
        Text {
            textFormat: Text.PlainText
            width: header.width - 36
            anchors.verticalCenter: parent.verticalCenter
            text: face.cell.title
            color: face.palette.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    Text {
        id: caption
        textFormat: Text.PlainText
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: parent.width
        text: face.cell.counterTypeText
        color: face.palette.secondary
        font.pixelSize: 11
        elide: Text.ElideRight
    }

    Text {
        id: counter
        textFormat: Text.PlainText
        anchors.top: caption.bottom
        anchors.topMargin: 2
        width: parent.width
        height: 44
        text: face.cell.counterText
        color: face.palette.text
        font.pixelSize: 17
        font.weight: Font.DemiBold
        // Long units (German) shrink rather than lose the seconds.
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        verticalAlignment: Text.AlignTop
    }

    // The progress ring with the percentage, and the goal beside it.
    Item {
        id: ring
        anchors.bottom: parent.bottom
        width: 44
        height: 44
        readonly property real lineWidth: 5
        readonly property real radius: (width - lineWidth) / 2
        Shape {
            anchors.fill: parent
            ShapePath {
                fillColor: "transparent"
                strokeColor: face.palette.track
                strokeWidth: ring.lineWidth
                PathAngleArc {
                    centerX: ring.width / 2; centerY: ring.height / 2
                    radiusX: ring.radius; radiusY: ring.radius
                    startAngle: 0; sweepAngle: 360
                }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: face.cell.color
                strokeWidth: face.cell.progress > 0 ? ring.lineWidth : 0
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: ring.width / 2; centerY: ring.height / 2
                    radiusX: ring.radius; radiusY: ring.radius
                    startAngle: -90
                    sweepAngle: 360 * Math.max(0, Math.min(face.cell.progress, 1))
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 2 * ring.lineWidth - 2
            horizontalAlignment: Text.AlignHCenter
            text: face.cell.percentText
            color: face.palette.percent
            font.pixelSize: 11
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: ring.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: ring.verticalCenter
        text: face.cell.currentGoalText
        color: face.palette.secondary
        font.pixelSize: 11
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
