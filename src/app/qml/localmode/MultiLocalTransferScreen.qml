import QtQuick
import QtQuick.Controls
import Lumaro

// The same files to several peers at once: a summary, one card per peer, the cancel questions,
// and minimising into the floating pill.
Item {
    id: screen
    objectName: "multiTransferScreen"
    readonly property var vm: MultiLocalTransfer

    Component.onCompleted: vm.open(AppState.router.current.extra)
    Component.onDestruction: vm.viewClosed()

    // The page frame asks before it leaves: unfinished peers open the cancel-all question instead.
    function interceptBack() { return vm.interceptBack() }
    // The header has its own way back: the frame shows none.
    readonly property bool hasOwnBack: true


    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomButton.visible ? bottomButton.height + 40 : 0
        contentHeight: content.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 24
            width: parent.width - 48
            spacing: 16

            // Header
            Item {
                width: parent.width
                height: 44
                AbstractButton {
                    id: back
                    objectName: "headerBack"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32
                    onClicked: vm.headerBack()
                    background: Rectangle {
                        radius: 10
                        color: DesktopColors.withAlpha(DesktopColors.textSecondary, back.hovered ? 0.12 : 0.06)
                    }
                    contentItem: Icon { name: "arrow_back"; size: 18; color: DesktopColors.textSecondary }
                }
                Text {
                    objectName: "title"
                    anchors.left: back.right
                    anchors.leftMargin: 12
                    anchors.right: minimise.visible ? minimise.left : parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: qsTrId("sendingToDevices", vm.peerCount).arg(vm.peerCount)
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                AbstractButton {
                    id: minimise
                    objectName: "minimize"
                    visible: !vm.allFinished
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 32
                    width: minRow.implicitWidth + 20
                    onClicked: vm.minimise()
                    background: Rectangle {
                        radius: 16
                        color: minimise.hovered ? DesktopColors.accentSoft : DesktopColors.card
                        border.width: 1
                        border.color: minimise.hovered ? DesktopColors.accent : DesktopColors.border
                    }
                    contentItem: Row {
                        id: minRow
                        leftPadding: LayoutMirroring.enabled ? 0 : 10
                        rightPadding: LayoutMirroring.enabled ? 10 : 0
                        spacing: 6
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "close_fullscreen"; size: 15; color: DesktopColors.textSecondary }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("minimize")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: DesktopColors.textSecondary
                        }
                    }
                }
            }

            // Summary: this device, what is sent, and how far.
            Rectangle {
                objectName: "summaryCard"
                width: parent.width
                height: 76
                radius: 16
                color: DesktopColors.card
                border.width: 1
                border.color: DesktopColors.border
                DeviceAvatar {
                    id: me
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: vm.myName
                    colorIndex: vm.myColor
                    size: 44
                }
                Column {
                    anchors.left: me.right
                    anchors.leftMargin: 12
                    anchors.right: status.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: vm.myName
                        font.family: DesktopColors.fontDisplay
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        objectName: "filesLine"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: vm.fileCount + " file" + (vm.fileCount === 1 ? "" : "s") + " · " + vm.totalSizeText
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textMuted
                    }
                }
                Text {
                    id: status
                    objectName: "summaryStatus"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.allFinished ? vm.doneCount + "/" + vm.peerCount + " done" : "Sending..."
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: vm.allFinished ? (vm.doneCount > 0 ? DesktopColors.success : DesktopColors.destructive)
                                          : DesktopColors.warning
                }
            }

            Repeater {
                model: vm.peers
                delegate: PeerCard { width: content.width }
            }
        }
    }

    LmDialogButton {
        id: bottomButton
        objectName: "bottomButton"
        visible: !vm.allFinished || vm.doneCount === 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        kind: vm.allFinished ? "primary" : "destructive"
        text: vm.allFinished ? qsTrId("goBack") : qsTrId("cancelAllTransfers")
        onClicked: vm.allFinished ? vm.goBack() : vm.askCancelAll()
    }

    LmQuestionDialog {
        objectName: "cancelPeerQuestion"
        shown: vm.cancelQuestionPeer !== ""
        title: qsTrId("cancelTransferTitle")
        body: "Stop the transfer to " + vm.cancelQuestionPeer + "?"
        confirmLabel: qsTrId("cancel")
        keepLabel: qsTrId("continueLabel")
        onConfirmed: vm.confirmCancelPeer()
        onDismissed: vm.dismissCancelPeer()
    }
    LmQuestionDialog {
        objectName: "cancelAllQuestion"
        shown: vm.cancelAllQuestionShown
        title: qsTrId("cancelAllTransfersTitle")
        body: qsTrId("cancelAllTransfersDesc")
        confirmLabel: qsTrId("cancelAll")
        keepLabel: qsTrId("continueLabel")
        onConfirmed: vm.confirmCancelAll()
        onDismissed: vm.dismissCancelAll()
    }

    component PeerCard: Rectangle {
        id: card
        objectName: "peerCard"
        required property int index
        required property string name
        required property int colorIndex
        required property double progress
        required property double speed
        required property int secondsLeft
        required property int fileIndex
        required property bool done
        required property bool failed
        required property bool cancelled
        required property bool finished
        required property string errorMessage
        required property int countdown
        readonly property color tint: DesktopColors.deviceColor(colorIndex)
        readonly property color stateColor: done ? DesktopColors.success
                                          : failed || cancelled ? DesktopColors.destructive : tint
        height: cardColumn.implicitHeight + 28
        radius: 16
        color: DesktopColors.card
        border.width: 1
        border.color: finished ? DesktopColors.withAlpha(stateColor, 0.45) : DesktopColors.border

        Column {
            id: cardColumn
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 10
            Item {
                width: parent.width
                height: 40
                DeviceAvatar { id: avatar; name: card.name; colorIndex: card.colorIndex; size: 40 }
                Text {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: statusText.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: card.name
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    id: statusText
                    objectName: "peerStatus"
                    anchors.right: cancelButton.visible ? cancelButton.left : parent.right
                    anchors.rightMargin: cancelButton.visible ? 10 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.done ? qsTrId("complete")
                        : card.cancelled ? qsTrId("cancelledLabel")
                        : card.failed ? qsTrId("failedLabel")
                        : card.progress > 0 ? LocalSendRules.percentText(card.progress)
                        : "Waiting " + card.countdown + "s"
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: card.stateColor
                }
                AbstractButton {
                    id: cancelButton
                    objectName: "peerCancel"
                    visible: !card.finished
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 28
                    width: cancelText.implicitWidth + 20
                    onClicked: vm.askCancelPeer(card.index)
                    background: Rectangle {
                        radius: 14
                        color: DesktopColors.withAlpha(DesktopColors.destructive, cancelButton.hovered ? 0.2 : 0.08)
                        border.width: 1
                        border.color: DesktopColors.withAlpha(DesktopColors.destructive, 0.4)
                    }
                    contentItem: Text {
                        id: cancelText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("cancel")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: DesktopColors.destructive
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: DesktopColors.border
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, card.progress))
                    height: parent.height
                    radius: 3
                    color: card.stateColor
                }
            }
            Text {
                objectName: "peerError"
                visible: card.failed && card.errorMessage !== ""
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: card.errorMessage
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.destructive
            }
            Item {
                visible: !card.finished
                width: parent.width
                height: 16
                Row {
                    anchors.left: parent.left
                    spacing: 14
                    Text {
                        text: LocalSendRules.speedText(card.speed)
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 11
                        color: DesktopColors.textSecondary
                    }
                    Text {
                        visible: vm.fileCount > 1
                        text: qsTrId("fileOfCount").arg(Math.min(card.fileIndex + 1, vm.fileCount)).arg(vm.fileCount)
                        font.family: DesktopColors.fontText
                        font.pixelSize: 11
                        color: DesktopColors.textMuted
                    }
                }
                Text {
                    objectName: "peerTime"
                    anchors.right: parent.right
                    text: card.progress > 0 ? LocalSendRules.secondsLeftText(card.secondsLeft)
                                            : card.countdown + "s to accept"
                    font.family: DesktopColors.fontText
                    font.pixelSize: 11
                    color: DesktopColors.textMuted
                }
            }
        }
    }
}
