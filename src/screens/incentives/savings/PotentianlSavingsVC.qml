import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// The daily cost projected: per week, month and year, and up to a date picked on the wheels
// (a past date shows what that stretch cost). Arrow keys and Page Up/Down scroll when the
// wheels do not have the keys.
Page {
    id: page
    objectName: "potentialSavingsPage"

    required property PotentianlSavingsVC controller
    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
    readonly property color tint: controller.habitColor.a > 0 ? controller.habitColor : Material.accent
    readonly property color secondary: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))

    background: null
    focus: true

    Keys.onPressed: (event) => {
        const bottom = Math.max(0, flick.contentHeight - flick.height)
        let dy = 0
        switch (event.key) {
        case Qt.Key_Down: dy = 48; break
        case Qt.Key_Up: dy = -48; break
        case Qt.Key_PageDown: dy = flick.height * 0.9; break
        case Qt.Key_PageUp: dy = -flick.height * 0.9; break
        default: return
        }
        flick.contentY = Math.max(0, Math.min(bottom, flick.contentY + dy))
        event.accepted = true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            x: Math.round((flick.width - page.cardWidth) / 2)
            y: 16
            width: page.cardWidth
            spacing: 16

            KTIcon {
                objectName: "titleImage"
                Layout.alignment: Qt.AlignHCenter
                name: page.controller.titleImage
                color: page.tint
                size: 72
            }

            KTShadowCard {
                Layout.fillWidth: true
                Layout.preferredHeight: projections.implicitHeight + 24
                ColumnLayout {
                    id: projections
                    x: 16
                    y: 12
                    width: parent.width - 32
                    spacing: 0
                    Repeater {
                        model: [
                            { caption: qsTrId("label.savings.weekly"), name: "spendingsWeeklyLabel" },
                            { caption: qsTrId("label.savings.monthly"), name: "spendingsMonthlyLabel" },
                            { caption: qsTrId("label.savings.yearly"), name: "spendingsYearlyLabel" }
                        ]
                        RowLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            spacing: 12
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.caption + ": " + page.controller[modelData.name]
                            KTLabel {
                                Layout.fillWidth: true
                                text: modelData.caption
                                font.pixelSize: 16
                                elide: Text.ElideRight
                            }
                            KTLabel {
                                objectName: modelData.name
                                text: page.controller[modelData.name]
                                font.pixelSize: 18
                                font.weight: Font.DemiBold
                                color: (NamedColors.dark, NamedColors.textColor(page.tint))
                            }
                        }
                    }
                }
            }

            KTShadowCard {
                Layout.fillWidth: true
                Layout.preferredHeight: toDate.implicitHeight + 32
                ColumnLayout {
                    id: toDate
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 6
                    KTLabel {
                        objectName: "savingsToDateSectionLabel"
                        Layout.fillWidth: true
                        text: page.controller.savingsToDateSectionLabel
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: page.secondary
                        wrapMode: Text.WordWrap
                    }
                    KTLabel {
                        objectName: "savingsToDateLabel"
                        Layout.fillWidth: true
                        text: page.controller.savingsToDateLabel
                        textFormat: page.controller.figuresAttributed ? Text.RichText : Text.PlainText
                        font.pixelSize: 28
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: page.controller.savingsToDateSectionLabel + ": "
                                         + page.controller.savingsToDateText
                    }
                    DateWheels {
                        objectName: "datePicker"
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        model: page.controller.datePicker
                    }
                }
            }
        }
    }
}
