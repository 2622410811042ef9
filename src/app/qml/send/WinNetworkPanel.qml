import QtQuick
import Lumaro

// Nearby devices: a radar while none is heard, else the list.
Rectangle {
    id: panel
    readonly property var devices: AppState.winDiscovery.devices
    readonly property var chosen: AppState.winSelectedDevice.device
    // Off while something covers the whole window (a transfer overlay).
    property bool decorActive: true
    readonly property real phase: loop.phase

    implicitHeight: column.implicitHeight + 32
    radius: 18
    color: DesktopColors.card
    border.width: 1
    border.color: DesktopColors.border

    // The radar (or the "Scanning" label over the list) plays a few rounds when the list changes
    // or the window is looked at again, then holds still: a window left alone draws nothing.
    DecorLoop {
        id: loop
        objectName: "radarLoop"
        period: 2200
        fps: 15
        running: panel.decorActive && !AppState.reduceMotionOn
        restAfter: 3
        // At rest the radar keeps its three rings apart and the label is fully lit.
        restPhase: panel.devices.length === 0 ? 0.15 : 1
    }
    onDevicesChanged: loop.wake()

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12

        // Scanning view
        Column {
            visible: panel.devices.length === 0
            width: parent.width
            spacing: 8
            Item {
                width: parent.width
                height: 100
                RadarItem {
                    anchors.centerIn: parent
                    width: 100; height: 100
                    phase: panel.phase
                    color: DesktopColors.online
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 32; height: 32; radius: 16
                    color: DesktopColors.online
                    Icon { anchors.centerIn: parent; name: "wifi_tethering"; size: 18; color: DesktopColors.pageBackground }
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("scanningForDevices")
                font.family: DesktopColors.fontText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: DesktopColors.textStrong
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("openLumaroOnOtherDevice")
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textSecondary
            }
        }

        // Device list
        Item {
            visible: panel.devices.length > 0
            width: parent.width
            height: 22
            Row {
                // Anchored, not placed: only anchors follow a mirrored layout to the other edge.
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle { width: 8; height: 8; radius: 4; color: DesktopColors.online; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId(TransferVisuals.devicesNearbyKey(panel.devices.length), panel.devices.length).arg(panel.devices.length)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: DesktopColors.textStrong
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                opacity: 0.3 + 0.7 * panel.phase
                Icon { name: "radar"; size: 14; color: DesktopColors.online; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId("scanning")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                }
            }
        }
        Column {
            visible: panel.devices.length > 0
            width: parent.width
            spacing: 0
            Repeater {
                model: panel.devices
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: parent.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width; height: 1
                        color: DesktopColors.border
                        opacity: 0.6
                    }
                    WinDeviceCard {
                        width: parent.width
                        device: modelData
                        chosen: TransferVisuals.isChosen(modelData.name, modelData.address, panel.chosen)
                        onTapped: chosen ? AppState.winSelectedDevice.clear() : AppState.winSelectedDevice.select(modelData)
                    }
                }
            }
        }

        // Same network chip
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: chipRow.implicitWidth + 24
            height: 28
            radius: 14
            color: "#0F4A6FFF"
            border.width: 1
            border.color: "#334A6FFF"
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                Icon { name: "wifi"; size: 14; color: DesktopColors.accent; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId("bothDevicesSameWiFi")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
