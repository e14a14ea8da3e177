import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// A context menu: as wide as its longest action (in every language), always inside the
// window, on the raised surface colour.
Menu {
    id: menu

    readonly property real widest: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }

    margins: 8
    width: Math.min(widest + leftPadding + rightPadding, (parent ? parent.width : widest) - 16)
    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 40
        radius: 10
        color: (NamedColors.dark, NamedColors.color("popupSurfaceColor"))
        border.width: 1
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
    }
}
