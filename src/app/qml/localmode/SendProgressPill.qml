import QtQuick
import Lumaro

// The floating pill of a minimised multi-peer send, above every page: the peer's colour, a
// progress ring and the average percentage. Dragged anywhere within the window; a tap returns to
// the transfer screen.
Item {
    id: host
    objectName: "sendProgressPill"
    anchors.fill: parent
    readonly property var pill: SendProgressOverlay
    readonly property real topInset: 0
    readonly property real bottomInset: 0
    visible: pill.shown && pill.hasContent

    function placeAtStart() {
        bar.x = Math.max(0, (host.width - bar.width) / 2)
        bar.y = host.topInset + 12
    }
    // Each newly shown pill starts at its place again.
    readonly property int generation: pill.generation
    onGenerationChanged: placeAtStart()
    Component.onCompleted: placeAtStart()

    Rectangle {
        id: bar
        objectName: "pillBar"
        width: 124
        height: 44
        radius: 22
        color: DesktopColors.cardRaised
        border.width: 1.5
        border.color: host.pill.color
        Row {
            anchors.centerIn: parent
            spacing: 8
            ProgressRingItem {
                anchors.verticalCenter: parent.verticalCenter
                width: 24; height: 24
                progress: host.pill.progress
                lineWidth: 3
                color: host.pill.color
                trackColor: DesktopColors.withAlpha(host.pill.color, 0.2)
            }
            Text {
                objectName: "pillPercent"
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(host.pill.progress * 100) + "%"
                font.family: DesktopColors.fontMono
                font.pixelSize: 13
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "open_in_full"
                size: 16
                color: DesktopColors.textSecondary
            }
        }
        DragHandler {
            target: bar
            xAxis.minimum: 0
            xAxis.maximum: Math.max(0, host.width - 140)
            yAxis.minimum: host.topInset
            yAxis.maximum: Math.max(host.topInset, host.height - host.bottomInset - 60)
        }
        TapHandler { onTapped: host.pill.tap() }
    }
}
