import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Motivation
import Brevant.Shell

// The introduction: the pages to swipe or drag through, a dot per page, and the button that
// moves on ("Next") and on the last page completes ("Get started"). Arrow keys turn the
// pages, Return presses the button.
Page {
    id: page
    objectName: "onboardingPage"

    required property OnboardingView controller
    readonly property color tint: (NamedColors.dark, NamedColors.color("habitColor1"))

    focus: true
    background: Rectangle { color: (NamedColors.dark, NamedColors.color("cardSurfaceColor")) }

    Keys.onLeftPressed: controller.currentPage = Math.max(0, controller.currentPage - 1)
    Keys.onRightPressed: controller.currentPage = Math.min(controller.pageCount - 1, controller.currentPage + 1)
    Keys.onReturnPressed: controller.onButtonPressed()
    Keys.onEnterPressed: controller.onButtonPressed()

    SwipeView {
        id: pages
        objectName: "onboardingPages"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: dots.top
        anchors.bottomMargin: 16
        clip: true
        Accessible.name: qsTrId("accessibility.onboarding.pages").arg(currentIndex + 1).arg(count)
        currentIndex: page.controller.currentPage
        onCurrentIndexChanged: page.controller.currentPage = currentIndex
        focusPolicy: Qt.NoFocus

        Repeater {
            model: page.controller.pageModel
            OnboardingPageView {
                required property var modelData
                imageName: modelData.imageName
                title: modelData.title
                description: modelData.description
            }
        }
    }

    Row {
        id: dots
        objectName: "onboardingDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: button.top
        anchors.bottomMargin: 16
        spacing: 8

        Repeater {
            model: page.controller.pageCount
            // Each dot also takes a click to its page; the pointer area is larger than the dot.
            Item {
                id: dot
                required property int index
                width: 8
                height: 8
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("accessibility.onboarding.page").arg(index + 1).arg(page.controller.pageCount)
                Accessible.onPressAction: page.controller.currentPage = index
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: page.tint
                    opacity: dot.index === page.controller.currentPage ? 1 : (dotHover.hovered ? 0.55 : 0.3)
                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                }
                HoverHandler { id: dotHover; margin: 6; cursorShape: Qt.PointingHandCursor }
                TapHandler { margin: 6; onTapped: page.controller.currentPage = dot.index }
            }
        }
    }

    KTButtonActionPrimary {
        id: button
        objectName: "onboardingButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: Math.min(parent.width, AppMetrics.maxContentWidth) - 64
        text: page.controller.buttonTitle
        tintColor: page.tint
        shadowGlow: true
        onClicked: page.controller.onButtonPressed()
    }
}
