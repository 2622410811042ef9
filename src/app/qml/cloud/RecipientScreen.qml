import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Lumaro

// "/recipient/:code": fetches a cloud transfer by its code and downloads it. One of four views
// at a time (loading, error, scheduled, normal); the normal view's action area follows the
// download: the button, waiting for Wi-Fi, progress, done.
Item {
    id: screen
    objectName: "recipientScreen"
    readonly property var theme: AppState.theme
    readonly property color danger: "#EF4444"
    readonly property color amber: "#F59E0B"

    RecipientScreenModel {
        id: rs
        objectName: "recipientModel"
        code: AppState.router.current.params.code || ""
        onMessage: (text, durationMs) => AppState.showLmSnackBar(text, "", durationMs)
        onPasswordRequested: passwordSheet.open()
        onConfettiRequested: confetti.play()
    }

    function goBack() {
        rs.resetDownload()
        if (!AppState.router.pop()) AppState.router.go("/receive")
    }
    function leave() {
        if (!AppState.router.pop()) AppState.router.go("/home")
    }

    // The progress card sits below the file card: bring it whole into view when a download starts.
    // The column lays the card out later than this change, so the page follows its height until
    // the user scrolls.
    readonly property bool downloadStarted: rs.downloading
    property bool revealProgress: false
    function scrollToEnd() { flick.contentY = Math.max(0, flick.contentHeight - flick.height) }
    onDownloadStartedChanged: {
        revealProgress = downloadStarted
        if (downloadStarted) Qt.callLater(scrollToEnd)
    }

    Keys.onEscapePressed: goBack()
    focus: true

    CloudHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("cloudReceiveFile")
        onBackClicked: screen.goBack()
    }

    BusyIndicator {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        running: visible
        visible: rs.view === "loading"
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: rs.view !== "loading"
        contentHeight: body.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onContentHeightChanged: if (screen.revealProgress) screen.scrollToEnd()
        onHeightChanged: if (screen.revealProgress) screen.scrollToEnd()
        onMovementStarted: screen.revealProgress = false

        Column {
            id: body
            width: Math.min(560, flick.width - 48)
            x: (flick.width - width) / 2
            y: 8
            spacing: 16

            // --- error view ---
            Column {
                objectName: "errorView"
                visible: rs.view === "error"
                width: parent.width
                spacing: 14
                readonly property string kind: rs.errorKind
                readonly property var looks: rs.errorLooks
                readonly property color tint: looks.tone === "danger" ? screen.danger : looks.tone === "amber" ? screen.amber : screen.theme.bodyText
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: parent.looks.icon
                    size: 48
                    color: parent.tint
                }
                CloudBadge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    tint: parent.tint
                    text: qsTrId(parent.looks.statusKey).toLocaleUpperCase()
                }
                Text {
                    objectName: "errorTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTrId(parent.looks.titleKey)
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    color: screen.theme.displayText
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTrId(parent.looks.textKey)
                    font.family: DesktopColors.fontText
                    font.pixelSize: 15
                    color: screen.theme.bodyText
                }
                Column {
                    width: parent.width
                    CloudRow { label: qsTrId("cloudCode"); value: rs.code; mono: true }
                    CloudRow { visible: rs.hasTransfer; label: qsTrId("cloudFile"); value: rs.fileName || qsTrId("cloudUnknown") }
                    CloudRow { visible: rs.hasTransfer; label: qsTrId("sizeLabel"); value: rs.sizeText }
                    CloudRow {
                        objectName: "errorStatus"
                        label: qsTrId("cloudStatus")
                        valueColor: parent.parent.tint
                        value: qsTrId(parent.parent.looks.statusKey)
                    }
                }
                LmDialogButton {
                    objectName: "tryAgainButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: parent.kind === "notFound"
                    kind: "primary"
                    iconName: "refresh"
                    enabled: !rs.retrying
                    text: rs.retrying ? "" : qsTrId("cloudTryAgain")
                    BusyIndicator { anchors.centerIn: parent; height: 24; width: 24; visible: rs.retrying; running: visible }
                    onClicked: rs.retry()
                }
                LmDialogButton {
                    objectName: "goBackButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("goBack")
                    onClicked: screen.leave()
                }
            }

            // --- scheduled view ---
            Column {
                objectName: "scheduledView"
                visible: rs.view === "scheduled"
                width: parent.width
                spacing: 14
                CloudBadge { anchors.horizontalCenter: parent.horizontalCenter; tint: screen.amber; text: qsTrId("cloudScheduled") }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("cloudScheduledTransfer")
                    wrapMode: Text.Wrap
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    color: screen.theme.displayText
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTrId("cloudNotAvailableYet")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 15
                    color: screen.theme.bodyText
                }
                Rectangle {
                    width: parent.width
                    height: countdownColumn.height + 32
                    radius: 16
                    color: screen.theme.card
                    border.color: DesktopColors.withAlpha(screen.amber, 0.35)
                    Column {
                        id: countdownColumn
                        width: parent.width - 32
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("cloudAvailableIn")
                            font.family: DesktopColors.fontUi
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            font.letterSpacing: 1.2 * DesktopColors.tracking
                            color: screen.theme.bodyText
                        }
                        Text {
                            objectName: "unlockCountdown"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: rs.unlockCountdownText
                            font.family: DesktopColors.fontMono
                            font.pixelSize: 34
                            font.weight: Font.Bold
                            color: screen.amber
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            // Isolated so a left-to-right time keeps its order inside a right-to-left sentence.
                            text: qsTrId("cloudUnlocks").arg("\u2066" + rs.unlockTimeText + "\u2069")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 14
                            color: screen.theme.bodyText
                        }
                    }
                }
                CloudRow { label: qsTrId("cloudCode"); value: rs.code; mono: true }
                LmDialogButton {
                    objectName: "notifyMeButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: rs.notifyMe ? "secondary" : "primary"
                    iconName: rs.notifyMe ? "notifications_active" : "notifications"
                    text: rs.notifyMe ? qsTrId("cloudWillNotify") : qsTrId("cloudNotifyMe")
                    enabled: rs.unlockKnown
                    onClicked: rs.toggleNotifyMe()
                }
                LmDialogButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("goBack")
                    onClicked: screen.leave()
                }
            }

            // --- normal view ---
            Column {
                objectName: "normalView"
                visible: rs.view === "normal"
                width: parent.width
                spacing: 16

                // The code with its copy control.
                Rectangle {
                    width: parent.width
                    height: 56
                    radius: 14
                    color: screen.theme.card
                    Text {
                        objectName: "codeText"
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: rs.code
                        font.family: DesktopColors.fontMono
                        font.pixelSize: 22
                        font.weight: Font.Bold
                        font.letterSpacing: 3
                        color: screen.theme.displayText
                    }
                    LmDialogButton {
                        objectName: "copyCodeButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: rs.codeCopied ? "check" : "content_copy"
                        text: rs.codeCopied ? qsTrId("cloudCodeCopied") : qsTrId("cloudCopy")
                        onClicked: rs.copyCode()
                    }
                }

                // The file card.
                Rectangle {
                    objectName: "fileCard"
                    visible: !rs.done
                    width: parent.width
                    height: card.height + 32
                    radius: 16
                    color: screen.theme.card
                    Column {
                        id: card
                        width: parent.width - 32
                        x: 16
                        y: 16
                        spacing: 12
                        Row {
                            width: parent.width
                            spacing: 14
                            // A thumbnail decides once, when made, whether to ask the gallery:
                            // it is made only once the transfer's name is known.
                            Loader {
                                width: 56
                                height: 56
                                active: rs.view === "normal" && rs.hasTransfer
                                sourceComponent: MediaThumb {
                                    objectName: "fileThumb"
                                    fileName: rs.fileName
                                    type: rs.fileExtension
                                    size: 56
                                    burned: rs.burn
                                }
                            }
                            Column {
                                width: parent.width - 70
                                spacing: 4
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    objectName: "fileName"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: rs.fileName || qsTrId("cloudUnknown")
                                    maximumLineCount: 2
                                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                    elide: Text.ElideRight
                                    font.family: DesktopColors.fontText
                                    font.pixelSize: 16
                                    font.weight: Font.DemiBold
                                    color: screen.theme.displayText
                                }
                                Text {
                                    objectName: "sizeAndType"
                                    text: rs.sizeText + " · " + rs.typeText
                                    font.family: DesktopColors.fontText
                                    font.pixelSize: 13
                                    color: screen.theme.bodyText
                                }
                                Flow {
                                    width: parent.width
                                    spacing: 6
                                    visible: rs.burn || rs.locked || rs.encrypted
                                    CloudBadge { objectName: "burnBadge"; visible: rs.burn; tint: screen.danger; text: qsTrId("cloudBurnLabel").toLocaleUpperCase() }
                                    CloudBadge { objectName: "lockedBadge"; visible: rs.locked; tint: screen.amber; text: qsTrId("cloudLocked") }
                                    CloudBadge { objectName: "encryptedBadge"; visible: rs.encrypted; tint: DesktopColors.success; text: qsTrId("cloudEncrypted") }
                                }
                            }
                        }
                        Column {
                            width: parent.width
                            CloudRow { label: qsTrId("cloudTransferCode"); value: rs.code; mono: true }
                            CloudRow { label: qsTrId("senderLabel"); value: rs.senderName || qsTrId("cloudAnonymous") }
                            CloudRow {
                                objectName: "expiresRow"
                                label: qsTrId("cloudExpires")
                                value: rs.expiryText
                                mono: true
                                valueColor: rs.expired ? screen.danger : rs.expiryText === qsTrId("cloudUnknown") ? screen.theme.displayText : screen.theme.primary
                            }
                            CloudRow {
                                visible: rs.burn
                                label: qsTrId("cloudAfterDownload")
                                value: qsTrId("cloudFileWillBeDeleted")
                                valueColor: screen.danger
                            }
                        }
                    }
                }

                // Where the download goes.
                Rectangle {
                    objectName: "saveToRow"
                    visible: !rs.done
                    width: parent.width
                    height: 60
                    radius: 14
                    color: screen.theme.card
                    Icon {
                        id: folderIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "folder"
                        size: 22
                        color: screen.theme.primary
                    }
                    Column {
                        anchors.left: folderIcon.right
                        anchors.leftMargin: 12
                        anchors.right: changeButton.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: qsTrId("cloudSaveTo")
                            font.family: DesktopColors.fontUi
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            font.letterSpacing: 1 * DesktopColors.tracking
                            color: screen.theme.bodyText
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideMiddle
                            text: rs.chosenFolder || "/Downloads/Lumaro"
                            font.family: DesktopColors.fontText
                            font.pixelSize: 14
                            color: screen.theme.displayText
                        }
                    }
                    LmDialogButton {
                        id: changeButton
                        objectName: "changeFolderButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("cloudChange")
                        enabled: !rs.downloading
                        onClicked: folderDialog.open()
                    }
                }

                // The action area.
                Item {
                    width: parent.width
                    height: actions.height
                    Column {
                        id: actions
                        width: parent.width
                        spacing: 12

                        // Downloading.
                        Rectangle {
                            objectName: "progressView"
                            visible: rs.downloading
                            width: parent.width
                            height: progressColumn.height + 32
                            radius: 16
                            color: screen.theme.card
                            Column {
                                id: progressColumn
                                width: parent.width - 32
                                anchors.centerIn: parent
                                spacing: 10
                                Item {
                                    width: 120
                                    height: 120
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    ProgressRingItem {
                                        anchors.fill: parent
                                        progress: rs.progress
                                        lineWidth: 8
                                        color: screen.theme.primary
                                        trackColor: DesktopColors.withAlpha(screen.theme.primary, 0.18)
                                    }
                                    Text {
                                        objectName: "percentText"
                                        anchors.centerIn: parent
                                        text: rs.percent + "%"
                                        font.family: DesktopColors.fontMono
                                        font.pixelSize: 26
                                        font.weight: Font.Bold
                                        color: screen.theme.displayText
                                    }
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideMiddle
                                    text: rs.progressName
                                    font.family: DesktopColors.fontText
                                    font.pixelSize: 15
                                    font.weight: Font.DemiBold
                                    color: screen.theme.displayText
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: qsTrId("cloudDownloadingKeepOpen")
                                    font.family: DesktopColors.fontText
                                    font.pixelSize: 13
                                    color: screen.theme.bodyText
                                }
                                Text {
                                    objectName: "bytesText"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: rs.bytesText
                                    font.family: DesktopColors.fontMono
                                    font.pixelSize: 13
                                    color: screen.theme.bodyText
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 32
                                    Repeater {
                                        model: [[qsTrId("cloudSpeed"), rs.speedText], [qsTrId("etaLabel"), rs.etaText]]
                                        Column {
                                            required property var modelData
                                            spacing: 2
                                            Text {
                                                anchors.horizontalCenter: parent.horizontalCenter
                                                text: parent.modelData[0]
                                                font.family: DesktopColors.fontUi
                                                font.pixelSize: 11
                                                color: screen.theme.bodyText
                                            }
                                            Text {
                                                anchors.horizontalCenter: parent.horizontalCenter
                                                text: parent.modelData[1]
                                                font.family: DesktopColors.fontMono
                                                font.pixelSize: 16
                                                font.weight: Font.DemiBold
                                                color: screen.theme.displayText
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        // Done.
                        Column {
                            objectName: "doneView"
                            visible: rs.done
                            width: parent.width
                            spacing: 12
                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "check_circle"
                                size: 56
                                color: DesktopColors.success
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("cloudDownloadComplete")
                                wrapMode: Text.Wrap
                                font.family: DesktopColors.fontDisplay
                                font.pixelSize: 22
                                font.weight: Font.DemiBold
                                color: screen.theme.displayText
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: qsTrId("cloudFileSaved")
                                font.family: DesktopColors.fontText
                                font.pixelSize: 14
                                color: screen.theme.bodyText
                            }
                            Text {
                                objectName: "savedPath"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideMiddle
                                text: rs.savedPath || "/Download/Lumaro"
                                font.family: DesktopColors.fontMono
                                font.pixelSize: 13
                                color: screen.theme.bodyText
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 10
                                LmDialogButton {
                                    objectName: "openFileButton"
                                    iconName: "open_in_new"
                                    text: qsTrId("cloudOpenFile")
                                    onClicked: rs.openSavedFile()
                                }
                                LmDialogButton {
                                    objectName: "doneButton"
                                    kind: "primary"
                                    text: qsTrId("done")
                                    onClicked: { rs.resetDownload(); AppState.router.go("/home") }
                                }
                            }
                            Column {
                                width: parent.width
                                CloudRow { label: qsTrId("cloudFile"); value: rs.fileName || qsTrId("cloudFile") }
                                CloudRow { label: qsTrId("sizeLabel"); value: rs.sizeText }
                                CloudRow { label: qsTrId("cloudStatus"); value: qsTrId("cloudSaved"); valueColor: DesktopColors.success }
                            }
                        }

                        // Waiting for Wi-Fi.
                        Column {
                            objectName: "waitingView"
                            visible: !rs.downloading && !rs.done && rs.waitingForWifi
                            width: parent.width
                            spacing: 8
                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "wifi"
                                size: 36
                                color: screen.theme.primary
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("cloudWaitingForWifi")
                                font.family: DesktopColors.fontText
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                                color: screen.theme.displayText
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: qsTrId("cloudDownloadStartsOnWifi")
                                font.family: DesktopColors.fontText
                                font.pixelSize: 13
                                color: screen.theme.bodyText
                            }
                            LmDialogButton {
                                objectName: "cancelWaitingButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTrId("cloudCancelWaiting")
                                onClicked: rs.cancelWaiting()
                            }
                        }

                        // Ready.
                        Column {
                            visible: !rs.downloading && !rs.done && !rs.waitingForWifi
                            width: parent.width
                            spacing: 10
                            LmDialogButton {
                                objectName: "downloadNowButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: "primary"
                                iconName: "download"
                                text: qsTrId("cloudDownloadNow")
                                onClicked: rs.startDownload()
                            }
                            LmDialogButton {
                                objectName: "waitForWifiButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: rs.mobileDataOnly
                                iconName: "wifi"
                                text: qsTrId("cloudWaitForWifi")
                                onClicked: rs.waitForWifi()
                            }
                        }
                    }
                }
            }
        }
    }


    FolderDialog {
        id: folderDialog
        objectName: "saveFolderDialog"
        title: qsTrId("cloudChooseSaveLocation")
        onAccepted: rs.chooseFolder(selectedFolder)
    }

    CloudPasswordSheet {
        id: passwordSheet
        onAnswered: (password) => rs.submitPassword(password)
        onCancelled: rs.cancelPassword()
    }

    Confetti { id: confetti }
}
