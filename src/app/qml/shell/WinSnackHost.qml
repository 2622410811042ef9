import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lumaro

// Top-level layer for the desktop snack: centred, its bottom 108 px above the window's bottom,
// above every dialog and its dim.
Item {
    id: host
    parent: Overlay.overlay
    anchors.fill: parent
    z: 1000

    Connections {
        target: WinSnack
        function onCurrentChanged() {
            if (card.snackId !== 0 && card.snackId !== WinSnack.current.id) {
                // Replaced: the old card goes without its exit.
                exit.stop()
                entry.stop()
            }
            if (WinSnack.current.id !== 0 && WinSnack.current.id !== card.snackId) {
                card.snackId = WinSnack.current.id
                card.data_ = WinSnack.current
                entry.restart()
            } else if (WinSnack.current.id === 0) {
                card.snackId = 0
                card.progress = 0
            }
        }
        function onDismissRequested(id) {
            if (id === card.snackId) exit.restart()
        }
    }

    Rectangle {
        id: card
        property int snackId: 0
        property var data_: ({ message: "", icon: "", iconColor: "#B8CFEA", actionLabel: "" })
        property real progress: 0
        visible: snackId !== 0
        opacity: progress
        anchors.horizontalCenter: parent.horizontalCenter
        y: host.height - 108 - height + 60 * (1 - progress)
        width: Math.max(80, Math.min(520, row.implicitWidth + 36))
        height: row.height + 24
        radius: 12
        color: DesktopColors.cardRaised
        border.width: 1
        border.color: "#E61E2D45"
        objectName: "snackCard"
        // The software renderer draws no shader effects (the card would vanish): no shadow there.
        layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            color: "#47000000"
            radius: 14
            samples: 29
            verticalOffset: 4
            transparentBorder: true
        }

        Row {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 520 - 36)
            spacing: 0
            Icon {
                id: icon
                visible: card.data_.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: card.data_.icon
                size: 15
                color: card.data_.iconColor
            }
            Item { width: icon.visible ? 8 : 0; height: 1 }
            Text {
                id: message
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 520 - 36 - (icon.visible ? 23 : 0) - (action.visible ? action.width + 29 : 0))
                text: card.data_.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                font.weight: Font.Medium
                color: DesktopColors.textStrong
            }
            Item { width: action.visible ? 14 : 0; height: 1 }
            Rectangle {
                visible: action.visible
                width: 1; height: 14
                anchors.verticalCenter: parent.verticalCenter
                color: DesktopColors.border
            }
            Item { width: action.visible ? 14 : 0; height: 1 }
            Text {
                id: action
                visible: card.data_.actionLabel !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: card.data_.actionLabel
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                font.weight: Font.Bold
                color: DesktopColors.accentText
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: WinSnack.triggerAction(card.snackId)
                }
            }
        }

        NumberAnimation {
            id: entry
            target: card; property: "progress"; from: 0; to: 1
            duration: 320; easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            id: exit
            NumberAnimation { target: card; property: "progress"; to: 0; duration: 220; easing.type: Easing.InCubic }
            ScriptAction { script: WinSnack.removed(card.snackId) }
        }
    }
}
