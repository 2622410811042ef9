import QtQuick
import Lumaro

// Logo, glow, progress line and tagline on one 3.2 s timeline; then the local tab.
Item {
    id: splash
    opacity: timeline.screenOpacity

    SplashTimeline { id: timeline }
    NumberAnimation {
        id: run
        target: timeline
        property: "t"
        from: 0
        to: timeline.duration
        duration: timeline.duration
        running: true
        onFinished: AppState.router.go("/home")
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: DesktopColors.splashTop }
            GradientStop { position: 1; color: DesktopColors.splashBottom }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Item {
            width: 600
            height: logo.height
            anchors.horizontalCenter: parent.horizontalCenter
            GlowBlobItem {
                width: 600
                height: 600
                anchors.centerIn: parent
                color: DesktopColors.splashGlow
                centerAlpha: 0.4
                midStop: 0.4
                midAlpha: 0.1
                opacity: timeline.glow
                scale: timeline.glow
            }
            Image {
                id: logo
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                source: "qrc:/assets/images/ob_logo.png"
                sourceSize.width: 560
                fillMode: Image.PreserveAspectFit
                opacity: timeline.logoOpacity
                scale: timeline.logoScale
                transform: Translate { y: timeline.logoOffset }
            }
        }
        Item { width: 1; height: 8 }
        Item {
            width: 280
            height: 4
            anchors.horizontalCenter: parent.horizontalCenter
            ArrowLineItem {
                x: -glowPad
                y: -glowPad
                width: 280 + 2 * glowPad
                height: 4 + 2 * glowPad
                progress: timeline.lineProgress
                opacity: timeline.lineOpacity
            }
        }
        Item { width: 1; height: 20 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("tagline")
            font.family: DesktopColors.fontDisplay
            font.italic: true
            font.weight: Font.Normal
            font.pixelSize: 13
            color: DesktopColors.tagline
            opacity: timeline.taglineOpacity
            transform: Translate { y: timeline.taglineOffset }
        }
    }
}
