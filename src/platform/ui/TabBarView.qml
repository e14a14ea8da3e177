import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Shell

// Tabs: the selected screen above a bar of titles and icons in the tab bar's tints.
Page {
    id: page

    required property QtObject controller
    // The tab bar may go before its view does (popped, then animated away).
    readonly property var tabs: controller ? controller.viewControllers : []
    readonly property int selected: controller ? controller.selectedIndex : 0
    readonly property color selectedTint: controller && controller.selectedTintColor.a > 0
                                          ? controller.selectedTintColor : Material.accent
    readonly property color unselectedTint: controller && controller.unselectedTintColor.a > 0
                                            ? controller.unselectedTintColor : Material.hintTextColor

    StackLayout {
        anchors.fill: parent
        currentIndex: page.selected
        Repeater {
            model: page.tabs
            // A tab's view is made the first time the tab is selected, then kept.
            ViewHost {
                required property QtObject modelData
                required property int index
                readonly property bool isSelected: index === page.selected
                property bool made: isSelected
                onIsSelectedChanged: if (isSelected) made = true
                controller: made ? modelData : null
            }
        }
    }

    footer: TabBar {
        Material.accent: page.selectedTint
        currentIndex: page.selected
        onCurrentIndexChanged: if (page.controller) page.controller.selectedIndex = currentIndex
        Repeater {
            model: page.tabs
            TabButton {
                required property QtObject modelData
                required property int index
                readonly property color tint: index === page.selected ? page.selectedTint
                                                                      : page.unselectedTint
                text: modelData.tabTitle
                // Five titles share a phone's width: the text gets the room, not the padding.
                leftPadding: 2
                rightPadding: 2
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.tabTitle
                Accessible.selectable: true
                Accessible.selected: index === page.selected
                Accessible.onPressAction: if (page.controller) page.controller.selectedIndex = index
                contentItem: Column {
                    spacing: 3
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: modelData.tabIcon !== ""
                        width: 24
                        height: 24
                        sourceSize: Qt.size(24, 24)
                        source: visible ? "image://icons/" + modelData.tabIcon + "/" + tint : ""
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.tabTitle
                        color: (NamedColors.dark, NamedColors.textColor(tint))
                        font.pixelSize: 11
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }
                }
            }
        }
    }
}
