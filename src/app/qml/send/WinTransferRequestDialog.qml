import QtQuick
import QtQuick.Controls
import Lumaro

// The sender's waiting dialog while the peer decides. The send flow opens it and dismisses it
// once its session has the answer; Cancel asks the flow.
LmDialogFrame {
    id: dialog
    objectName: "requestDialog"
    required property WinSendFlow flow
    property var peer: ({ name: "", colorIndex: 0 })
    property var selection
    property var summary: ({})
    readonly property real pulse: pulseLoop.phase

    function openFor(p, sel) {
        peer = p
        selection = sel
        summary = TransferVisuals.requestSummary(sel)
        countdown.start()
        open()
    }

    preferredWidth: 440
    closePolicy: Popup.NoAutoClose
    onClosed: countdown.stop()


    Countdown { id: countdown; from: 120 }
    DecorLoop { id: pulseLoop; item: dialog.contentItem; period: 1600; pingPong: true; easing: Easing.InOutSine; fps: 20; running: dialog.visible }
    Connections {
        target: dialog.flow
        function onRequestDialogDismissed() { dialog.close() }
    }

    contentItem: Column {
        spacing: 18

        // Sender → receiver
        Item {
            width: parent.width
            height: me.height
            DeviceBadge {
                id: me
                anchors.left: parent.left
                name: AppState.deviceName.name
                colorIndex: AppState.deviceColorIndex
                caption: qsTrId("senderLabel")
            }
            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -14
                spacing: 6
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "arrow_forward"
                    size: 22
                    color: DesktopColors.accent
                    transform: Translate { x: -2 + 4 * dialog.pulse }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: wifi.implicitWidth + 14; height: 18; radius: 9
                    color: Qt.rgba(DesktopColors.accent.r, DesktopColors.accent.g, DesktopColors.accent.b, 0.16)
                    Text {
                        id: wifi
                        anchors.centerIn: parent
                        text: "Wi-Fi"
                        font.family: DesktopColors.fontText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: DesktopColors.accentText
                    }
                }
            }
            DeviceBadge {
                anchors.right: parent.right
                name: dialog.peer.name
                colorIndex: dialog.peer.colorIndex
                caption: qsTrId("receiverLabel")
            }
        }

        // Waiting card
        Rectangle {
            width: parent.width
            height: 78
            radius: 14
            color: DesktopColors.pageBackground
            border.width: 1
            border.color: DesktopColors.border
            Icon {
                id: hourglass
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "hourglass_top"
                size: 24
                color: DesktopColors.warning
                opacity: 0.55 + 0.45 * dialog.pulse
                scale: 0.92 + 0.08 * dialog.pulse
            }
            Column {
                anchors.left: hourglass.right
                anchors.leftMargin: 14
                anchors.right: timer.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("waitingFor").arg(dialog.peer.name)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: DesktopColors.textStrong
                }
                Text {
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("acceptOnOtherDevice")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                }
            }
            Column {
                id: timer
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: countdown.secondsLeft + "s"
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("timeLeft")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 11
                    color: DesktopColors.textMuted
                }
            }
        }

        // What is offered
        Row {
            spacing: 12
            readonly property color tint: dialog.summary.kind === "text" ? DesktopColors.kindText : DesktopColors.kindFiles
            Rectangle {
                width: 40; height: 40; radius: 10
                color: Qt.rgba(parent.tint.r, parent.tint.g, parent.tint.b, 0.14)
                Icon {
                    anchors.centerIn: parent
                    name: dialog.summary.kind === "text" ? "text_fields" : "insert_drive_file"
                    size: 20
                    color: parent.parent.tint
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    horizontalAlignment: Text.AlignLeft
                    width: 320
                    elide: Text.ElideMiddle
                    text: dialog.summary.titleKey ? (dialog.summary.titleArg ? qsTrId(dialog.summary.titleKey, Number(dialog.summary.titleArg)).arg(dialog.summary.titleArg)
                                                                              : qsTrId(dialog.summary.titleKey))
                                                  : (dialog.summary.title || "")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: DesktopColors.textStrong
                }
                Text {
                    visible: text !== ""
                    text: dialog.summary.detail || ""
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textMuted
                }
            }
        }

        LmDialogButton {
            id: cancelButton
            objectName: "primaryButton"
            width: parent.width
            kind: "secondary"
            text: qsTrId("cancelRequest")
            onClicked: dialog.flow.cancel()
        }
    }
}
