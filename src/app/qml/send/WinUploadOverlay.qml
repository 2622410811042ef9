import QtQuick
import QtQuick.Controls
import Lumaro

// Progress of an upload: flowing dots between the two devices, percentage, time left, the file
// line and cancel; minimises to a ring; ends with the summary of what was sent.
Item {
    id: overlay
    property var peer: ({ name: "", colorIndex: 0 })
    property real flow: 0
    readonly property var st: AppState.winUpload.state
    readonly property var shown: model.complete ? model.snapshot : st
    signal closed()

    function openFor(p) {
        peer = p
        model.open(st.phase, st)
    }

    TransferOverlayModel {
        id: model
        activePhase: 1
        donePhase: 2
        onCloseRequested: overlay.closed()
    }
    Connections {
        target: AppState.winUpload
        function onStateChanged() { model.update(overlay.st.phase, overlay.st.success, overlay.st) }
    }
    NumberAnimation on flow { from: 0; to: 1; duration: 1400; loops: Animation.Infinite; running: model.isOpen && !model.complete }

    OverlayFrame {
        id: frame
        anchors.fill: parent
        model: model
        cardWidth: model.complete ? 440 : 420

        card: Rectangle {
            width: frame.cardWidth
            height: model.complete ? Math.min(560, done.implicitHeight + 48) : progress.implicitHeight + 48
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
                            color: DesktopColors.accent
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
                Button {
                    id: cancel
                    width: parent.width
                    height: 42
                    text: qsTrId("cancelTransfer")
                    onClicked: question.open()
                    contentItem: Text {
                        text: cancel.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: DesktopColors.fontText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: DesktopColors.destructive
                    }
                    background: Rectangle {
                        radius: 12
                        color: cancel.hovered ? "#1FFF716C" : "#0FFF716C"
                        border.width: 1
                        border.color: "#4DFF716C"
                    }
                }
            }

            // Completion view
            Flickable {
                anchors.fill: parent
                anchors.margins: 24
                visible: opacity > 0
                opacity: model.complete ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }
                contentHeight: done.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: done
                    width: parent.width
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
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("filesSentTo").arg(overlay.shown ? overlay.shown.fileCount : 0).arg(overlay.peer.name)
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
                    Button {
                        id: doneButton
                        width: parent.width
                        height: 44
                        text: qsTrId("done")
                        onClicked: model.close()
                        contentItem: Text {
                            text: doneButton.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: DesktopColors.fontText
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: DesktopColors.pageBackground
                        }
                        background: Rectangle { radius: 12; color: doneButton.hovered ? Qt.lighter(DesktopColors.online, 1.1) : DesktopColors.online }
                    }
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
            NumberAnimation on spin { from: 0; to: 1; duration: 1000; loops: Animation.Infinite; running: mini.indeterminate && mini.visible }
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

    Popup {
        id: question
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 340
        modal: true
        padding: 20
        Overlay.modal: Rectangle { color: DesktopColors.backdrop }
        background: Rectangle { radius: 16; color: DesktopColors.card; border.width: 1; border.color: DesktopColors.border }
        contentItem: Column {
            spacing: 12
            Text {
                text: qsTrId("cancelTransferTitle")
                font.family: DesktopColors.fontMono
                font.pixelSize: 16
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "The transfer will stop and the receiving device will be notified."
                font.family: DesktopColors.fontUi
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                Button { text: "Keep Sending"; flat: true; onClicked: question.close() }
                Button {
                    text: qsTrId("cancel")
                    flat: true
                    onClicked: {
                        question.close()
                        if (model.isOpen) AppState.winUpload.cancelUpload()
                    }
                }
            }
        }
    }
}
