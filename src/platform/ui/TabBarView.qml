import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Shell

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
        Material.accent: page.controller.selectedTintColor.a > 0 ? page.controller.selectedTintColor
                                                                 : page.Material.accent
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
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.tabTitle
                Accessible.onPressAction: page.controller.selectedIndex = index
                contentItem: Column {
                    spacing: 3
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: modelData.tabIcon !== ""
                        width: 24
                        height: 24
                        sourceSize: Qt.size(48, 48)
                        source: visible ? "image://icons/" + modelData.tabIcon + "/" + tint : ""
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.tabTitle
                        color: (NamedColors.dark, NamedColors.textColor(tint))
                        font.pixelSize: 11
                    }
                }
            }
        }
    }
}
