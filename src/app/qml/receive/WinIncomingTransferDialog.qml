import QtQuick
import QtQuick.Controls
import Lumaro

// An offer waits for the user: accept or decline before the transfer's own deadline runs out (the
// dialog only shows it). The receive hook opens it and dismisses it once the offer is answered.
LmDialogFrame {
    id: dialog
    objectName: "incomingDialog"
    required property WinReceiveHook hook
    readonly property var st: AppState.winReceive.state
    readonly property var summary: TransferVisuals.offerSummary(st.files)
    readonly property color tint: DesktopColors.deviceColor(st.senderColor)
    property real entrance: 0
    // Return accepts and Escape declines, but only once the dialog has been up for a moment, so
    // that a key meant for something else as it appears decides nothing.
    property bool keysArmed: false

    function openNow() {
        keysArmed = false
        open()
        enter.restart()
        arm.restart()
    }

    preferredWidth: 460
    closePolicy: Popup.NoAutoClose
    padding: 0
    opacity: entrance
    scale: 0.92 + 0.08 * entrance
    NumberAnimation { id: enter; target: dialog; property: "entrance"; from: 0; to: 1; duration: 350; easing.type: Easing.OutCubic }

    background: Rectangle {
        objectName: "card"
        radius: 16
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

    Timer { id: arm; interval: 800; onTriggered: dialog.keysArmed = true }
    focus: true

    Connections {
        target: dialog.hook
        function onIncomingDialogDismissed() { dialog.close() }
    }

    contentItem: Column {
        padding: 24
        spacing: 16
        visible: dialog.st.isPending && dialog.st.hasRequest
        focus: true
        Keys.onReturnPressed: if (dialog.keysArmed) AppState.winReceive.accept()
        Keys.onEnterPressed: if (dialog.keysArmed) AppState.winReceive.accept()
        Keys.onEscapePressed: if (dialog.keysArmed) AppState.winReceive.decline()
        readonly property real innerWidth: dialog.width - 48

        // Sender → this device
        Item {
            width: parent.innerWidth
            height: sender.height
            DeviceBadge {
                id: sender
                anchors.left: parent.left
                maxWidth: (parent.width - 76) / 2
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
                maxWidth: (parent.width - 76) / 2
                name: AppState.deviceName.name
                colorIndex: AppState.deviceColorIndex
                caption: qsTrId("receiverLabel")
            }
        }

        // A known name under another certificate: said before anything else is decided.
        Rectangle {
            objectName: "identityWarning"
            visible: dialog.st.identityChanged
            width: parent.innerWidth
            height: visible ? warningText.implicitHeight + 20 : 0
            radius: 12
            color: Qt.rgba(DesktopColors.warning.r, DesktopColors.warning.g, DesktopColors.warning.b, 0.12)
            border.width: 1
            border.color: Qt.rgba(DesktopColors.warning.r, DesktopColors.warning.g, DesktopColors.warning.b, 0.5)
            Icon { id: warningIcon; x: 10; y: 10; name: "warning_amber"; size: 18; color: DesktopColors.warning }
            Column {
                id: warningText
                x: 36; y: 10
                width: parent.width - 46
                spacing: 4
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: qsTrId("identityChanged")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    color: DesktopColors.textStrong
                }
                // Side by side where they fit, so the eye goes from one line to its twin.
                Flow {
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: [
                            { caption: qsTrId("fingerprintBefore"), value: dialog.st.previousFingerprint },
                            { caption: qsTrId("fingerprintNow"), value: dialog.st.senderFingerprint }
                        ]
                        delegate: Column {
                            required property var modelData
                            spacing: 2
                            Text {
                                text: modelData.caption
                                font.family: DesktopColors.fontText
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: DesktopColors.textSecondary
                            }
                            FingerprintText { fingerprint: modelData.value; font.pixelSize: 11 }
                        }
                    }
                }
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
                fraction: dialog.st.answerFraction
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
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    elide: Text.ElideRight
                    text: dialog.summary.headerArg ? qsTrId(dialog.summary.headerKey, Number(dialog.summary.headerArg)).arg(dialog.summary.headerArg)
                                                   : qsTrId(dialog.summary.headerKey)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: dialog.tint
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
                id: secs
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: dialog.st.secondsLeft + "s"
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
                            horizontalAlignment: Text.AlignLeft
                            width: content.width - 40
                            elide: Text.ElideMiddle
                            text: dialog.summary.titleKey ? (dialog.summary.titleArg ? qsTrId(dialog.summary.titleKey, Number(dialog.summary.titleArg)).arg(dialog.summary.titleArg)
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
                // Whole rows only; a fade and the scroll bar show that more follow.
                ListView {
                    id: fileList
                    objectName: "offerFileList"
                    readonly property int rowHeight: 24
                    visible: parent.parent.files.length > 1
                    width: parent.width
                    height: Math.min(3, count) * rowHeight
                    clip: true
                    interactive: count > 3
                    model: visible ? parent.parent.files : []
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { policy: fileList.count > 3 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
                    delegate: Item {
                        required property var modelData
                        width: ListView.view.width
                        height: ListView.view.rowHeight
                        Text {
                            anchors.left: parent.left
                            anchors.right: size.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideMiddle
                            text: modelData.name
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textSecondary
                        }
                        Text {
                            id: size
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: AppState.winReceive.sizeText(modelData.size)
                            font.family: DesktopColors.fontText
                            font.pixelSize: 12
                            color: DesktopColors.textMuted
                        }
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 10
                        height: 16
                        visible: fileList.count > 3 && !fileList.atYEnd
                        gradient: Gradient {
                            GradientStop { position: 0; color: DesktopColors.withAlpha(DesktopColors.pageBackground, 0) }
                            GradientStop { position: 1; color: DesktopColors.pageBackground }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            LmDialogButton {
                id: declineButton
                objectName: "declineButton"
                width: (parent.parent.innerWidth - 12) / 2
                kind: "secondary"
                tint: hovered ? DesktopColors.destructive : DesktopColors.textSecondary
                text: qsTrId("decline")
                onClicked: AppState.winReceive.decline()
            }
            LmDialogButton {
                id: acceptButton
                objectName: "primaryButton"
                width: (parent.parent.innerWidth - 12) / 2
                kind: "primary"
                tint: DesktopColors.online
                text: qsTrId("accept")
                iconName: "arrow_forward"
                onClicked: AppState.winReceive.accept()
            }
        }
    }
}
