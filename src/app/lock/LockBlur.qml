import QtQuick
import Qt5Compat.GraphicalEffects
import Brevant.Shell

// What the privacy lock's cover shows of the app: a quarter-size copy, blurred far past
// reading and scaled back up, under a calm veil in the current appearance.
Item {
    id: blur

    required property Item content

    clip: true
    ShaderEffectSource {
        id: snapshot
        anchors.fill: parent
        sourceItem: blur.content
        textureSize: Qt.size(Math.max(1, Math.round(width / 4)), Math.max(1, Math.round(height / 4)))
        smooth: true
        visible: false
    }
    FastBlur {
        anchors.fill: parent
        source: snapshot
        radius: 64
    }
    Rectangle {
        anchors.fill: parent
        color: NamedColors.dark ? Qt.rgba(0.07, 0.07, 0.08, 0.62) : Qt.rgba(0.98, 0.98, 0.99, 0.62)
    }
}
