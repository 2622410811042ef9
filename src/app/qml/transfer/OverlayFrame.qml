import QtQuick
import Lumaro

// Shared frame of the transfer overlays: a black backdrop at 55 %, a centred card that enters by
// growing from 92 %, minimising to a small ring badge beside the navigation bar.
Item {
    id: frame
    required property TransferOverlayModel model
    property alias card: cardHost.data
    property alias badge: badgeHost.data
    property real cardWidth: 420
    // A card never grows past 560 nor past the window, whatever it lists.
    readonly property real maxCardHeight: Math.min(560, height - 40)
    property real entrance: 0
    property real minimize: model.minimised ? 1 : 0
    visible: model.isOpen || closingFade.running

    Behavior on minimize { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
    NumberAnimation on entrance { id: enter; from: 0; to: 1; duration: 380; easing.type: Easing.OutCubic; running: false }
    NumberAnimation { id: closingFade; target: frame; property: "entrance"; to: 0; duration: 160 }
    Connections {
        target: frame.model
        function onIsOpenChanged() { if (frame.model.isOpen) enter.restart(); else closingFade.restart() }
    }

    // Swallows clicks until minimising passes half way.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.55 * frame.entrance * (1 - frame.minimize)
        MouseArea {
            anchors.fill: parent
            enabled: frame.model.isOpen && frame.minimize < 0.5
            hoverEnabled: enabled
            onClicked: {}
            onWheel: (wheel) => wheel.accepted = true
        }
    }
    Item {
        id: cardHost
        objectName: "cardHost"
        visible: frame.minimize < 0.9
        width: frame.cardWidth
        height: childrenRect.height
        anchors.centerIn: parent
        opacity: frame.entrance * (1 - frame.minimize)
        scale: (0.92 + 0.08 * frame.entrance) * (1 - 0.15 * frame.minimize)
    }
    Item {
        id: badgeHost
        visible: frame.minimize > 0.1
        width: 46; height: 46
        x: WinNavMetrics.badgeX(frame.width)
        y: frame.height - 16 - height + 10 * (1 - frame.minimize)
        opacity: Math.max(0, (frame.minimize - 0.1) / 0.9)
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: frame.model.toggleMinimised()
            z: 1
        }
    }
}
