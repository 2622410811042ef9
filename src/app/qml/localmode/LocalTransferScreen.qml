import QtQuick
import QtQuick.Controls
import Lumaro

// Sending a list of files to one peer: waiting for its answer, the upload's progress, and how it
// ended. The model decides; this view shows.
Item {
    id: screen
    objectName: "localTransferScreen"

    LocalTransferScreenModel {
        id: vm
        onLargeTransferQuestion: (title, message, detail, cancelLabel, confirmLabel) => {
            largeDialog.title = title
            largeDialog.body = message + "\n\n" + detail
            largeDialog.confirmLabel = confirmLabel
            largeDialog.keepLabel = cancelLabel
            largeDialog.shown = true
        }
    }
    Component.onCompleted: vm.open(AppState.router.current.extra)

    // The page frame asks before it leaves: a running send opens the cancel question instead.
    function interceptBack() { return vm.interceptBack() }
    // The header has its own way back: the frame shows none.
    readonly property bool hasOwnBack: true

    readonly property string phase: vm.phaseName
    readonly property bool failed: phase === "error"
    readonly property color statusColor: phase === "done" ? DesktopColors.success
                                       : failed ? DesktopColors.destructive : DesktopColors.warning
    readonly property color peerTint: DesktopColors.deviceColor(vm.peerColor)


    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height + 16
        contentHeight: content.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 24
            width: parent.width - 48
            spacing: 18

            // Header: back to local mode, the title and a status dot.
            Item {
                width: parent.width
                height: 44
                AbstractButton {
                    id: backControl
                    objectName: "headerBack"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: 32
                    width: backRow.implicitWidth + 16
                    onClicked: vm.bottomAction()
                    background: Rectangle {
                        radius: 10
                        color: DesktopColors.withAlpha(DesktopColors.textSecondary, backControl.hovered ? 0.12 : 0.06)
                    }
                    contentItem: Row {
                        id: backRow
                        spacing: 4
                        leftPadding: LayoutMirroring.enabled ? 0 : 6
                        rightPadding: LayoutMirroring.enabled ? 6 : 0
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; size: 16; color: DesktopColors.textSecondary }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("localMode")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: DesktopColors.textSecondary
                        }
                    }
                }
                Row {
                    anchors.left: backControl.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Rectangle {
                        objectName: "statusDot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9; height: 9; radius: 4.5
                        color: screen.statusColor
                    }
                    Text {
                        objectName: "title"
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: vm.titleKey === "sendingTo" ? qsTrId("sendingTo").arg(vm.peerName) : qsTrId(vm.titleKey)
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 18
                        font.weight: Font.Bold
                        color: DesktopColors.textStrong
                    }
                }
            }

            // Sender and receiver joined by the direct-link badge.
            Rectangle {
                width: parent.width
                height: 132
                radius: 16
                color: DesktopColors.card
                border.width: 1
                border.color: DesktopColors.border
                Row {
                    anchors.centerIn: parent
                    spacing: 18
                    DeviceBadge {
                        name: vm.myName
                        colorIndex: vm.myColor
                        caption: qsTrId("senderLabel")
                        size: 52
                        maxWidth: 150
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -14
                        spacing: 6
                        FlowingDotsItem {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 90; height: 10
                            color: screen.phase === "sending" ? screen.peerTint : DesktopColors.textMuted
                            phase: flowLoop.phase
                            // Not every frame, and not at all in a hidden or minimised window.
                            DecorLoop {
                                id: flowLoop
                                period: 1400
                                fps: 20
                                running: screen.phase === "sending" && !AppState.reduceMotionOn
                            }
                        }
                        LmPill {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId("wifiDirect")
                            tint: DesktopColors.accent
                        }
                    }
                    DeviceBadge {
                        name: vm.peerName
                        fallbackName: "—"
                        initialsSource: vm.peerName !== "" ? vm.peerName : "?"
                        colorIndex: vm.peerColor
                        caption: qsTrId("receiverLabel")
                        size: 52
                        maxWidth: 150
                    }
                }
            }

            // Waiting for the peer to accept, with the seconds left.
            Rectangle {
                objectName: "waitingCard"
                visible: screen.phase === "waiting"
                width: parent.width
                height: 72
                radius: 14
                color: DesktopColors.withAlpha(DesktopColors.warning, 0.07)
                border.width: 1
                border.color: DesktopColors.withAlpha(DesktopColors.warning, 0.3)
                CountdownArcItem {
                    id: arc
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44
                    fraction: vm.countdownFraction
                    color: DesktopColors.warning
                    Text {
                        anchors.centerIn: parent
                        text: vm.countdown
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: DesktopColors.warning
                    }
                }
                Column {
                    anchors.left: arc.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: qsTrId("waitingForResponse")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: qsTrId("acceptOnOtherDevice")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textSecondary
                    }
                }
            }

            // The file under way.
            Rectangle {
                objectName: "fileCard"
                visible: !screen.failed && vm.fileCount > 0
                width: parent.width
                height: 64
                radius: 14
                color: DesktopColors.card
                border.width: 1
                border.color: DesktopColors.border
                Rectangle {
                    id: fileIcon
                    readonly property var look: LocalSendRules.fileVisual(vm.currentFileName)
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 38; height: 38; radius: 10
                    color: DesktopColors.withAlpha(look.color, 0.16)
                    Icon { anchors.centerIn: parent; name: fileIcon.look.icon; size: 20; color: fileIcon.look.color }
                }
                Column {
                    anchors.left: fileIcon.right
                    anchors.leftMargin: 12
                    anchors.right: countText.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text {
                        objectName: "fileName"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideMiddle
                        text: vm.currentFileName
                        font.family: DesktopColors.fontText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        objectName: "fileSize"
                        text: vm.currentFileSize < 0 ? "—" : LocalSendRules.sizeText(vm.currentFileSize)
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textMuted
                    }
                }
                Text {
                    id: countText
                    objectName: "fileNumber"
                    visible: vm.fileCount > 1
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: visible ? (vm.fileIndex + 1) + " / " + vm.fileCount : ""
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 13
                    color: DesktopColors.textSecondary
                }
            }

            // Progress and its three figures.
            Column {
                visible: !screen.failed
                width: parent.width
                spacing: 12
                Rectangle {
                    objectName: "progressTrack"
                    width: parent.width
                    height: 8
                    radius: 4
                    color: DesktopColors.border
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(1, vm.progress))
                        height: parent.height
                        radius: 4
                        color: screen.phase === "done" ? DesktopColors.success : screen.peerTint
                        Behavior on width { enabled: !AppState.reduceMotionOn; NumberAnimation { duration: 180 } }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 10
                    FigureTile {
                        objectName: "progressFigure"
                        width: (parent.width - 20) / 3
                        value: LocalSendRules.percentText(vm.progress)
                        label: "Progress"
                        tint: screen.peerTint
                    }
                    FigureTile {
                        width: (parent.width - 20) / 3
                        value: LocalSendRules.speedText(vm.speed)
                        label: qsTrId("speedLabel")
                    }
                    FigureTile {
                        width: (parent.width - 20) / 3
                        value: LocalSendRules.etaText(vm.remainingSeconds)
                        label: qsTrId("etaLabel")
                    }
                }
            }

            // How it ended, when it failed.
            Rectangle {
                objectName: "errorCard"
                visible: screen.failed
                width: parent.width
                height: errorColumn.implicitHeight + 32
                radius: 14
                color: DesktopColors.withAlpha(DesktopColors.destructive, 0.08)
                border.width: 1
                border.color: DesktopColors.withAlpha(DesktopColors.destructive, 0.35)
                Icon {
                    id: errorIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 16
                    name: vm.titleKey === "transferCancelled" ? "cancel" : "error_outline"
                    size: 24
                    color: DesktopColors.destructive
                }
                Column {
                    id: errorColumn
                    anchors.left: errorIcon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 16
                    spacing: 4
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: screen.failed ? qsTrId(vm.titleKey) : ""
                        font.family: DesktopColors.fontText
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        objectName: "errorMessage"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: vm.errorKey !== "" ? qsTrId(vm.errorKey) : ""
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: DesktopColors.textSecondary
                    }
                }
            }
        }
    }

    LmDialogButton {
        id: bottomBar
        objectName: "bottomButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        kind: vm.bottomKey === "cancelTransfer" ? "destructive" : "primary"
        text: qsTrId(vm.bottomKey)
        onClicked: vm.bottomAction()
    }

    LmQuestionDialog {
        objectName: "cancelQuestion"
        shown: vm.cancelQuestionShown
        title: qsTrId("cancelTransferTitle")
        body: qsTrId("stopTransferBothDevices")
        confirmLabel: qsTrId("cancelTransfer")
        keepLabel: qsTrId("keepGoing")
        onConfirmed: vm.confirmCancel()
        onDismissed: vm.keepGoing()
    }

    LmQuestionDialog {
        id: largeDialog
        objectName: "largeTransferQuestion"
        onConfirmed: { shown = false; vm.answerLargeTransfer(true) }
        onDismissed: { shown = false; vm.answerLargeTransfer(false) }
    }
}
