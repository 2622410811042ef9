import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Lumaro

// The entry of local mode: this device, the session, and the peers found on the same network as
// a grid of cards, each able to start a send.
Item {
    id: screen
    objectName: "localModeScreen"

    DesktopLocalModeScreenModel { id: vm }
    // After the first frame: discovery and the receive server start from here.
    Timer { interval: 0; running: true; onTriggered: vm.open(AppState.router.current.extra) }

    property int pickerFor: -1

    focus: true
    Keys.onEscapePressed: (event) => { event.accepted = true; vm.goHome() }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 32
            y: 24
            width: parent.width - 64
            spacing: 20

            // Header
            Column {
                width: parent.width
                spacing: 10
                AbstractButton {
                    id: backControl
                    objectName: "backToHome"
                    anchors.left: parent.left
                    height: 30
                    width: backRow.implicitWidth + 16
                    onClicked: vm.goHome()
                    background: Rectangle {
                        radius: 10
                        color: DesktopColors.withAlpha(DesktopColors.textSecondary, backControl.hovered ? 0.12 : 0.06)
                    }
                    contentItem: Row {
                        id: backRow
                        leftPadding: LayoutMirroring.enabled ? 0 : 6
                        rightPadding: LayoutMirroring.enabled ? 6 : 0
                        spacing: 4
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; size: 16; color: DesktopColors.textSecondary }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("backToHome")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: DesktopColors.textSecondary
                        }
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: qsTrId("localMode")
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: qsTrId("transferOverWifiSubtitle")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    color: DesktopColors.textSecondary
                }
            }

            // This device, the session and the tip, side by side.
            Row {
                id: infoRow
                width: parent.width
                spacing: 14
                readonly property real boxWidth: (width - 2 * spacing) / 3
                readonly property real boxHeight: Math.max(myCard.implicitHeight, session.implicitHeight, tips.implicitHeight)

                Rectangle {
                    id: myCard
                    objectName: "myCard"
                    width: infoRow.boxWidth
                    height: infoRow.boxHeight
                    implicitHeight: myColumn.implicitHeight + 32
                    radius: 16
                    color: DesktopColors.card
                    border.width: 1
                    border.color: DesktopColors.border
                    opacity: 0
                    Component.onCompleted: entry.start()
                    NumberAnimation { id: entry; target: myCard; property: "opacity"; to: 1; duration: AppState.reduceMotionOn ? 0 : 400; easing.type: Easing.OutCubic }
                    Column {
                        id: myColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 10
                        Row {
                            spacing: 12
                            DeviceAvatar { name: vm.myName; colorIndex: vm.myColor; size: 44 }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: myColumn.width - 56
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                text: vm.myName
                                font.family: DesktopColors.fontDisplay
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                color: DesktopColors.textStrong
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            LmPill { text: "YOU"; tint: DesktopColors.textSecondary }
                            LmPill { text: qsTrId("online"); tint: DesktopColors.online }
                            LmPill { text: qsTrId("local"); tint: DesktopColors.accent }
                        }
                    }
                }

                Rectangle {
                    id: session
                    width: infoRow.boxWidth
                    height: infoRow.boxHeight
                    implicitHeight: sessionColumn.implicitHeight + 32
                    radius: 16
                    color: DesktopColors.card
                    border.width: 1
                    border.color: DesktopColors.border
                    Column {
                        id: sessionColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8
                        Caption { text: qsTrId("sessionLabel") }
                        SessionRow { label: "Network"; value: "Local WiFi" }
                        SessionRow { objectName: "devicesFound"; label: "Devices found"; value: String(vm.deviceCount) }
                        SessionRow { label: "Data used"; value: "0 MB" }
                    }
                }

                Rectangle {
                    id: tips
                    width: infoRow.boxWidth
                    height: infoRow.boxHeight
                    implicitHeight: tipsColumn.implicitHeight + 32
                    radius: 16
                    color: DesktopColors.withAlpha(DesktopColors.warning, 0.06)
                    border.width: 1
                    border.color: DesktopColors.withAlpha(DesktopColors.warning, 0.25)
                    Column {
                        id: tipsColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8
                        Row {
                            spacing: 6
                            Icon { name: "lightbulb"; size: 16; color: DesktopColors.warning }
                            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("tipLabel") }
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: qsTrId("bothDevicesSameWifi")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            lineHeight: 1.2
                            color: DesktopColors.textSecondary
                        }
                    }
                }
            }

            // Nearby devices: heading, count and rescan.
            Item {
                width: parent.width
                height: 34
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("nearbyDevices") }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(22, countText.implicitWidth + 12); height: 20; radius: 10
                        color: DesktopColors.accentSoft
                        Text {
                            id: countText
                            objectName: "deviceCount"
                            anchors.centerIn: parent
                            text: vm.deviceCount
                            font.family: DesktopColors.fontMono
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            color: DesktopColors.accentText
                        }
                    }
                }
                AbstractButton {
                    id: rescanButton
                    objectName: "rescan"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 32
                    width: rescanRow.implicitWidth + 20
                    onClicked: vm.rescan()
                    background: Rectangle {
                        radius: 16
                        color: rescanButton.hovered ? DesktopColors.accentSoft : DesktopColors.card
                        border.width: 1
                        border.color: rescanButton.hovered ? DesktopColors.accent : DesktopColors.border
                    }
                    contentItem: Row {
                        id: rescanRow
                        leftPadding: LayoutMirroring.enabled ? 0 : 10
                        rightPadding: LayoutMirroring.enabled ? 10 : 0
                        spacing: 6
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "refresh"; size: 16; color: DesktopColors.textSecondary }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("rescan")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: DesktopColors.textSecondary
                        }
                    }
                }
            }

            // Scanning, nothing found, or the grid.
            Item {
                id: deviceArea
                width: parent.width
                height: vm.deviceCount > 0 ? grid.height : 240

                Column {
                    objectName: "scanningView"
                    visible: vm.deviceCount === 0 && !vm.noDevicesFound
                    anchors.centerIn: parent
                    spacing: 12
                    RadarItem {
                        id: radar
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 110; height: 110
                        color: DesktopColors.accent
                        phase: radarLoop.phase
                        // Steps at its own rate, holds still where it cannot be seen, and rests
                        // with its rings apart should the scan go on with nobody found.
                        DecorLoop {
                            id: radarLoop
                            objectName: "radarLoop"
                            period: 2200
                            fps: 15
                            running: !AppState.reduceMotionOn
                            restAfter: 3
                            restPhase: 0.15
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("scanningForDevices")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("makeSureOthersOpen")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textMuted
                    }
                }

                Column {
                    objectName: "noDevicesView"
                    visible: vm.deviceCount === 0 && vm.noDevicesFound
                    anchors.centerIn: parent
                    spacing: 12
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "wifi_find"
                        size: 48
                        color: DesktopColors.textMuted
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("noDevicesFoundYet")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("ensureDevicesSameWifi")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textMuted
                    }
                }

                Grid {
                    id: grid
                    objectName: "deviceGrid"
                    visible: vm.deviceCount > 0
                    width: parent.width
                    columns: deviceArea.width > 800 ? 3 : 2
                    spacing: 16
                    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
                    Repeater {
                        model: vm.devices
                        delegate: DeviceCard {
                            required property var modelData
                            required property int index
                            device: modelData
                            cardIndex: index
                            width: grid.cardWidth
                            height: grid.cardWidth / 1.25
                        }
                    }
                }
            }
        }
    }

    FileDialog {
        id: filePicker
        fileMode: FileDialog.OpenFiles
        onAccepted: vm.sendFiles(screen.pickerFor, selectedFiles)
    }
    FolderDialog {
        id: folderPicker
        onAccepted: vm.sendFolder(screen.pickerFor, selectedFolder)
    }

    component Caption: Text {
        font.family: DesktopColors.fontText
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1.2 * DesktopColors.tracking
        color: DesktopColors.textMuted
    }

    component SessionRow: Item {
        property string label
        property string value
        width: parent ? parent.width : 0
        height: 20
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            color: DesktopColors.textSecondary
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: parent.value
            font.family: DesktopColors.fontMono
            font.pixelSize: 12
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
    }

    component DeviceCard: Rectangle {
        id: card
        objectName: "deviceCard"
        property var device
        property int cardIndex: 0
        readonly property color tint: DesktopColors.deviceColor(device.colorIndex)
        readonly property int pendingCount: vm.pendingFilePaths.length
        radius: 18
        color: hover.hovered ? DesktopColors.cardHover : DesktopColors.card
        border.width: 1
        border.color: hover.hovered ? DesktopColors.withAlpha(tint, 0.6) : DesktopColors.border
        HoverHandler { id: hover }

        Column {
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            Item {
                width: parent.width
                height: 46
                DeviceAvatar { id: avatar; name: card.device.name; colorIndex: card.device.colorIndex; size: 46 }
                Row {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: 4
                    Repeater {
                        model: 3
                        Rectangle { width: 5; height: 5; radius: 2.5; color: card.tint; opacity: 0.5 + 0.25 * index }
                    }
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: card.device.name
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 15
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: LocalSendRules.platformLine(card.device.platform, card.device.address)
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textMuted
            }
            LmPill { text: qsTrId("online"); tint: DesktopColors.online }
        }

        Row {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            spacing: 8
            visible: card.pendingCount === 0
            CardAction {
                objectName: "pickFiles"
                width: (parent.width - 8) / 2
                iconName: "insert_drive_file"
                text: qsTrId("files")
                tint: card.tint
                onClicked: { screen.pickerFor = card.cardIndex; filePicker.open() }
            }
            CardAction {
                objectName: "pickFolder"
                width: (parent.width - 8) / 2
                iconName: "folder"
                text: "Folders"
                tint: card.tint
                onClicked: { screen.pickerFor = card.cardIndex; folderPicker.open() }
            }
        }
        CardAction {
            objectName: "sendPending"
            visible: card.pendingCount > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            iconName: "send"
            text: vm.sendPendingText
            tint: card.tint
            onClicked: vm.sendPending(card.cardIndex)
        }
    }

    component CardAction: AbstractButton {
        id: action
        property string iconName
        property color tint: DesktopColors.accent
        height: 36
        hoverEnabled: true
        background: Rectangle {
            radius: 10
            color: DesktopColors.withAlpha(action.tint, action.hovered ? 0.22 : 0.12)
            border.width: 1
            border.color: DesktopColors.withAlpha(action.tint, 0.4)
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 6
                Icon { anchors.verticalCenter: parent.verticalCenter; name: action.iconName; size: 16; color: action.tint }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.text
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
            }
        }
    }
}
