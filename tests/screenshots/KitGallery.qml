import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Brevant.Kit
import Brevant.Shell

// Every kit component with sample values, one page at a time, for pictures and load checks.
AppWindowBase {
    id: window

    property int page: 0
    readonly property color habitColor: (NamedColors.dark, NamedColors.color("habitColor1"))

    visible: true

    StackLayout {
        anchors.fill: parent
        currentIndex: window.page

        // 0: controls and cards
        ColumnLayout {
            spacing: 18
            Item { Layout.preferredHeight: 12 }
            KTShadowCard {
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.preferredHeight: 150
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    KTCenteredVertically {
                        iconName: "goal-default"
                        iconColor: window.habitColor
                        text: qsTrId("title.section.current.goal")
                        color: window.Material.foreground
                        font.pixelSize: 15
                    }
                    Label {
                        text: "1d 0h 5m 3s"
                        font.family: AppFonts.counterFamily
                        font.pixelSize: 30
                        font.weight: AppFonts.bold
                    }
                    ProgressBar { Layout.fillWidth: true; value: 0.68 }
                }
            }
            KTButtonActionPrimary {
                id: save
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTrId("button.save")
                tintColor: window.habitColor
                shadowGlow: true
                onClicked: refused.start()
                KTShake { id: refused; target: save }
            }
            KTButtonActionSecondary {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTrId("action.habit.share")
                actionIcon: "action-share"
            }
            KTGradientView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.preferredHeight: 90
                radius: 16
                startColor: "#FC5C65"
                endColor: "#8854D0"
                angle: 0
                TextSwitcherView {
                    anchors.fill: parent
                    anchors.margins: 12
                    model: gallerySwitcher
                    textColor: "white"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                KTShimmer {
                    repeatCount: Animation.Infinite
                    duration: 1.6
                    Component.onCompleted: start()
                }
            }
            KTFrameTextView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTrId("affirmations.default.1")
            }
            KTEmptyState {
                Layout.fillWidth: true
                Layout.fillHeight: true
                imageName: "empty-state-diary"
                message: qsTrId("message.empty.state.diary")
                imageOpacity: 0.6
            }
        }

        // 1: habit icons in habit colours
        GridView {
            cellWidth: width / 6
            cellHeight: cellWidth
            topMargin: 16
            model: ["habit-default", "habit-alcohol", "habit-smoking", "habit-drugs", "habit-pills",
                "habit-weed", "habit-porn", "habit-tv", "habit-games", "habit-gamepad",
                "habit-facebook", "habit-instagram", "habit-reddit", "habit-twitter",
                "habit-youtube", "habit-fastfood", "habit-overeating", "habit-pizza",
                "habit-chewing-gum", "habit-candy", "habit-meat", "habit-salt", "habit-coffee",
                "habit-soda", "habit-sugar", "habit-bus", "habit-car", "habit-cash",
                "habit-casino", "habit-gambling", "habit-couch", "habit-emotion-angry",
                "habit-emotion-happy-sad", "habit-emotion-happy", "habit-emotion-natural",
                "habit-golfing", "habit-mucis", "habit-headphones", "habit-lie", "habit-cursing",
                "habit-dislike", "habit-like", "habit-phone", "habit-calling",
                "habit-missing-alerts", "habit-missing-calls", "habit-napping", "habit-oversleep",
                "habit-snoozing", "habit-nose-picking", "habit-biting-fingernails",
                "habit-procrastination", "habit-quarrel", "habit-shopping-chart",
                "habit-shopping", "habit-slow", "habit-toxic"]
            delegate: Item {
                required property string modelData
                required property int index
                width: GridView.view.cellWidth
                height: width
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: width
                    radius: width / 2
                    color: (NamedColors.dark, NamedColors.color("habitColor" + (index % 21 + 1)))
                    KTIcon {
                        anchors.centerIn: parent
                        name: modelData
                        color: "white"
                        size: 28
                    }
                }
            }
        }

        // 2: the time wheels in a sheet
        Item {
            Pane {
                anchors.bottom: parent.bottom
                width: parent.width
                padding: 16
                Material.elevation: 8
                ColumnLayout {
                    width: parent.width
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTrId("title.alert.timewasted")
                        font.pixelSize: 15
                        font.bold: true
                    }
                    KTTimeIntervalPicker {
                        Layout.fillWidth: true
                        model: TimeIntervalPicker {
                            maxMinutes: 1439
                            Component.onCompleted: setMinutesValue(90)
                        }
                    }
                }
            }
        }

        // 3: the shell, as a scenario set it up
        Loader {
            active: window.page === 3 && galleryShell !== null
            sourceComponent: ShellView { shell: galleryShell }
        }
    }
}
