import QtQuick
import QtQuick.Controls
import Lumaro

// "/transfer-code": a finished upload's code, ready to share (a fixed presentation here).
Item {
    id: screen
    objectName: "transferCodeScreen"
    readonly property var theme: AppState.theme
    readonly property bool compact: AppState.experiencePrefs.state.compactCodeDisplay
    property bool copied: false

    TransferCodeModel { id: tc }

    function shareDone(ok) {
        AppState.showLmSnackBar(ok ? qsTrId("cloudSharedToClipboard") : qsTrId("cloudShareFailed"), "", 3000)
    }

    Component.onCompleted: if (AppState.experiencePrefs.state.confettiOnComplete) confetti.play()
    Keys.onEscapePressed: AppState.router.go("/home")
    focus: true

    CloudHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("cloudTransferReady")
        actionText: qsTrId("dismiss")
        onBackClicked: AppState.router.go("/home")
        onActionClicked: AppState.router.go("/home")
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: body.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            width: Math.min(560, flick.width - 48)
            x: (flick.width - width) / 2
            y: 8
            spacing: 16

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "cloud_done"
                size: 52
                color: DesktopColors.success
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("cloudUploadComplete")
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: screen.theme.displayText
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("cloudShareYourCode")
                font.family: DesktopColors.fontText
                font.pixelSize: 15
                color: screen.theme.bodyText
            }

            Rectangle {
                objectName: "codeCard"
                width: parent.width
                height: codeColumn.height + 36
                radius: 18
                color: screen.theme.card
                border.color: DesktopColors.withAlpha(screen.theme.primary, 0.35)
                Column {
                    id: codeColumn
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("cloudTransferCode").toLocaleUpperCase()
                        font.family: DesktopColors.fontUi
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        font.letterSpacing: 1.2 * DesktopColors.tracking
                        color: screen.theme.bodyText
                    }
                    Text {
                        objectName: "codeText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tc.code
                        font.family: DesktopColors.fontMono
                        font.pixelSize: screen.compact ? 22 : 30
                        font.letterSpacing: screen.compact ? 3 : 6
                        font.weight: Font.Bold
                        color: screen.theme.displayText
                    }
                    Text {
                        objectName: "clickToCopy"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: screen.copied ? qsTrId("cloudCodeCopied") : qsTrId("cloudClickToCopy")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: screen.copied ? DesktopColors.success : screen.theme.primary
                    }
                }
                TapHandler {
                    onTapped: { tc.copyCode(); screen.copied = true; copiedTimer.restart() }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                Timer { id: copiedTimer; interval: 1000; onTriggered: screen.copied = false }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Repeater {
                    model: [[qsTrId("cloudExpires"), "24h 0m"], [qsTrId("cloudBurnLabel"), qsTrId("cloudOff")],
                            [qsTrId("cloudPassword"), qsTrId("cloudNone")]]
                    Rectangle {
                        required property var modelData
                        width: Math.max(110, factColumn.implicitWidth + 24)
                        height: 64
                        radius: 14
                        color: screen.theme.card
                        Column {
                            id: factColumn
                            anchors.centerIn: parent
                            spacing: 2
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData[0]
                                font.family: DesktopColors.fontUi
                                font.pixelSize: 11
                                color: screen.theme.bodyText
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData[1]
                                font.family: DesktopColors.fontText
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: screen.theme.displayText
                            }
                        }
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 10
                LmDialogButton {
                    objectName: "shareCodeButton"
                    kind: "primary"
                    iconName: "share"
                    text: qsTrId("cloudShareCode")
                    onClicked: screen.shareDone(tc.shareCode())
                }
                LmDialogButton {
                    objectName: "shareLinkButton"
                    iconName: "link"
                    text: qsTrId("cloudShareLink")
                    onClicked: screen.shareDone(tc.shareLink())
                }
                LmDialogButton {
                    objectName: "newTransferButton"
                    iconName: "add"
                    text: qsTrId("cloudStartNewTransfer")
                    onClicked: AppState.router.go("/home")
                }
            }

            Rectangle {
                objectName: "qrPanel"
                visible: AppState.experiencePrefs.state.showQrOnSend
                width: parent.width
                height: qrColumn.height + 32
                radius: 18
                color: screen.theme.card
                Column {
                    id: qrColumn
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("cloudScanToReceive")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: screen.theme.displayText
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTrId("cloudPointCamera")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: screen.theme.bodyText
                    }
                    QrCodeItem {
                        objectName: "qrCode"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180
                        height: 180
                        text: tc.receiveAddress
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideMiddle
                        text: tc.receiveAddress
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 13
                        color: screen.theme.primary
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("cloudOpensAt").arg(tc.hostName)
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: screen.theme.bodyText
                    }
                }
            }
        }
    }

    Confetti { id: confetti }
}
