import QtQuick
import QtQuick.Controls
import Lumaro

// Progress of an accepted offer: a large ring, speed, time left and files; can be minimised or
// stopped (which also tells the sender); ends with the list of received files.
Item {
    id: overlay
    readonly property var st: AppState.winReceive.state
    readonly property var snap: model.snapshot
    readonly property real pulse: pulseLoop.phase
    property real elapsedAtEnd: 0
    // Where the files went, kept from the completion: the summary outlives the session's state.
    property var savedAtEnd: []
    signal closed()
    // Open and not minimised: the card and its backdrop fill the window.
    readonly property bool coversWindow: model.isOpen && !model.minimised

    function openNow() {
        elapsedAtEnd = 0
        savedAtEnd = []
        model.open(st.overlayStage, st)
    }

    TransferOverlayModel {
        id: model
        onCloseRequested: overlay.closed()
    }
    Connections {
        target: AppState.winReceive
        function onStateChanged() {
            if (overlay.st.isDone && overlay.st.success) {
                overlay.elapsedAtEnd = overlay.st.elapsedMs
                overlay.savedAtEnd = overlay.st.savedPaths
            }
            model.update(overlay.st.overlayStage, overlay.st.success, overlay.st)
        }
    }
    DecorLoop { id: pulseLoop; item: frame; period: 900; pingPong: true; fps: 12; running: model.isOpen && !model.complete && !model.minimised }

    OverlayFrame {
        id: frame
        anchors.fill: parent
        model: model
        cardWidth: model.complete ? 440 : 460

        card: Rectangle {
            width: frame.cardWidth
            height: (model.complete ? doneView.implicitHeight : full.implicitHeight) + 48
            radius: 24
            color: DesktopColors.card
            border.width: 1
            border.color: model.complete ? "#4010B981" : DesktopColors.border

            Column {
                id: full
                visible: opacity > 0
                opacity: model.complete ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 500 } }
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                spacing: 14
                readonly property var s: overlay.st.isReceiving ? overlay.st : (overlay.snap || overlay.st)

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
                    height: 176
                    ProgressRingItem {
                        id: ring
                        anchors.centerIn: parent
                        width: 176; height: 176
                        lineWidth: 9
                        progress: full.s.progress
                        indeterminate: full.s.progress <= 0
                        color: DesktopColors.online
                        trackColor: "#1F10B981"
                        spin: ringSpin.phase
                        DecorLoop { id: ringSpin; period: 1200; fps: 30; running: ring.indeterminate }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: AppState.winReceive.percentText(full.s.progress)
                        font.family: DesktopColors.fontDisplay
                        font.pixelSize: 38
                        font.weight: Font.Bold
                        color: DesktopColors.textStrong
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        model: 3
                        delegate: Rectangle {
                            required property int index
                            width: 7; height: 7; radius: 3.5
                            color: DesktopColors.online
                            opacity: TransferVisuals.pulseDotOpacity(overlay.pulse, index)
                        }
                    }
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: full.s.totalFiles > 1 ? qsTrId("receivingFiles") : qsTrId("receivingFile")
                        font.family: DesktopColors.fontDisplay
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("fromName").arg(full.s.hasRequest ? full.s.senderName : "Unknown")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: DesktopColors.textSecondary
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 52
                    radius: 12
                    color: DesktopColors.pageBackground
                    border.width: 1
                    border.color: DesktopColors.border
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            horizontalAlignment: Text.AlignLeft
                            width: parent.width
                            elide: Text.ElideMiddle
                            text: full.s.fileName !== "" ? full.s.fileName : qsTrId("receivingEllipsis")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: DesktopColors.textStrong
                        }
                        Text {
                            text: AppState.winReceive.sizeText(full.s.bytesReceived) + " / " + AppState.winReceive.sizeText(full.s.totalBytes)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textMuted
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    readonly property real tileWidth: (width - 2 * spacing) / 3
                    FigureTile { width: parent.tileWidth; value: AppState.winReceive.speedText(full.s.speed); label: qsTrId("avgSpeed") }
                    FigureTile { width: parent.tileWidth; value: AppState.winReceive.timeLeftText(full.s.totalBytes, full.s.bytesReceived, full.s.speed); label: qsTrId("etaLabel") }
                    FigureTile { width: parent.tileWidth; value: TransferVisuals.filesFigure(full.s.fileIndex, full.s.totalFiles); label: qsTrId("files") }
                }
                LmDialogButton {
                    id: cancel
                    objectName: "primaryButton"
                    width: parent.width
                    kind: "destructive"
                    text: qsTrId("cancel")
                    onClicked: stopQuestion.open()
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
                Behavior on opacity { NumberAnimation { duration: 500 } }
                // Return or Escape closes the summary like "Done".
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
                        readonly property var s: overlay.snap || overlay.st
                        readonly property var entries: s.hasRequest ? s.files : []
                        readonly property var saved: overlay.savedAtEnd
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
                            text: qsTrId("filesReceivedFrom", done.s.totalFiles).arg(done.s.totalFiles).arg(done.s.hasRequest ? done.s.senderName : "Unknown")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 13
                            color: DesktopColors.textSecondary
                        }
                        Grid {
                            width: parent.width
                            columns: 4
                            spacing: 8
                            readonly property real tileWidth: (width - 3 * spacing) / 4
                            FigureTile { width: parent.tileWidth; value: done.s.totalFiles; label: qsTrId("files") }
                            FigureTile { width: parent.tileWidth; value: AppState.winReceive.sizeText(done.s.totalBytes); label: qsTrId("sizeLabel") }
                            FigureTile { width: parent.tileWidth; value: done.s.speed.toFixed(1) + " MB/s"; label: qsTrId("avgSpeed") }
                            FigureTile { width: parent.tileWidth; value: AppState.winReceive.durationText(overlay.elapsedAtEnd); label: qsTrId("duration") }
                        }
                        // What a person does next with what arrived.
                        Row {
                            objectName: "arrivalActions"
                            visible: done.saved.length > 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            LmDialogButton {
                                objectName: "openReceivedButton"
                                visible: done.saved.length === 1
                                iconName: "open_in_new"
                                text: qsTrId("openFile")
                                onClicked: DesktopOpener.open(overlay, done.saved[0])
                            }
                            LmDialogButton {
                                objectName: "showReceivedButton"
                                iconName: "folder_open"
                                text: qsTrId("showInFolder")
                                onClicked: DesktopOpener.showInFolder(overlay, done.saved)
                            }
                        }
                        Text {
                            visible: done.entries.length > 0
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("filesReceivedSectionLabel")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            font.letterSpacing: 1.4 * DesktopColors.tracking
                            color: DesktopColors.textMuted
                        }
                        Repeater {
                            model: done.entries
                            delegate: Column {
                                required property var modelData
                                required property int index
                                width: done.width
                                Rectangle { visible: index > 0; width: parent.width; height: 1; color: DesktopColors.border; opacity: 0.6 }
                                FileRow {
                                    width: parent.width
                                    readonly property var visual: TransferVisuals.receivedEntryVisual(modelData.type)
                                    icon: visual.icon
                                    tint: visual.color
                                    name: modelData.name
                                    size: AppState.winReceive.sizeText(modelData.size)
                                    badge: qsTrId("savedBadge")
                                }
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
            readonly property real value: model.complete ? 1 : overlay.st.progress
            progress: value
            indeterminate: !model.complete && value <= 0
            color: DesktopColors.online
            trackColor: "#2610B981"
            spin: miniSpin.phase
            DecorLoop { id: miniSpin; period: 1000; fps: 30; running: mini.indeterminate }
            Rectangle { anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: DesktopColors.card; z: -1 }
            Text {
                anchors.centerIn: parent
                text: AppState.winReceive.percentText(mini.value)
                font.family: DesktopColors.fontMono
                font.pixelSize: 11
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
        }
    }

    LmDialogFrame {
        id: stopQuestion
        objectName: "stopQuestion"
        preferredWidth: 360
        contentItem: Column {
            spacing: 12
            Icon { name: "warning_amber"; size: 28; color: DesktopColors.warning }
            Text {
                width: stopQuestion.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("cancelTransferTitle")
                font.family: DesktopColors.fontMono
                font.pixelSize: 16
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: stopQuestion.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("stopTransferBothDevices")
                font.family: DesktopColors.fontUi
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            Item { width: 1; height: 4 }
            Row {
                width: stopQuestion.availableWidth
                spacing: 8
                LmDialogButton {
                    width: (parent.width - parent.spacing) / 2
                    kind: "secondary"
                    text: qsTrId("keepGoing")
                    onClicked: stopQuestion.close()
                }
                LmDialogButton {
                    objectName: "primaryButton"
                    width: (parent.width - parent.spacing) / 2
                    kind: "destructive"
                    text: qsTrId("stopIt")
                    onClicked: { stopQuestion.close(); AppState.winReceive.stopTransfer() }
                }
            }
        }
    }
}
