import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Lumaro

// The home tab: what to send, to whom, and the send button.
Item {
    id: screen
    readonly property var selectionHolder: AppState.winSelection
    readonly property var selection: selectionHolder.selection
    readonly property bool selectionEmpty: selectionHolder.isEmpty
    readonly property var devices: AppState.winDiscovery.devices
    readonly property var chosenHolder: AppState.winSelectedDevice
    readonly property string myName: AppState.deviceName.name
    property int requestPhase: 0
    property int uploadPhase: 0
    signal sendRequested()

    DropArea {
        id: drop
        anchors.fill: parent
        onDropped: (event) => {
            const d = TransferVisuals.classifyDrop(event.urls)
            if (d.files.length > 0) screen.selectionHolder.addFilePaths(d.files)
            for (const f of d.folders) screen.selectionHolder.addFolder(f)
            event.accept()
        }
    }

    // What the shell's glass bar blurs scrolls here.
    readonly property Flickable flickable: flick
    property bool decorActive: true
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: page
            width: Math.min(880, flick.width - 64)
            x: (flick.width - width) / 2
            y: 24
            spacing: 0

            // Header
            Item {
                width: parent.width
                height: 40
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("localTransfer")
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    RoundButton34 {
                        objectName: "addByAddressButton"
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "link"
                        tip: qsTrId("addByAddress")
                        onClicked: addDeviceDialog.open()
                    }
                    RescanButton { anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 34
                        width: pill.implicitWidth + 24
                        radius: 17
                        color: DesktopColors.card
                        border.width: 1
                        border.color: DesktopColors.border
                        Row {
                            id: pill
                            anchors.centerIn: parent
                            spacing: 8
                            Icon { name: "desktop_windows"; size: 15; color: DesktopColors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                horizontalAlignment: Text.AlignLeft
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 160)
                                elide: Text.ElideRight
                                text: screen.myName !== "" ? screen.myName : qsTrId("thisPC")
                                font.family: DesktopColors.fontText
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: DesktopColors.textStrong
                            }
                            Rectangle { width: 1; height: 14; color: DesktopColors.border; anchors.verticalCenter: parent.verticalCenter }
                            // Says whether others can send here: off while the receive port is taken.
                            Rectangle {
                                width: 7; height: 7; radius: 3.5
                                color: ReceiveAvailability.blocked ? DesktopColors.warning : DesktopColors.online
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                objectName: "receiveStatusChip"
                                anchors.verticalCenter: parent.verticalCenter
                                text: ReceiveAvailability.blocked ? qsTrId("notReceiving") : qsTrId("online")
                                font.family: DesktopColors.fontText
                                font.pixelSize: 12
                                color: ReceiveAvailability.blocked ? DesktopColors.warning : DesktopColors.online
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 6 }
            Text {
                anchors.left: parent.left
                text: qsTrId("sendFilesText")
                font.family: DesktopColors.fontText
                font.pixelSize: 14
                color: DesktopColors.textSecondary
            }

            Item { width: 1; height: 22 }
            SectionLabel { text: qsTrId("whatAreYouSending") }
            Item { width: 1; height: 10 }
            Row {
                id: kinds
                width: parent.width
                spacing: 14
                readonly property real cardWidth: (width - 2 * spacing) / 3
                WinTransferTypeCard {
                    width: kinds.cardWidth
                    icon: "insert_drive_file"
                    title: qsTrId("files")
                    subtitle: qsTrId("documentsAndFiles")
                    tint: DesktopColors.kindFiles
                    onTapped: filePicker.open()
                }
                WinTransferTypeCard {
                    width: kinds.cardWidth
                    icon: "folder_zip"
                    title: qsTrId("folder")
                    subtitle: qsTrId("sendAnEntireFolder")
                    tint: DesktopColors.kindFolder
                    onTapped: folderPicker.open()
                }
                WinTransferTypeCard {
                    width: kinds.cardWidth
                    icon: "text_fields"
                    title: qsTrId("text")
                    subtitle: qsTrId("typeOrPaste")
                    tint: DesktopColors.kindText
                    onTapped: textDialog.open()
                }
            }

            Item { width: 1; height: 20 }
            // The caption, and at the row's far end the way to share the selection by link: it
            // takes no height of its own, and anchors keep both ends right in a mirrored layout.
            Item {
                width: parent.width
                height: readyLabel.height
                SectionLabel { id: readyLabel; text: qsTrId("readyToSend").toUpperCase() }
                Text {
                    objectName: "shareViaLink"
                    visible: !screen.selectionEmpty
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("shareViaLink")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0
                    font.underline: shareLinkArea.containsMouse || activeFocus
                    color: DesktopColors.accentText
                    activeFocusOnTab: visible
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: openShare()
                    Keys.onReturnPressed: openShare()
                    Keys.onEnterPressed: openShare()
                    Keys.onSpacePressed: openShare()
                    function openShare() { AppState.linkShare.open(); linkSharePanel.open() }
                    FocusFrame {}
                    MouseArea {
                        id: shareLinkArea
                        anchors.fill: parent
                        anchors.margins: -6
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: parent.openShare()
                    }
                }
            }
            Item { width: 1; height: 10 }
            Rectangle {
                visible: screen.selectionEmpty
                width: parent.width
                height: 64
                radius: 16
                color: "transparent"
                border.width: 1
                border.color: DesktopColors.border
                Text {
                    anchors.centerIn: parent
                    text: qsTrId("chooseFileFolderOrText")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textMuted
                }
            }
            Loader {
                active: !screen.selectionEmpty
                visible: active
                width: parent.width
                sourceComponent: WinSelectedItemCard {
                    width: page.width
                    selection: screen.selection
                }
            }

            Item { width: 1; height: 14 }
            WinSendButton {
                width: parent.width
                look: TransferVisuals.sendButtonLook(screen.requestPhase, screen.uploadPhase, screen.chosenHolder.hasDevice,
                                                 screen.chosenHolder.hasDevice ? screen.chosenHolder.device.name : "",
                                                 screen.selectionEmpty, screen.devices.length)
                onSend: screen.sendRequested()
            }

            Item { width: 1; height: 16 }
            SectionLabel { text: qsTrId("yourNetwork") }
            Item { width: 1; height: 10 }
            WinNetworkPanel { width: parent.width; decorActive: screen.decorActive }

            Item { width: 1; height: 16 }
            Row {
                anchors.left: parent.left
                spacing: 8
                Icon { name: "shield"; size: 15; color: DesktopColors.textMuted; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: PlatformInfo.named(qsTrId("windowsFirewallHint"))
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textMuted
                }
            }
        }
    }

    FileDialog {
        id: filePicker
        fileMode: FileDialog.OpenFiles
        onAccepted: screen.selectionHolder.addFileUrls(selectedFiles)
    }
    FolderDialog {
        id: folderPicker
        onAccepted: screen.selectionHolder.addFolderUrl(selectedFolder)
    }
    AddDeviceDialog { id: addDeviceDialog }
    LinkSharePanelDialog { id: linkSharePanel; objectName: "linkSharePanel" }
    WinTextInputDialog {
        id: textDialog
        onEntered: (text) => screen.selectionHolder.selectTextFromDialog(text)
    }

    component RoundButton34: Rectangle {
        id: round
        property string iconName
        property string tip
        signal clicked()
        width: 34; height: 34; radius: 17
        readonly property bool hovered: roundArea.containsMouse
        color: hovered ? "#264A6FFF" : DesktopColors.card
        border.width: 1
        border.color: hovered ? DesktopColors.accent : DesktopColors.border
        LmToolTip { visible: round.hovered || round.activeFocus; text: round.tip }
        // The keyboard reaches it with Tab and presses it with Enter or Space, and a screen reader
        // names it.
        activeFocusOnTab: true
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
            event.accepted = true
            round.clicked()
        }
        Accessible.role: Accessible.Button
        Accessible.name: round.tip
        Accessible.onPressAction: round.clicked()
        Icon {
            anchors.centerIn: parent
            name: round.iconName
            size: 18
            color: round.hovered ? DesktopColors.accent : DesktopColors.textSecondary
        }
        FocusFrame {}
        MouseArea {
            id: roundArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: round.clicked()
        }
    }

    component RescanButton: Rectangle {
        id: rescan
        width: 34; height: 34; radius: 17
        readonly property bool hovered: rescanArea.containsMouse
        color: hovered ? "#264A6FFF" : DesktopColors.card
        border.width: 1
        border.color: hovered ? DesktopColors.accent : DesktopColors.border
        LmToolTip { visible: rescan.hovered || rescan.activeFocus; text: qsTrId("rescan") }
        Icon {
            id: rescanIcon
            anchors.centerIn: parent
            name: "refresh"
            size: 18
            color: rescan.hovered ? DesktopColors.accent : DesktopColors.textSecondary
            RotationAnimation on rotation { id: turn; running: false; from: 0; to: 360; duration: 550 }
        }
        MouseArea {
            id: rescanArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: { turn.restart(); AppState.rescanDevices() }
        }
    }
}
