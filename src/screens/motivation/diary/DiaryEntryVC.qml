import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Motivation
import Brevant.Kit
import Brevant.Shell

// The entry editor: Cancel and Save in the bar, the entry's date, the note, the reset switch
// and, for a relapse, what it cost in money or time. Escape cancels (asking first when a note
// was typed), Ctrl+Return saves.
Page {
    id: page
    objectName: "diaryEntryPage"

    required property DiaryEntryVC controller
    readonly property color tint: page.controller.habitColor.a > 0 ? page.controller.habitColor : Material.accent
    readonly property color textTint: (NamedColors.dark, NamedColors.textColor(tint))
    readonly property real columnWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)

    background: null
    focus: true
    Material.accent: tint
    // Escape asks before it throws typed text away; the Cancel button does not.
    Keys.onEscapePressed: page.controller.requestDismissal()
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter", "Ctrl+S"]
        onActivated: page.controller.onSaveButtonPressed()
    }

    // Shown spending views scroll into sight once they have grown; hidden ones scroll back up.
    Connections {
        target: page.controller
        function onResetViewsShown(shown) {
            if (shown) {
                scrollDelay.restart()
            } else {
                scroller.to = 0
                scroller.restart()
            }
        }
    }
    Timer {
        id: scrollDelay
        interval: 100
        onTriggered: {
            scroller.to = Math.max(0, flick.contentHeight - flick.height)
            scroller.restart()
        }
    }

    header: ToolBar {
        objectName: "navBar"
        Material.background: page.Material.background
        Material.elevation: 0
        height: 52
        ToolButton {
            id: cancel
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("button.cancel")
            font.capitalization: Font.MixedCase
            Material.foreground: page.textTint
            onClicked: page.controller.onCancelButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onCancelButtonPressed()
        }
        KTLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(cancel.width, save.width) - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.controller.title
            color: page.Material.foreground
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ToolButton {
            id: save
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("button.save")
            font.capitalization: Font.MixedCase
            font.weight: Font.DemiBold
            Material.foreground: page.textTint
            onClicked: page.controller.onSaveButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: page.controller.onSaveButtonPressed()
        }
    }

    Flickable {
        id: flick
        objectName: "scrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        NumberAnimation {
            id: scroller
            target: flick
            property: "contentY"
            duration: 350
            easing.type: Easing.InOutCubic
        }

        ColumnLayout {
            id: column
            x: Math.round((flick.width - width) / 2)
            y: 16
            width: page.columnWidth
            spacing: 16

            KTButtonActionSecondary {
                objectName: "buttonDate"
                Layout.fillWidth: true
                font.pixelSize: 15
                text: page.controller.buttonDateTitle
                actionIcon: "calendar-chain"
                tintColor: page.tint
                onClicked: page.controller.onDateButtonPressed()
                Accessible.name: qsTrId("accessibility.diary.date") + ": " + text
            }
            KTFrameTextView {
                id: noteView
                objectName: "noteTextView"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(140, Math.min(flick.height * 0.35, 260))
                placeholderText: qsTrId("placeholder.diary.note")
                accessibleName: qsTrId("accessibility.diary.note")
                Component.onCompleted: {
                    text = page.controller.note
                    textArea.forceActiveFocus()
                }
                Connections {
                    target: noteView.textArea
                    function onTextChanged() { page.controller.textViewDidChange(noteView.text) }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                KTLabel {
                    Layout.fillWidth: true
                    text: qsTrId("label.diary.reset.switch")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 16
                }
                KTSwitch {
                    id: resetSwitch
                    objectName: "resetSwitch"
                    checked: page.controller.isReset
                    // The controller holds the state; the switch keeps following it.
                    onToggled: {
                        page.controller.onResetTimerSwithced(checked)
                        checked = Qt.binding(() => page.controller.isReset)
                    }
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTrId("label.diary.reset.switch")
                    Accessible.onPressAction: page.controller.onResetTimerSwithced(!checked)
                    Keys.onReturnPressed: page.controller.onResetTimerSwithced(!checked)
                }
            }
            // The spending controls, shown only for a relapse; gone, they take no space.
            ColumnLayout {
                id: resetViews
                objectName: "containerForResetViews"
                Layout.fillWidth: true
                spacing: 12
                VisibilityState.state: page.controller.isReset ? "visible" : "gone"
                opacity: page.controller.isReset ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }

                KTLabel {
                    Layout.fillWidth: true
                    text: qsTrId("label.habit.reset.spendings")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                }
                KTSegmentedControl {
                    objectName: "spendingTypeSegmentedControl"
                    Layout.fillWidth: true
                    segments: [qsTrId("segment.label.money"), qsTrId("segment.label.time")]
                    currentIndex: page.controller.spendingType
                    tintColor: page.tint
                    accessibleName: qsTrId("accessibility.spending.type")
                    onActivated: (index) => page.controller.onSpendingTypeChange(index)
                }
                KTButtonActionSecondary {
                    objectName: "buttonSpent"
                    Layout.fillWidth: true
                    text: page.controller.buttonSpentTitle
                    actionIcon: page.controller.spendingType === 0 ? "wasted-money" : "wasted-time"
                    tintColor: page.tint
                    onClicked: page.controller.onSpentButtonPressed()
                    Accessible.name: qsTrId("label.habit.reset.spendings") + ": " + text
                }
            }
        }
    }
}
