import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Habits
import Brevant.Kit
import Brevant.Shell

// A habit card: icon and name, the live counter, the current goal and its progress. It takes
// focus from the keyboard, answers hover and press, and lifts while its menu is open. Its
// texts are plain Text in the labels' family and colour: the list makes several cards at
// launch, and a Label costs more to make.
FocusScope {
    id: card

    required property HabitCell cell
    required property int index
    property bool pulse: false
    // True while the card's menu is open: the card lifts as the menu's preview.
    property bool lifted: false
    property real pulseFactor: 1
    signal tapped()
    // `atPointer`: asked for by a click or press rather than the keyboard.
    signal menuRequested(bool atPointer)

    readonly property real cardWidth: Math.min(width - 2 * AppMetrics.pageMargin, AppMetrics.maxContentWidth)
    readonly property real innerWidth: cardWidth - 32

    width: ListView.view ? ListView.view.width : 0
    // Only cards on show tick: the list makes views for what is on screen and near it.
    Component.onCompleted: if (card.cell) card.cell.addViewer()
    Component.onDestruction: if (card.cell) card.cell.removeViewer()
    implicitHeight: column.implicitHeight + 32 + 16
    activeFocusOnTab: true

    // The menu button shows on hover and focus, and always to a screen reader.
    readonly property bool moreShown: hover.hovered || card.activeFocus || card.lifted
                                      || AccessibilityState.active
    // It is made the first time it shows, then kept.
    property bool moreMade: moreShown
    onMoreShownChanged: if (moreShown) moreMade = true

    // One element for a screen reader: the habit, its counter to the minute, goal and progress;
    // pressing it opens the habit. Its menu is the "More" button inside it.
    Accessible.role: Accessible.Button
    Accessible.name: card.cell.accessibleText
    Accessible.focusable: true
    Accessible.onPressAction: card.tapped()

    Keys.onReturnPressed: card.tapped()
    Keys.onEnterPressed: card.tapped()
    Keys.onSpacePressed: card.tapped()
    Keys.onMenuPressed: card.menuRequested(false)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            card.menuRequested(false)
            event.accepted = true
        }
    }

    KTShadowCard {
        id: background
        x: Math.round((card.width - width) / 2)
        y: 8
        width: card.cardWidth
        height: card.height - 16
        transformOrigin: Item.Center
        scale: card.lifted ? 1.03 : (tap.pressed ? 0.98 : 1)
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        transform: Scale {
            origin.x: background.width / 2
            origin.y: background.height / 2
            xScale: card.pulseFactor
            yScale: card.pulseFactor
        }

        // Hover shade.
        Rectangle {
            anchors.fill: parent
            radius: background.cornerRadius
            color: card.Material.foreground
            opacity: hover.hovered ? 0.04 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Column {
            id: column
            x: 16
            y: 16
            width: card.innerWidth
            spacing: 8

            // Icon, name and caption: on one line while both fit, else on two.
            Item {
                width: parent.width
                height: 36

                Rectangle {
                    id: iconCircle
                    width: 36
                    height: 36
                    radius: 18
                    color: Qt.rgba(card.cell.color.r, card.cell.color.g, card.cell.color.b, 0.15)
                    KTIcon {
                        anchors.centerIn: parent
                        name: card.cell.iconName
                        color: card.cell.color
                        size: 22
                    }
                }
                Text {
                    id: title
                    textFormat: Text.PlainText
                    font.family: AppFonts.labelFamily
                    color: card.Material.foreground
                    Accessible.ignored: true
                    readonly property real space: parent.width - iconCircle.width - 10 - 8
                    // A name and caption too long for one line share the icon's height on two:
                    // the name whole above, the caption under it ("Instagram" / "Bis zum Ziel").
                    readonly property bool stacked: implicitWidth + caption.implicitWidth > space
                    y: stacked ? -2 : (parent.height - height) / 2
                    x: iconCircle.width + 10
                    width: Math.min(implicitWidth, stacked ? space + 8 : space - caption.implicitWidth)
                    text: card.cell.title
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Text {
                    id: caption
                    textFormat: Text.PlainText
                    font.family: AppFonts.labelFamily
                    Accessible.ignored: true
                    x: title.stacked ? title.x : parent.width - width
                    y: title.stacked ? title.y + title.height - 3 : (parent.height - height) / 2
                    width: Math.min(implicitWidth, title.stacked ? title.space : title.space - title.width)
                    horizontalAlignment: title.stacked ? Text.AlignLeft : Text.AlignRight
                    text: card.cell.counterTypeText
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                    // The caption makes way for the menu button.
                    opacity: card.moreShown ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 120 } }
                }
                // Made the first time it shows: most cards are never hovered.
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: -6
                    active: card.moreMade
                    sourceComponent: KTIconButton {
                        objectName: "habitMenuButton"
                        iconName: "action-more"
                        // From the keyboard the card's menu key opens the menu.
                        focusPolicy: Qt.NoFocus
                        iconColor: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                        accessibleName: qsTrId("accessibility.habit.menu").arg(card.cell.title)
                        toolTip: qsTrId("accessibility.more")
                        visible: opacity > 0
                        // Made hidden, so it fades in the first time too.
                        opacity: 0
                        Component.onCompleted: opacity = Qt.binding(() => card.moreShown ? 1 : 0)
                        Behavior on opacity { NumberAnimation { duration: 120 } }
                        onClicked: card.menuRequested(false)
                    }
                }
            }

            // The counter shrinks to fit; below a readable size it wraps instead.
            Text {
                id: counter
                textFormat: Text.PlainText
                color: card.Material.foreground
                Accessible.ignored: true
                objectName: "counterLabel"
                readonly property real fitted: 17 * Math.min(1, card.innerWidth / Math.max(1, metrics.advanceWidth))
                width: parent.width
                text: card.cell.counterText
                font.family: AppFonts.counterFamily
                font.pixelSize: Math.max(13, Math.floor(fitted))
                font.weight: Font.DemiBold
                wrapMode: fitted < 13 ? Text.WordWrap : Text.NoWrap
                maximumLineCount: 2
                elide: Text.ElideRight

                TextMetrics {
                    id: metrics
                    text: counter.text
                    font.family: AppFonts.counterFamily
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }

            // The goal gives way; the percentage always shows.
            Item {
                width: parent.width
                height: Math.max(goal.implicitHeight, percent.implicitHeight)

                Text {
                    id: goal
                    textFormat: Text.PlainText
                    font.family: AppFonts.labelFamily
                    Accessible.ignored: true
                    width: parent.width - percent.implicitWidth - 8
                    text: card.cell.currentGoalText
                    font.pixelSize: 13
                    color: (NamedColors.dark, NamedColors.color("secondaryLabelColor"))
                    elide: Text.ElideRight
                }
                Text {
                    id: percent
                    textFormat: Text.PlainText
                    font.family: AppFonts.labelFamily
                    Accessible.ignored: true
                    anchors.right: parent.right
                    text: card.cell.percentText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: (NamedColors.dark, NamedColors.textColor(card.cell.color))
                }
            }

            KTProgressBar {
                width: parent.width
                Accessible.ignored: true
                value: card.cell.progress
                fillColor: card.cell.color
            }
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: tap
            onTapped: {
                card.forceActiveFocus()
                card.tapped()
            }
            onLongPressed: card.menuRequested(true)
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: card.menuRequested(true)
        }
    }

    // The first cards pulse twice until the user has opened a habit once.
    SequentialAnimation on pulseFactor {
        running: card.pulse
        loops: 2
        NumberAnimation { to: 1.05; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1.0; duration: 500; easing.type: Easing.InOutQuad }
    }

    Loader {
        active: card.activeFocus
        sourceComponent: KTFocusRing { target: background }
    }
}
