import QtQuick
import QtQuick.Controls
import Lumaro

// An offer waits for the user: accept or decline within 120 seconds. Closes once when the
// phase leaves "pending request".
Popup {
    id: dialog
    readonly property var st: AppState.winReceive.state
    readonly property var summary: TransferVisuals.offerSummary(st.files)
    readonly property color tint: DesktopColors.deviceColor(st.senderColor)
    property bool closing: false
    property real entrance: 0

    function openNow() {
        closing = false
        open()
        enter.restart()
        if (st.phase === 1) countdown.start()
        else Qt.callLater(closeOnce)
    }
    function closeOnce() {
        if (closing) return
        closing = true
        countdown.stop()
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 460
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    opacity: entrance
    scale: 0.92 + 0.08 * entrance
    NumberAnimation { id: enter; target: dialog; property: "entrance"; from: 0; to: 1; duration: 350; easing.type: Easing.OutCubic }

    Overlay.modal: Rectangle { color: DesktopColors.backdrop }
    background: Rectangle {
        radius: 22
        color: DesktopColors.card
        border.width: 1
        border.color: Qt.rgba(dialog.tint.r, dialog.tint.g, dialog.tint.b, 0.45)
        Rectangle {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 60
            height: 3
            radius: 1.5
            color: dialog.tint
        }
    }

    Countdown {
        id: countdown
        from: 120
        onExpired: AppState.winReceive.decline()
    }
    Connections {
        target: AppState.winReceive
        function onStateChanged() { if (dialog.visible && dialog.st.phase !== 1) dialog.closeOnce() }
    }

    contentItem: Column {
        padding: 24
        spacing: 16
        visible: dialog.st.phase === 1 && dialog.st.hasRequest
        readonly property real innerWidth: dialog.width - 48

        // Sender → this device
        Item {
            width: parent.innerWidth
            height: sender.height
            DeviceBadge {
                id: sender
                anchors.left: parent.left
                name: dialog.st.senderName
                colorIndex: dialog.st.senderColor
                caption: qsTrId("senderLabel")
            }
            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -14
                spacing: 6
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow_forward"; size: 22; color: dialog.tint }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: wifiTag.implicitWidth + 14; height: 18; radius: 9
                    color: Qt.rgba(dialog.tint.r, dialog.tint.g, dialog.tint.b, 0.16)
                    Text {
                        id: wifiTag
                        anchors.centerIn: parent
                        text: "Wi-Fi"
                        font.family: DesktopColors.fontText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: dialog.tint
                    }
                }
            }
            DeviceBadge {
                anchors.right: parent.right
                name: AppState.deviceName.name
                colorIndex: AppState.deviceColorIndex
                caption: qsTrId("receiverLabel")
            }
        }

        // Header: ring, who wants what, countdown
        Item {
            width: parent.innerWidth
            height: 56
            CountdownArcItem {
                id: ring
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48
                fraction: countdown.fraction
                color: dialog.tint
                Icon { anchors.centerIn: parent; name: "download"; size: 20; color: dialog.tint }
            }
            Column {
                anchors.left: ring.right
                anchors.leftMargin: 14
                anchors.right: secs.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: dialog.summary.headerArg ? qsTrId(dialog.summary.headerKey).arg(dialog.summary.headerArg)
                                                   : qsTrId(dialog.summary.headerKey)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: dialog.tint
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("acceptOnOtherDevice")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textSecondary
                }
            }
            Column {
                id: secs
                anchors.right: parent.right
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
        Rectangle {
            width: parent.innerWidth
            height: content.implicitHeight + 24
            radius: 14
            color: DesktopColors.pageBackground
            border.width: 1
            border.color: DesktopColors.border
            readonly property var files: dialog.st.files
            Column {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 8
                Row {
                    spacing: 12
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: dialog.summary.icon
                        size: 22
                        color: dialog.tint
                    }
                    Column {
                        spacing: 2
                        Text {
                            width: content.width - 40
                            elide: Text.ElideMiddle
                            text: dialog.summary.titleKey ? (dialog.summary.titleArg ? qsTrId(dialog.summary.titleKey).arg(dialog.summary.titleArg)
                                                                                     : qsTrId(dialog.summary.titleKey))
                                                          : dialog.summary.title
                            font.family: DesktopColors.fontText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: DesktopColors.textStrong
                        }
                        Text {
                            text: AppState.winReceive.sizeText(dialog.st.offerSize)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textMuted
                        }
                    }
                }
                ListView {
                    visible: parent.parent.files.length > 1
                    width: parent.width
                    height: Math.min(74, contentHeight)
                    clip: true
                    model: visible ? parent.parent.files : []
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: Item {
                        required property var modelData
                        width: ListView.view.width
                        height: 22
                        Text {
                            anchors.left: parent.left
                            anchors.right: size.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideMiddle
                            text: modelData.name
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textSecondary
                        }
                        Text {
                            id: size
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: AppState.winReceive.sizeText(modelData.size)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textMuted
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            Button {
                id: declineButton
                width: (dialog.width - 48 - 12) / 2
                height: 46
                text: qsTrId("decline")
                onClicked: AppState.winReceive.decline()
                contentItem: Text {
                    text: declineButton.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: declineButton.hovered ? DesktopColors.destructive : DesktopColors.textSecondary
                }
                background: Rectangle {
                    radius: 12
                    color: declineButton.hovered ? "#14FF716C" : "transparent"
                    border.width: 1
                    border.color: declineButton.hovered ? "#66FF716C" : DesktopColors.border
                }
            }
            Button {
                id: acceptButton
                width: (dialog.width - 48 - 12) / 2
                height: 46
                text: qsTrId("accept")
                onClicked: AppState.winReceive.accept()
                contentItem: Row {
                    spacing: 8
                    Item { width: (acceptButton.width - acceptLabel.implicitWidth - 26) / 2 - acceptButton.leftPadding; height: 1 }
                    Text {
                        id: acceptLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: acceptButton.text
                        font.family: DesktopColors.fontText
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: "white"
                    }
                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 18; color: "white" }
                }
                background: Rectangle {
                    radius: 12
                    color: acceptButton.hovered ? Qt.lighter(DesktopColors.online, 1.12) : DesktopColors.online
                }
            }
        }
    }
}
