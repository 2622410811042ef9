import QtQuick
import Lumaro

// The receive-only route: this device broadcasts itself and takes offers through the banners
// until the user stops or leaves.
Item {
    id: screen
    objectName: "receiveOnlyScreen"
    readonly property var theme: AppState.theme

    ReceiveOnlyScreenModel { id: screenModel }
    // Started after the first frame, as the page appears.
    Component.onCompleted: Qt.callLater(screenModel.start)

    // Centred while it fits; scrolls when a banner leaves the page less room than it needs.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height + 32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: content
            anchors.centerIn: parent
            width: Math.min(460, parent.width - 48)
            spacing: 22

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("receiveOnly")
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 26
                font.weight: Font.Bold
                color: screen.theme.displayText
            }

            // This device, with a beacon that pulses while it broadcasts.
            Item {
                id: beaconBox
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180; height: 180
                readonly property color tint: DesktopColors.deviceColor(screenModel.colorIndex)
                // A few pulses when broadcasting starts, a file arrives or the window is looked at
                // again; at rest both rings stay drawn, so broadcasting still shows.
                DecorLoop {
                    id: beacon
                    objectName: "beaconLoop"
                    item: beaconBox
                    period: 2000
                    fps: 20
                    running: screenModel.broadcasting && !AppState.reduceMotionOn
                    restAfter: 3
                    restPhase: 0.3
                }
                readonly property int received: screenModel.receivedCount
                onReceivedChanged: beacon.wake()
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        objectName: "beaconRing"
                        required property int index
                        readonly property real t: (beacon.phase + index * 0.5) % 1
                        visible: screenModel.broadcasting
                        anchors.centerIn: parent
                        width: 96 + 84 * t; height: width; radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.rgba(beaconBox.tint.r, beaconBox.tint.g, beaconBox.tint.b, 0.55 * (1 - t))
                    }
                }
                DeviceAvatar {
                    anchors.centerIn: parent
                    name: screenModel.deviceName
                    colorIndex: screenModel.colorIndex
                    size: 96
                }
            }
            Text {
                objectName: "deviceNameLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: screenModel.deviceName
                font.family: DesktopColors.fontText
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: screen.theme.displayText
            }

            Column {
                width: parent.width
                spacing: 10
                Text {
                    objectName: "statusLabel"
                    visible: screenModel.statusKey !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screenModel.statusKey !== "" ? qsTrId(screenModel.statusKey) : ""
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    color: screen.theme.bodyText
                }
                Rectangle {
                    objectName: "broadcastingPill"
                    visible: screenModel.broadcasting
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: pillRow.implicitWidth + 24; height: 28; radius: 14
                    color: "#2610B981"
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 8
                        Rectangle { width: 8; height: 8; radius: 4; color: DesktopColors.online; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            text: qsTrId("broadcasting")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: DesktopColors.online
                        }
                    }
                }
                // Another program holds the port: nobody can send here until it is free.
                Rectangle {
                    objectName: "portInUseNotice"
                    visible: screenModel.blocked
                    width: parent.width
                    height: blockedText.implicitHeight + 20
                    radius: 12
                    color: "#1FF59E0B"
                    border.width: 1
                    border.color: "#55F59E0B"
                    Column {
                        id: blockedText
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: TransferVisuals.receiveOffNotice(screenModel.reason, screenModel.port)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: DesktopColors.textStrong
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: qsTrId("receivingOffRetrying")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textSecondary
                        }
                    }
                }
                Text {
                    objectName: "receivedCountLabel"
                    visible: screenModel.receivedKey !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screenModel.receivedKey !== "" ? qsTrId(screenModel.receivedKey, screenModel.receivedCount).arg(screenModel.receivedCount) : ""
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: DesktopColors.online
                }
            }

            LmDialogButton {
                objectName: "stopBroadcastingButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 280)
                kind: "secondary"
                tint: hovered ? DesktopColors.destructive : DesktopColors.textSecondary
                iconName: "stop_circle"
                text: qsTrId("stopBroadcasting")
                onClicked: screenModel.stopBroadcasting()
            }
        }
    }
}
