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
        id: bar
        // Each title gets the room it needs before any spare room is shared out, and when the
        // bar is too narrow for them all every title shrinks alike, so none is cut or drawn
        // smaller than the others ("Einstellungen" beside "Statistik" at 280 px).
        readonly property int titleSize: 11
        readonly property int smallestTitleSize: 9
        readonly property real titleRoom: 8
        readonly property real room: width
        // What the titles ask for, not what the buttons were given, so the bar's width never
        // follows from its own buttons.
        implicitWidth: naturalTotal
        readonly property var naturalWidths: page.tabs.map(tab => titleMetrics.advanceWidth(tab.tabTitle) + titleRoom)
        readonly property real naturalTotal: naturalWidths.reduce((sum, w) => sum + w, 0)
        readonly property bool evenFits: naturalWidths.every(w => w <= room / Math.max(1, naturalWidths.length))
        readonly property int fittedTitleSize: naturalTotal <= room ? titleSize
            : Math.max(smallestTitleSize, Math.floor(titleSize * room / naturalTotal))
        function tabWidth(index) {
            const count = Math.max(1, naturalWidths.length)
            if (evenFits || naturalTotal <= 0)
                return room / count
            if (naturalTotal <= room)
                return naturalWidths[index] + (room - naturalTotal) / count
            return room * naturalWidths[index] / naturalTotal
        }
        FontMetrics {
            id: titleMetrics
            font.family: bar.font.family
            font.pixelSize: bar.titleSize
        }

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
                width: bar.tabWidth(index)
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
                        font.pixelSize: bar.fittedTitleSize
                        // Only past the smallest shared size does a title shrink on its own.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                    }
                }
            }
        }
    }
}
