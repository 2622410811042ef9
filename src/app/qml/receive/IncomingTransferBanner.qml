import QtQuick
import QtQuick.Controls
import Lumaro

// An offer at the top of the window: who, what, a countdown, and the answer. One at a time;
// hidden while the preview sheet lists the offer.
Popup {
    id: banner
    objectName: "incomingBanner"
    readonly property var st: IncomingTransferOverlay.state
    readonly property color tint: DesktopColors.deviceColor(st.senderColor)

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: 16
    width: Math.min(540, parent.width - 32)
    padding: 18
    modal: false
    closePolicy: Popup.NoAutoClose
    visible: st.showing && st.bannerShouldShow
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }

    background: Rectangle {
        objectName: "card"
        radius: 20
        color: DesktopColors.card
        border.width: 1
        border.color: Qt.rgba(banner.tint.r, banner.tint.g, banner.tint.b, 0.45)
    }

    contentItem: Column {
        spacing: 14

        Item {
            width: banner.availableWidth
            height: 48
            // The sender's badge.
            DeviceAvatar {
                id: senderBadge
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                name: banner.st.senderName
                colorIndex: banner.st.senderColor
                size: 46
            }
            Column {
                anchors.left: senderBadge.right
                anchors.leftMargin: 12
                anchors.right: chip.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: qsTrId("incomingTransfer")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 0.8 * DesktopColors.tracking
                    color: banner.tint
                }
                Text {
                    objectName: "senderNameLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: banner.st.senderName
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: DesktopColors.textStrong
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: (banner.st.countKey !== "" ? qsTrId(banner.st.countKey, banner.st.fileCount).arg(banner.st.fileCount) : "") + " · " + banner.st.sizeText
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                }
            }
            // Seconds left: green, then red for the last ten.
            Rectangle {
                id: chip
                objectName: "countdownChip"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                readonly property color chipColor: banner.st.urgent ? DesktopColors.destructive : DesktopColors.online
                width: Math.max(52, chipText.implicitWidth + 20); height: 28; radius: 14
                color: Qt.rgba(chipColor.r, chipColor.g, chipColor.b, 0.16)
                border.width: 1
                border.color: Qt.rgba(chipColor.r, chipColor.g, chipColor.b, 0.5)
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: banner.st.countdownText
                    font.family: DesktopColors.fontMono
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: chip.chipColor
                }
            }
        }

        // The first three entries.
        Rectangle {
            width: banner.availableWidth
            height: entries.implicitHeight + 16
            radius: 12
            color: DesktopColors.pageBackground
            border.width: 1
            border.color: DesktopColors.border
            Column {
                id: entries
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                Repeater {
                    model: banner.st.firstEntries
                    delegate: FileRow {
                        required property var modelData
                        width: entries.width
                        implicitHeight: 34
                        icon: modelData.icon
                        tint: modelData.color
                        name: modelData.name
                        size: modelData.sizeText
                    }
                }
                Item {
                    visible: banner.st.hasPreview
                    width: parent.width
                    height: visible ? 34 : 0
                    Text {
                        objectName: "previewAllButton"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("previewAllNFiles", banner.st.fileCount).arg(banner.st.fileCount)
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        font.underline: previewArea.containsMouse
                        color: DesktopColors.accentText
                        MouseArea {
                            id: previewArea
                            anchors.fill: parent
                            anchors.margins: -6
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: IncomingTransferOverlay.openPreview()
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            LmDialogButton {
                objectName: "declineButton"
                width: (banner.availableWidth - 12) / 2
                kind: "secondary"
                tint: hovered ? DesktopColors.destructive : DesktopColors.textSecondary
                text: qsTrId("decline")
                onClicked: IncomingTransferOverlay.decline()
            }
            LmDialogButton {
                objectName: "primaryButton"
                width: (banner.availableWidth - 12) / 2
                kind: "primary"
                tint: DesktopColors.online
                iconName: "check"
                text: qsTrId("accept")
                onClicked: IncomingTransferOverlay.accept()
            }
        }
    }
}
