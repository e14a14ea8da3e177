import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Tabs: the selected screen above a bar of titles and icons in the tab bar's tints.
Page {
    id: page

    required property QtObject controller

    StackLayout {
        anchors.fill: parent
        currentIndex: page.controller.selectedIndex
        Repeater {
            model: page.controller.viewControllers
            ViewHost {
                required property QtObject modelData
                controller: modelData
            }
        }
    }

    footer: TabBar {
        currentIndex: page.controller.selectedIndex
        onCurrentIndexChanged: page.controller.selectedIndex = currentIndex
        Repeater {
            model: page.controller.viewControllers
            TabButton {
                required property QtObject modelData
                required property int index
                readonly property color tint: index === page.controller.selectedIndex
                    ? (page.controller.selectedTintColor.a > 0 ? page.controller.selectedTintColor
                                                              : Material.accent)
                    : (page.controller.unselectedTintColor.a > 0 ? page.controller.unselectedTintColor
                                                                : Material.hintTextColor)
                text: modelData.tabTitle
                icon.source: modelData.tabIcon !== "" ? "image://icons/" + modelData.tabIcon : ""
                icon.color: tint
                Material.foreground: tint
                display: AbstractButton.TextUnderIcon
                font.pixelSize: 11
            }
        }
    }
}
