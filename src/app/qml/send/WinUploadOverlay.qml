import QtQuick
import QtQuick.Controls
import Lumaro

// Progress of an upload: flowing dots between the two devices, percentage, time left, the file
// line and cancel; minimises to a ring; ends with the summary of what was sent.
Item {
    id: overlay
    // The send flow whose session this overlay follows.
    required property WinSendFlow sendFlow
    property var peer: ({ name: "", colorIndex: 0 })
    readonly property real flow: flowLoop.phase
    readonly property var st: sendFlow.upload
    readonly property var shown: model.complete ? model.snapshot : st
    signal closed()
    // Open and not minimised: the card and its backdrop fill the window.
    readonly property bool coversWindow: model.isOpen && !model.minimised

    function openFor(p) {
        peer = p
        model.open(sendFlow.uploadStage, st)
    }

    TransferOverlayModel {
        id: model
        onCloseRequested: overlay.closed()
    }
    Connections {
        target: overlay.sendFlow
        function onUploadChanged() { model.update(overlay.sendFlow.uploadStage, overlay.sendFlow.uploadSuccess, overlay.st) }
    }
    DecorLoop { id: flowLoop; item: frame; period: 1400; fps: 20; running: model.isOpen && !model.complete && !model.minimised }

    OverlayFrame {
        id: frame
        anchors.fill: parent
        model: model
        cardWidth: model.complete ? 440 : 420

        card: Rectangle {
            width: frame.cardWidth
            height: (model.complete ? doneView.implicitHeight : progress.implicitHeight) + 48
            radius: 24
            color: DesktopColors.card
            border.width: 1
            border.color: model.complete ? "#4010B981" : DesktopColors.border

            // Progress view
            Column {
                id: progress
                visible: opacity > 0
                opacity: model.complete ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 350 } }
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                spacing: 14

                Item {
                    width: parent.width
                    height: 30
                    Rectangle {
                        anchors.right: parent.right
                        width: 30; height: 30; radius: 15
                        color: minArea.containsMouse ? "#26FFFFFF" : "#12FFFFFF"
                        Icon { anchors.centerIn: parent; name: "remove"; size: 18; color: DesktopColors.textSecondary }
                        MouseArea { id: minArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: model.toggleMinimised() }
                    }
                }
                Item {
                    width: parent.width
                    height: me.height
                    DeviceBadge {
                        id: me
                        anchors.left: parent.left
                        size: 70
                        name: AppState.deviceName.name
                        colorIndex: AppState.deviceColorIndex
                        caption: qsTrId("senderLabel")
                    }
                    FlowingDotsItem {
                        anchors.left: me.right
                        anchors.right: them.left
                        anchors.leftMargin: -10
                        anchors.rightMargin: -10
                        y: 35 - height / 2
                        height: 14
                        phase: overlay.flow
                    }
                    DeviceBadge {
                        id: them
                        anchors.right: parent.right
                        size: 70
                        name: overlay.peer.name
                        colorIndex: overlay.peer.colorIndex
                        caption: qsTrId("receiverLabel")
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overlay.st.fileCount > 1 ? qsTrId("sendingFiles") : qsTrId("sendingFile")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textSecondary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overlay.st.percentText
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 44
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: qsTrId("sendingTo").arg(overlay.peer.name)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textSecondary
                }
                Text {
                    visible: overlay.st.remainingText !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overlay.st.remainingText
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textMuted
                }
                ProgressBar {
                    width: parent.width
                    height: 4
                    from: 0; to: 1
                    value: overlay.st.progress
                    indeterminate: overlay.st.progress <= 0
                }
                Item {
                    width: parent.width
                    height: 20
                    Text {
                        horizontalAlignment: Text.AlignLeft
                        anchors.left: parent.left
                        anchors.right: figures.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideMiddle
                        text: overlay.st.currentFileName !== "" ? overlay.st.currentFileName : qsTrId("preparingFiles")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textStrong
                    }
                    Row {
                        id: figures
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Text {
                            visible: overlay.st.speedMBps > 0
                            text: overlay.st.speedMBps.toFixed(1) + " MB/s"
                            font.family: DesktopColors.fontMono
                            font.pixelSize: 12
                            color: DesktopColors.accentText
                        }
                        Text {
                            visible: overlay.st.fileCount > 1
                            text: qsTrId("fileNOfTotal").arg(overlay.st.currentFileIndex + 1).arg(overlay.st.fileCount)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textMuted
                        }
                    }
                }
                LmDialogButton {
                    id: cancel
                    objectName: "primaryButton"
                    width: parent.width
                    kind: "destructive"
                    text: qsTrId("cancelTransfer")
                    onClicked: question.open()
                }
            }

            // Completion view: the summary scrolls, "Done" stays below it, always whole.
            Column {
                id: doneView
                objectName: "completeView"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                spacing: 14
                visible: opacity > 0
                opacity: model.complete ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }
                Keys.onReturnPressed: model.close()
                Keys.onEnterPressed: model.close()
                Keys.onEscapePressed: model.close()
                Connections {
                    target: model
                    function onChanged() { if (model.complete && model.isOpen) doneView.forceActiveFocus() }
                }
                ScrollFade {
                    id: doneScroll
                    width: parent.width
                    height: Math.min(done.implicitHeight, frame.maxCardHeight - 48 - doneView.spacing - doneButton.height)
                    contentHeight: done.implicitHeight
                    Column {
                        id: done
                        x: doneScroll.contentLeft
                        width: doneScroll.width - doneScroll.gutter
                        spacing: 14
                        readonly property var fin: overlay.st
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 60; height: 60; radius: 30
                            color: "#2610B981"
                            Icon { anchors.centerIn: parent; name: "check"; size: 32; color: DesktopColors.online }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId("transferCompleteTitle")
                            font.family: DesktopColors.fontDisplay
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            color: DesktopColors.textStrong
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: qsTrId("filesSentTo", overlay.shown ? overlay.shown.fileCount : 0).arg(overlay.shown ? overlay.shown.fileCount : 0).arg(overlay.peer.name)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 13
                            color: DesktopColors.textSecondary
                        }
                        Grid {
                            width: parent.width
                            columns: 4
                            spacing: 8
                            readonly property real tileWidth: (width - 3 * spacing) / 4
                            FigureTile { width: parent.tileWidth; value: overlay.shown ? overlay.shown.fileCount : 0; label: qsTrId("files") }
                            FigureTile { width: parent.tileWidth; value: overlay.shown ? AppState.winReceive.sizeText(overlay.shown.totalBytes) : ""; label: qsTrId("sizeLabel") }
                            FigureTile { width: parent.tileWidth; value: overlay.shown ? overlay.shown.speedMBps.toFixed(1) + " MB/s" : ""; label: qsTrId("avgSpeed") }
                            FigureTile { width: parent.tileWidth; value: model.complete ? AppState.winReceive.durationText(overlay.completedAfter) : ""; label: qsTrId("duration") }
                        }
                        Text {
                            visible: done.fin.fileNames.length > 0
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("filesSentSectionLabel")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            font.letterSpacing: 1.4 * DesktopColors.tracking
                            color: DesktopColors.textMuted
                        }
                        Repeater {
                            model: done.fin.fileNames
                            delegate: FileRow {
                                required property string modelData
                                required property int index
                                width: done.width
                                readonly property var visual: TransferVisuals.sentFileVisual(modelData)
                                icon: visual.icon
                                tint: visual.color
                                name: modelData
                                size: AppState.winReceive.sizeText(index < done.fin.fileSizes.length ? done.fin.fileSizes[index] : 0)
                            }
                        }
                    }
                }
                LmDialogButton {
                    id: doneButton
                    objectName: "primaryButton"
                    width: parent.width
                    kind: "primary"
                    tint: DesktopColors.online
                    text: qsTrId("done")
                    onClicked: model.close()
                }
            }
        }

        badge: ProgressRingItem {
            id: mini
            width: 46; height: 46
            lineWidth: 4
            progress: model.complete ? 1 : overlay.st.progress
            indeterminate: !model.complete && overlay.st.progress <= 0
            color: TransferVisuals.progressColor(model.complete ? 1 : overlay.st.progress)
            spin: miniSpin.phase
            DecorLoop { id: miniSpin; period: 1000; fps: 30; running: mini.indeterminate }
            Rectangle { anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: DesktopColors.card; z: -1 }
            Text {
                anchors.centerIn: parent
                text: (model.complete ? 100 : Math.round(overlay.st.progress * 100)) + "%"
                font.family: DesktopColors.fontMono
                font.pixelSize: 11
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
        }
    }

    // Duration: from opening to the moment the summary appeared.
    property real completedAfter: 0
    Connections {
        target: model
        function onChanged() { if (model.complete && overlay.completedAfter === 0) overlay.completedAfter = model.elapsedMs() }
    }

    LmDialogFrame {
        id: question
        objectName: "uploadStopQuestion"
        preferredWidth: 360
        contentItem: Column {
            spacing: 12
            Text {
                width: question.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("cancelTransferTitle")
                font.family: DesktopColors.fontMono
                font.pixelSize: 16
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: question.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: "The transfer will stop and the receiving device will be notified."
                font.family: DesktopColors.fontUi
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            Item { width: 1; height: 4 }
            Row {
                width: question.availableWidth
                spacing: 8
                LmDialogButton {
                    width: (parent.width - parent.spacing) / 2
                    kind: "secondary"
                    text: "Keep Sending"
                    onClicked: question.close()
                }
                LmDialogButton {
                    objectName: "primaryButton"
                    width: (parent.width - parent.spacing) / 2
                    kind: "destructive"
                    text: qsTrId("cancel")
                    onClicked: {
                        question.close()
                        if (model.isOpen) overlay.sendFlow.cancel()
                    }
                }
            }
        }
    }
}
