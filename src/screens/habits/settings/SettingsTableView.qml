import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// A settings screen's table: its sections as rounded groups of rows at a readable width,
// each with its optional title above and footer below. Tab and the arrow keys move between
// rows; Page Up/Down scroll.
Flickable {
    id: table

    required property TableContents contents
    property color tint: Material.accent
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    contentWidth: width
    contentHeight: sections.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    Accessible.role: Accessible.List

    // Keeps the row under the keyboard on screen.
    function ensureVisible(item) {
        const top = item.mapToItem(table.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top < contentY)
            contentY = Math.max(0, top - 8)
        else if (bottom > contentY + height)
            contentY = Math.min(Math.max(0, contentHeight - height), bottom - height + 8)
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageDown)
            contentY = Math.min(Math.max(0, contentHeight - height), contentY + height * 0.9)
        else if (event.key === Qt.Key_PageUp)
            contentY = Math.max(0, contentY - height * 0.9)
        else
            return
        event.accepted = true
    }

    Column {
        id: sections
        x: Math.round((table.width - table.columnWidth) / 2)
        y: 20
        width: table.columnWidth
        spacing: 20

        Repeater {
            model: table.contents.sections
            delegate: Column {
                id: section
                required property var modelData
                required property int index
                width: sections.width
                spacing: 6

                KTLabel {
                    visible: text !== ""
                    x: 16
                    width: parent.width - 32
                    text: section.modelData.title.toUpperCase()
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                    Accessible.role: Accessible.Heading
                    Accessible.name: section.modelData.title
                }
                Rectangle {
                    width: parent.width
                    height: rows.implicitHeight
                    radius: 12
                    clip: true
                    color: (NamedColors.dark, NamedColors.color("cardSurfaceColor"))
                    Column {
                        id: rows
                        width: parent.width
                        Repeater {
                            model: section.modelData.rows
                            delegate: SettingsRowDelegate {
                                required property var modelData
                                required property int index
                                width: rows.width
                                rowData: modelData
                                tint: table.tint
                                last: index === section.modelData.rows.length - 1
                                onActivated: table.contents.selectRow(section.index, index)
                                onFlipped: (value) => table.contents.setSwitch(section.index, index, value)
                                onActiveFocusChanged: if (activeFocus) table.ensureVisible(this)
                            }
                        }
                    }
                }
                KTLabel {
                    visible: text !== ""
                    x: 16
                    width: parent.width - 32
                    text: section.modelData.footer
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                }
            }
        }
    }
}
