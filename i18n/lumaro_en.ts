<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Accept the request on the other device to continue.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Add Text</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Allow local network access when prompted</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>App Info</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Avg Speed</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Back to Home</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Both devices must be on the same WiFi network. No internet required — transfers stay local.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Both devices must be on the same Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Cancel All</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Cancel All Transfers</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>This will stop all ongoing transfers and notify the receivers.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Cancel All Transfers?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Transfer was cancelled by the receiver.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Cancel request</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Cancel Transfer</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Cancel Transfer?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Choose a file, folder, or text to prepare a transfer.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Choose files or text to start</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>This permanently deletes all local transfer records.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Clear History?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Clear Transfer History</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Connection timed out. Make sure both devices are on the same WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Could not connect to the device. Make sure Lumaro is open on the other device.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Could not open the file.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Could not open folder.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Could not open link.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Default Save Location</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Delete (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Device discovery will be connected next.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Device name saved.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 device nearby</numerusform>
            <numerusform>%1 device nearby</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 device nearby</numerusform>
            <numerusform>%1 devices nearby</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documents &amp; files</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Earlier</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Ensure all devices are on the same WiFi network
with Lumaro open</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ETA</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>File %1 of %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>The file is no longer there.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programs and scripts are not opened from here. Use Show in folder.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>File %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Files &amp; Storage</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 file(s) received from %2</numerusform>
            <numerusform>%1 file(s) received from %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FILES RECEIVED</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 file selected</numerusform>
            <numerusform>%1 files selected</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Files Sent</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FILES SENT</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 file(s) sent to %2</numerusform>
            <numerusform>%1 file(s) sent to %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Fingerprint copied</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>From %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Hide Transfer History</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>History cleared</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Incoming Transfer</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Item deleted.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Keep Going</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Local Device Certificate</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Local Mode</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Local Transfer</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Local transfers only</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Make sure other devices have Lumaro open</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Manage your device, storage, and network preferences.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>NEARBY DEVICES</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Nearby Transfer Encryption</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Network &amp; Security</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Network unreachable. Check your WiFi connection.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 item deleted.</numerusform>
            <numerusform>%1 items deleted.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>No devices found yet</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>No files</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>No transfers found</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>No transfers yet</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Not receiving</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 selected</numerusform>
            <numerusform>%1 selected</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Make sure the other device has Lumaro open</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Open save folder</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Preparing files…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Random name</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Ready to send</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Receiver</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Receiving…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Receiving file</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Receiving files</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Receiving is off: port %1 is in use.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Receiving is off: this system does not allow the use of port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Receiving is off: port %1 could not be opened.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Rename Device</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Same Wi-Fi / Hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>SAVED</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Save location updated.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Scanning for nearby devices...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Search by name or device…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Search languages…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Select items</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Select a nearby device to continue</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Send an entire folder</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>The sender cancelled this transfer.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Send files, folders, and text to nearby devices.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Sending file</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Sending file…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Sending files</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Sending to %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Sending to %1 device</numerusform>
            <numerusform>Sending to %1 devices</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Send or receive files nearby and they'll appear here</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Send Text</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Send to %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESSION</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Show %1 more</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Sound Effects</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Stop it</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>This will stop the transfer for both devices.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Transfer anything. Connect nothing.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Tap a device in the list below to select it.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Text message</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>This PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>THIS WEEK</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>left</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>TIP</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS Active ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>TODAY</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Total Size</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transfer Cancelled</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transfer Complete!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transfer Complete</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Transfer failed. Please try again.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Transfer was interrupted. The receiver may have lost connection.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transfer files over WiFi — zero data used</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Transfer Received!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Try a different search or filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Type or paste</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Type or paste your text here…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Waiting for %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Waiting for response…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>wants to send you a file</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>wants to send you %1 file</numerusform>
            <numerusform>wants to send you %1 files</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>WHAT ARE YOU SENDING?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows Firewall may ask for network access when local discovery is enabled.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>YESTERDAY</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>YOUR NETWORK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Add by address</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Asking %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>This device&apos;s identity changed since your last transfer</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identity changed</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Fingerprint before</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Fingerprint now</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Send anyway</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Known devices</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Devices you complete a transfer with are remembered here.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Added by address</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Receive File</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPY</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Code copied!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>LOCKED</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ENCRYPTED</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Transfer code</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Expires</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>After download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>File will be deleted</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SAVE TO</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Choose save location</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Waiting for WiFi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Download starts automatically when WiFi connects</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Cancel waiting</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Download Now</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Wait for WiFi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Downloading · Please keep app open</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download Complete</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>File saved to your device</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Saved ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>SCHEDULED</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Scheduled Transfer</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>This file isn't available yet.
The sender scheduled it for a specific time.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>AVAILABLE IN</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Unlocks %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Notify Me When Ready</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>You'll be notified</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Available now</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notification disabled — you won't be reminded</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Keep the app open — notification fires when the transfer unlocks</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>You'll be notified when the file is available</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transfer Expired</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>This link expired before it was downloaded. Ask the sender to create a new transfer.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>File Burned</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>This file was set to burn after download. It has been permanently deleted.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Burned</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transfer Cancelled</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>The sender cancelled this transfer. Ask them to send the file again.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Not Found</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>No transfer matched this code. Double-check it with the sender.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Password Required</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>This file is password protected</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Enter password...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transfer Ready</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Upload Complete!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Share your code with the receiver</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Click to copy</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Burn</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Share Code</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Share Link</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Start New Transfer</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Failed to share link. Please try again.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copied — paste it to share</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scan to Receive</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Point the camera at the QR code</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Opens at %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Transfer Room</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Transfer Rooms</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Coming soon — share files with multiple people in a shared room.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Receive Only</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Starting...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Waiting for someone to send you files...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Broadcasting</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Stop Broadcasting</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 file received</numerusform>
            <numerusform>%1 file received</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 file received</numerusform>
            <numerusform>%1 files received</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Preview %1 file</numerusform>
            <numerusform>Preview all %1 files</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Saving files...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>You cancelled this transfer.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>The transfer stopped before all files arrived.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Files Received</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Saved to</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Transfer Time</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>&lt; 1s transfer</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Data Used</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>No files found to send.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Share via link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Shared from %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Download all</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Device fingerprint</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Compare it with the fingerprint shown on the sharing device.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Enter the PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>The sharing device shows the PIN for this link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Wrong PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Too many wrong PINs. Try again in %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Stop sharing</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Protect with a PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>No downloads yet</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Open this link or scan the code on a device on the same network.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Sharing needs the receive server, which is not running.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>All files (zip)</translation>
    </message>
</context>
</TS>
