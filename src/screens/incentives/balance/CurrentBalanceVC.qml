import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Incentives
import Brevant.Kit
import Brevant.Shell

// The balance as a sum: the savings since the start, less every relapse, less the rewards
// bought or the time invested, gives the balance on top. Arrow keys and Page Up/Down scroll.
Page {
    id: page
    objectName: "currentBalancePage"

    required property CurrentBalanceVC controller
    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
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

    // One line of the sum: a caption (and a note below it) and its amount.
    component SumRow: RowLayout {
        property string caption
        property string note
        property string amount
        property bool rich: false
        spacing: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: caption + (note !== "" ? ", " + note : "") + ": " + amount
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            KTLabel {
                Layout.fillWidth: true
                text: caption
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            KTLabel {
                Layout.fillWidth: true
                visible: note !== ""
                text: note
                font.pixelSize: 13
                color: page.secondary
                wrapMode: Text.WordWrap
            }
        }
        KTLabel {
            Layout.maximumWidth: page.cardWidth * 0.55
            text: amount
            font.pixelSize: 16
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
        }
    }

    // A list of the sum: its title with its total, and its rows in a card.
    component Section: ColumnLayout {
        property string title
        property string total
        property var rows: []
        property int rowsHeight: 0
        spacing: 8
        SumRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            caption: title
            amount: total
        }
        KTShadowCard {
            Layout.fillWidth: true
            Layout.preferredHeight: rowsHeight
            visible: rowsHeight > 0
            cornerRadius: 10
            Column {
                anchors.fill: parent
                Repeater {
                    model: rows
                    Item {
                        required property var modelData
                        required property int index
                        width: parent.width
                        height: page.controller.cellHeight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.lbTitle + ": " + modelData.lbValue
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            spacing: 12
                            KTLabel {
                                Layout.fillWidth: true
                                text: modelData.lbTitle
                                font.pixelSize: 16
                                elide: Text.ElideRight
                            }
                            KTLabel {
                                text: modelData.lbValue
                                font.pixelSize: 16
                                color: page.secondary
                            }
                        }
                        Rectangle {
                            visible: index > 0
                            x: 16
                            width: parent.width - 16
                            height: 1
                            color: page.Material.dividerColor
                        }
                    }
                }
            }
        }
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
            spacing: 20

            KTShadowCard {
                Layout.fillWidth: true
                Layout.preferredHeight: balance.implicitHeight + 32
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("title.current.balance") + ": " + page.controller.currentBalanceText
                ColumnLayout {
                    id: balance
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    KTLabel {
                        text: qsTrId("title.current.balance")
                        font.pixelSize: 13
                        color: page.secondary
                    }
                    KTLabel {
                        objectName: "lbCurrentBalance"
                        Layout.fillWidth: true
                        text: page.controller.lbCurrentBalance
                        textFormat: page.controller.figuresAttributed ? Text.RichText : Text.PlainText
                        Accessible.name: page.controller.currentBalanceText
                        font.pixelSize: 28
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }
                }
            }
            SumRow {
                objectName: "savingsRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                caption: qsTrId("label.balance.savings")
                note: page.controller.lbSavingsPeriod
                amount: page.controller.lbSavings
            }
            Section {
                objectName: "resetsSection"
                Layout.fillWidth: true
                title: qsTrId("title.section.resets")
                total: page.controller.lbResetsTotal
                rows: page.controller.resetRows
                rowsHeight: page.controller.tableViewResetsHeight
            }
            Section {
                objectName: "rewardsOrInvestmentsSection"
                Layout.fillWidth: true
                title: page.controller.lbRewardsOrInvestmentsTotalSections
                total: page.controller.lbRewardsOrInvestmentsTotal
                rows: page.controller.rewardsOrInvestmentsRows
                rowsHeight: page.controller.tableViewRewardsOrInvestmentsHeight
            }
        }
    }
}
