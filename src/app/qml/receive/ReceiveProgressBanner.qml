import QtQuick
import QtQuick.Controls
import Lumaro

// The accepted transfer as it arrives, is saved, and is done: a card at the foot of the window
// that can shrink to a pill.
Popup {
    id: banner
    objectName: "receiveProgressBanner"
    readonly property var st: ReceiveProgressOverlay.state
    readonly property color tint: DesktopColors.deviceColor(st.senderColor)
    readonly property bool receiving: st.isReceiving
    readonly property bool saving: st.isSaving
    readonly property bool receipt: st.isReceipt
    readonly property bool cancelled: st.isCancelled

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: parent.height - height - 16
    width: st.minimised ? pill.implicitWidth + 28 : Math.min(receipt ? 480 : 520, parent.width - 32)
    padding: st.minimised ? 10 : 20
    modal: false
    closePolicy: Popup.NoAutoClose
    visible: st.open
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }

    background: Rectangle {
        objectName: "card"
        radius: banner.st.minimised ? height / 2 : 20
        color: DesktopColors.card
        border.width: 1
        border.color: banner.receipt ? "#4010B981" : banner.cancelled ? "#55FF716C" : DesktopColors.border
    }

    contentItem: Item {
        implicitHeight: banner.st.minimised ? pill.implicitHeight : (banner.receipt ? receiptView.implicitHeight : full.implicitHeight)

        // Minimised: a pill with the percentage; a click opens the card again.
        Row {
            id: pill
            objectName: "minimisedPill"
            visible: banner.st.minimised
            spacing: 10
            Rectangle { width: 10; height: 10; radius: 5; color: DesktopColors.online; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: banner.st.percentText
                font.family: DesktopColors.fontMono
                font.pixelSize: 13
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                text: banner.st.senderName
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textSecondary
            }
        }
        MouseArea {
            visible: banner.st.minimised
            anchors.fill: pill
            cursorShape: Qt.PointingHandCursor
            onClicked: ReceiveProgressOverlay.toggleMinimised()
        }

        // Receiving, saving, cancelled.
        Column {
            id: full
            visible: !banner.st.minimised && !banner.receipt
            width: parent.width
            spacing: 14

            Item {
                width: parent.width
                height: 56
                DeviceBadge {
                    id: from
                    anchors.left: parent.left
                    size: 34
                    maxWidth: (parent.width - 120) / 2
                    name: banner.st.senderName
                    colorIndex: banner.st.senderColor
                }
                Icon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -10
                    name: banner.cancelled ? "link_off" : "arrow_forward"
                    size: 20
                    color: banner.cancelled ? DesktopColors.destructive : banner.tint
                }
                DeviceBadge {
                    anchors.right: parent.right
                    size: 34
                    maxWidth: (parent.width - 120) / 2
                    name: qsTrId("meLabel")
                    initialsSource: AppState.deviceName.name
                    colorIndex: AppState.deviceColorIndex
                }
            }

            // Cancelled: who stopped it.
            Column {
                visible: banner.cancelled
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("transferCancelled")
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: DesktopColors.destructive
                }
                Text {
                    objectName: "cancelledText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: banner.st.cancelledTextKey !== "" ? qsTrId(banner.st.cancelledTextKey) : ""
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textSecondary
                }
            }

            // Progress while receiving; the count of filed files while saving.
            Column {
                visible: !banner.cancelled
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: 18
                    Text {
                        anchors.left: parent.left
                        anchors.right: pct.left
                        anchors.rightMargin: 8
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideMiddle
                        text: banner.saving ? qsTrId("savingFiles") : banner.st.currentFileName !== "" ? banner.st.currentFileName : qsTrId("receivingEllipsis")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                    Text {
                        id: pct
                        anchors.right: parent.right
                        text: banner.saving ? banner.st.savedCount + " / " + banner.st.saveTotal : banner.st.percentText
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: DesktopColors.textStrong
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: "#1F10B981"
                    Rectangle {
                        width: parent.width * (banner.saving ? (banner.st.saveTotal > 0 ? banner.st.savedCount / banner.st.saveTotal : 1) : banner.st.progress)
                        height: parent.height
                        radius: 4
                        color: DesktopColors.online
                        Behavior on width { NumberAnimation { duration: 180 } }
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: banner.saving ? qsTrId("savingEllipsis") : qsTrId("fileNOfTotal").arg(banner.st.fileNumber).arg(banner.st.totalFiles) + "  ·  " + banner.st.bytesText
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textMuted
                }
            }

            Row {
                visible: banner.receiving
                width: parent.width
                spacing: 8
                readonly property real tileWidth: (width - 2 * spacing) / 3
                FigureTile { width: parent.tileWidth; value: banner.st.percentText; label: qsTrId("progressLabel") }
                FigureTile { width: parent.tileWidth; value: banner.st.speedText; label: qsTrId("speed") }
                FigureTile { width: parent.tileWidth; value: banner.st.etaText; label: qsTrId("etaLabel") }
            }

            Row {
                visible: banner.receiving
                spacing: 12
                LmDialogButton {
                    objectName: "minimizeButton"
                    width: (full.width - 12) / 2
                    kind: "secondary"
                    iconName: "remove"
                    text: qsTrId("minimize")
                    onClicked: ReceiveProgressOverlay.toggleMinimised()
                }
                LmDialogButton {
                    objectName: "primaryButton"
                    width: (full.width - 12) / 2
                    kind: "destructive"
                    text: qsTrId("cancel")
                    onClicked: cancelQuestion.open()
                }
            }
            LmDialogButton {
                objectName: "dismissButton"
                visible: banner.cancelled
                width: parent.width
                kind: "secondary"
                text: qsTrId("dismiss")
                onClicked: ReceiveProgressOverlay.dismiss()
            }
        }

        // The receipt; the list scrolls, "Done" stays whole below it.
        Column {
            id: receiptView
            objectName: "receiptView"
            visible: !banner.st.minimised && banner.receipt
            width: parent.width
            spacing: 12
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52; radius: 26
                color: "#2610B981"
                Icon { anchors.centerIn: parent; name: "check"; size: 28; color: DesktopColors.online }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("transferReceived")
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 19
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("filesReceivedFrom", banner.st.receivedCount).arg(banner.st.receivedCount).arg(banner.st.senderName)
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            Rectangle {
                width: parent.width
                height: facts.implicitHeight + 16
                radius: 12
                color: DesktopColors.pageBackground
                border.width: 1
                border.color: DesktopColors.border
                Column {
                    id: facts
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    Repeater {
                        model: [
                            { label: qsTrId("filesReceivedLabel"), value: "" + banner.st.receivedCount },
                            { label: qsTrId("totalSize"), value: banner.st.totalSizeText },
                            { label: qsTrId("savedTo"), value: banner.st.savedToText },
                            { label: qsTrId("transferTime"), value: banner.st.transferTimeText },
                            { label: qsTrId("avgSpeed"), value: banner.st.avgSpeedKey !== "" ? qsTrId(banner.st.avgSpeedKey) : banner.st.avgSpeedText },
                            { label: qsTrId("dataUsed"), value: qsTrId("zeroData") }
                        ]
                        delegate: Item {
                            required property var modelData
                            width: facts.width
                            height: 26
                            Text {
                                anchors.left: parent.left
                                anchors.right: value.left
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                text: modelData.label
                                font.family: DesktopColors.fontText
                                font.pixelSize: 12
                                color: DesktopColors.textMuted
                            }
                            Text {
                                id: value
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.value
                                font.family: DesktopColors.fontMono
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                color: DesktopColors.textStrong
                            }
                        }
                    }
                }
            }
            Text {
                visible: banner.st.rows.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("filesReceivedSectionLabel")
                font.family: DesktopColors.fontText
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 1.4 * DesktopColors.tracking
                color: DesktopColors.textMuted
            }
            ListView {
                id: rows
                objectName: "receiptRows"
                width: parent.width
                // Whatever is left of the window once the rest of the card fits.
                height: Math.min(contentHeight, Math.max(40, (banner.parent ? banner.parent.height : 0) - 520))
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: banner.st.rows
                ScrollBar.vertical: ScrollBar { policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
                delegate: FileRow {
                    required property var modelData
                    // Clear of the scroll bar, which stands at the reading end's far side.
                    x: LayoutMirroring.enabled ? 12 : 0
                    width: ListView.view.width - 12
                    implicitHeight: 36
                    icon: modelData.icon
                    tint: modelData.failed ? DesktopColors.destructive : modelData.color
                    name: modelData.name
                    size: modelData.sizeText
                    badge: modelData.failed ? qsTrId("saveFailed") : qsTrId("savedBadge")
                }
            }
            LmDialogButton {
                objectName: "primaryButton"
                width: parent.width
                kind: "primary"
                tint: DesktopColors.online
                text: qsTrId("done")
                onClicked: ReceiveProgressOverlay.dismiss()
            }
        }
    }

    // The question goes with the transfer it asks about.
    Connections {
        target: ReceiveProgressOverlay
        function onStateChanged() { if (!banner.receiving || !banner.st.open) cancelQuestion.close() }
    }
    LmDialogFrame {
        id: cancelQuestion
        objectName: "cancelQuestion"
        preferredWidth: 360
        contentItem: Column {
            spacing: 12
            Icon { name: "warning_amber"; size: 28; color: DesktopColors.warning }
            Text {
                width: cancelQuestion.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("cancelTransferTitle")
                font.family: DesktopColors.fontMono
                font.pixelSize: 16
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                width: cancelQuestion.availableWidth
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("stopTransferBothDevices")
                font.family: DesktopColors.fontUi
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            Item { width: 1; height: 4 }
            Row {
                width: cancelQuestion.availableWidth
                spacing: 8
                LmDialogButton {
                    width: (parent.width - parent.spacing) / 2
                    kind: "secondary"
                    text: qsTrId("keepGoing")
                    onClicked: cancelQuestion.close()
                }
                LmDialogButton {
                    objectName: "primaryButton"
                    width: (parent.width - parent.spacing) / 2
                    kind: "destructive"
                    text: qsTrId("cancelTransfer")
                    onClicked: { cancelQuestion.close(); ReceiveProgressOverlay.cancelTransfer() }
                }
            }
        }
    }
}
