import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Lumaro

// The settings tab: device, window behaviour, storage, network facts, sound, language, history
// and application information, with the rename, language and clear-history dialogs.
Item {
    id: screen

    WinSettingsScreenState {
        id: settingsState
        objectName: "settingsState"
        view: screen
    }
    Component.onCompleted: settingsState._loadAll()
    // A tray may have come or gone with the desktop's panel since the tab was last shown.
    onVisibleChanged: if (visible) PlatformInfo.recheckTray()

    readonly property var generalPrefs: AppState.generalPrefs.state

    Rectangle { anchors.fill: parent; color: DesktopColors.pageBackground }

    // What the shell's glass bar blurs scrolls here.
    readonly property Flickable flickable: flick
    Flickable {
        id: flick
        objectName: "settingsFlick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 24 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: content
            y: 24
            x: (flick.width - width) / 2
            width: Math.min(880, flick.width - 56)
            spacing: 24

            LMEntryTransition {
                width: parent.width
                height: heading.height
                Column {
                    id: heading
                    width: parent.width
                    spacing: 4
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("settings")
                        font.family: DesktopColors.fontDisplay
                        font.pixelSize: 26
                        font.weight: Font.Bold
                        font.letterSpacing: -0.5 * DesktopColors.tracking
                        color: DesktopColors.textStrong
                    }
                    Text {
                        horizontalAlignment: Text.AlignLeft
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTrId("managePreferences")
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: DesktopColors.textSecondary
                    }
                }
            }

            Section {
                title: qsTrId("device")
                TapRow {
                    objectName: "deviceNameRow"
                    icon: "computer"
                    label: qsTrId("deviceName")
                    value: settingsState.deviceNameValue
                    onClicked: renameDialog.ask(settingsState.deviceName)
                }
            }

            Section {
                title: "General"
                ToggleRow {
                    objectName: "launchAtStartupRow"
                    icon: "power_settings_new"
                    label: PlatformInfo.named("Launch at Windows startup")
                    checked: screen.generalPrefs.launchAtStartup
                    onToggled: (on) => AppState.generalPrefs.setLaunchAtStartup(on)
                }
                ToggleRow {
                    objectName: "minimizeToTrayRow"
                    // Hiding into a tray that does not exist would lose the window.
                    visible: PlatformInfo.trayAvailable
                    icon: "move_to_inbox"
                    label: "Minimize to tray instead of closing"
                    checked: screen.generalPrefs.minimizeToTray
                    onToggled: (on) => AppState.generalPrefs.setMinimizeToTray(on)
                }
                ToggleRow {
                    objectName: "confirmBeforeCloseRow"
                    icon: "help_outline"
                    label: "Ask before closing"
                    checked: screen.generalPrefs.confirmBeforeClose
                    onToggled: (on) => AppState.generalPrefs.setConfirmBeforeClose(on)
                }
            }

            Section {
                title: qsTrId("filesAndStorage")
                TapRow {
                    objectName: "saveLocationRow"
                    icon: "folder"
                    label: qsTrId("defaultSaveLocation")
                    value: settingsState.saveFolderValue
                    onClicked: folderDialog.open()
                }
                TapRow {
                    objectName: "openSaveFolderRow"
                    icon: "folder_open"
                    label: qsTrId("openSaveFolder")
                    onClicked: settingsState._openSaveFolder()
                }
            }

            Section {
                title: qsTrId("networkAndSecurity")
                InfoRow {
                    icon: "wifi"
                    label: qsTrId("connectionLabel")
                    value: qsTrId("sameWifiHotspot")
                }
                InfoRow {
                    icon: "shield"
                    label: qsTrId("firewallLabel")
                    value: qsTrId("allowLocalNetworkAccess")
                }
                InfoRow {
                    icon: "lock"
                    label: qsTrId("nearbyTransferEncryption")
                    value: qsTrId("tlsActive")
                    valueColor: DesktopColors.success
                }
                SettingsRow {
                    objectName: "certificateRow"
                    icon: "fingerprint"
                    label: qsTrId("localDeviceCertificate")
                    // The whole fingerprint: the one another device's "add by address" asks to compare.
                    implicitHeight: Math.max(60, certificateText.implicitHeight + 28)
                    Row {
                        spacing: 12
                        FingerprintText {
                            id: certificateText
                            objectName: "certificateFingerprint"
                            anchors.verticalCenter: parent.verticalCenter
                            fingerprint: settingsState.fingerprint !== "" ? settingsState.fingerprint : "—"
                            color: DesktopColors.textSecondary
                        }
                        LmDialogButton {
                            objectName: "copyFingerprintButton"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: settingsState.fingerprint !== ""
                            implicitHeight: 34
                            text: qsTrId("copy")
                            Accessible.name: qsTrId("copy") + " " + qsTrId("localDeviceCertificate")
                            onClicked: settingsState._copyFingerprint()
                        }
                    }
                }
            }

            Section {
                id: knownSection
                objectName: "knownDevicesSection"
                title: qsTrId("knownDevices")
                readonly property var known: AppState.knownDevices.revision >= 0 ? AppState.knownDevices.list() : []
                readonly property var manual: AppState.manualDevices.revision >= 0 ? AppState.manualDevices.list() : []
                InfoRow {
                    visible: knownSection.known.length === 0 && knownSection.manual.length === 0
                    icon: "devices"
                    label: qsTrId("knownDevicesEmpty")
                    value: ""
                }
                Repeater {
                    model: knownSection.known
                    delegate: TapRow {
                        required property var modelData
                        icon: "verified_user"
                        label: modelData.name
                        value: modelData.shortFingerprint + "  ·  " + qsTrId("forget")
                        chevron: false
                        onClicked: AppState.knownDevices.forget(modelData.name)
                    }
                }
                Repeater {
                    model: knownSection.manual
                    delegate: TapRow {
                        required property var modelData
                        icon: "link"
                        label: modelData.name
                        value: modelData.address + ":" + modelData.port + "  ·  " + qsTrId("remove")
                        chevron: false
                        onClicked: AppState.manualDevices.remove(modelData.address, modelData.port)
                    }
                }
            }

            Section {
                title: qsTrId("notifications")
                ToggleRow {
                    objectName: "soundRow"
                    icon: "volume_up"
                    label: qsTrId("soundEffects")
                    checked: settingsState.soundEnabled
                    onToggled: (on) => settingsState.soundEnabled = on
                }
            }

            Section {
                title: qsTrId("language")
                TapRow {
                    objectName: "languageRow"
                    icon: "language"
                    label: qsTrId("selectLanguage")
                    value: settingsState.currentLanguageName
                    onClicked: languagePicker.ask(settingsState.currentLanguageCode)
                }
            }

            Section {
                title: qsTrId("data")
                ToggleRow {
                    objectName: "hideHistoryRow"
                    icon: "visibility_off"
                    label: qsTrId("hideTransferHistory")
                    checked: AppState.winHideHistory.state
                    onToggled: (on) => AppState.winHideHistory.set(on)
                }
                TapRow {
                    objectName: "clearHistoryRow"
                    icon: "delete_outline"
                    label: qsTrId("clearTransferHistory")
                    destructive: true
                    onClicked: clearDialog.open()
                }
            }

            Section {
                title: qsTrId("appInfo")
                InfoRow {
                    icon: "info_outline"
                    label: "Lumaro"
                    value: settingsState.versionLabel
                }
                InfoRow {
                    icon: "desktop_windows"
                    label: "Platform"
                    value: PlatformInfo.name
                }
                TapRow {
                    objectName: "updateAvailableRow"
                    visible: settingsState.hasUpdate
                    icon: "system_update"
                    label: settingsState.updateLabel
                    onClicked: settingsState.openUpdate()
                }
                TapRow {
                    objectName: "checkForUpdatesRow"
                    icon: "refresh"
                    label: "Check for Updates"
                    value: settingsState.checkForUpdatesValue
                    busy: settingsState.checkingForUpdates
                    onClicked: settingsState._checkForUpdates()
                }
                TapRow {
                    icon: "description"
                    label: qsTrId("releaseNotes")
                    onClicked: settingsState.openSitePage("/changelog")
                }
                TapRow {
                    icon: "bug_report"
                    label: qsTrId("reportABug")
                    onClicked: settingsState.openSitePage("/feedback")
                }
                TapRow {
                    icon: "privacy_tip"
                    label: qsTrId("privacyPolicy")
                    onClicked: settingsState.openSitePage("/privacy")
                }
                TapRow {
                    icon: "gavel"
                    label: qsTrId("termsOfService")
                    onClicked: settingsState.openSitePage("/terms")
                }
            }
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "saveFolderDialog"
        title: "Choose save folder"
        currentFolder: settingsState.savePathUrl
        onAccepted: settingsState.saveLocationChosen(selectedFolder)
    }

    RenameDialog {
        id: renameDialog
        objectName: "renameDialog"
        settings: settingsState
        onAnswered: (text) => settingsState.renameDevice(text)
    }

    LanguagePickerDialog {
        id: languagePicker
        objectName: "languagePicker"
        onPicked: (code) => {
            languagePicker.close()
            settingsState.selectLanguage(code)
        }
    }

    ClearHistoryDialog {
        id: clearDialog
        objectName: "clearHistoryDialog"
        onConfirmed: settingsState.clearHistory()
    }
}
