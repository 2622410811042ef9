<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Bestätigen Sie die Anfrage auf dem anderen Gerät, um fortzufahren.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Lokalen Netzwerkzugriff bei Nachfrage erlauben</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>App-Info</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Ø Geschwindigkeit</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Beide Geräte müssen im selben WLAN sein. Kein Internet nötig – Übertragungen bleiben lokal.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Beide Geräte müssen im selben WLAN sein</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Alle Übertragungen abbrechen</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Alle laufenden Übertragungen werden beendet und die Empfänger benachrichtigt.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Alle Übertragungen abbrechen?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Die Übertragung wurde vom Empfänger abgebrochen.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Anfrage abbrechen</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Übertragung abbrechen</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Übertragung abbrechen?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Wählen Sie eine Datei, einen Ordner oder Text aus, um eine Übertragung vorzubereiten.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Wählen Sie Dateien oder Text aus</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Alle lokalen Übertragungseinträge werden dauerhaft gelöscht.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Übertragungsverlauf löschen</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Zeitüberschreitung der Verbindung. Stellen Sie sicher, dass beide Geräte im selben WLAN sind.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Keine Verbindung zum Gerät möglich. Stellen Sie sicher, dass Lumaro auf dem anderen Gerät geöffnet ist.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Ordner konnte nicht geöffnet werden.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Link konnte nicht geöffnet werden.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Standard-Speicherort</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Löschen (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Die Gerätesuche wird als Nächstes angebunden.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Gerätename gespeichert.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 Gerät in der Nähe</numerusform>
            <numerusform>%1 Gerät in der Nähe</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 Gerät in der Nähe</numerusform>
            <numerusform>%1 Geräte in der Nähe</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumente &amp; Dateien</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Stellen Sie sicher, dass alle Geräte im selben WLAN sind
und Lumaro geöffnet ist</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>RESTZEIT</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programme und Skripte werden hier nicht geöffnet. Nutzen Sie „Im Ordner zeigen“.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Datei %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Dateien &amp; Speicher</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 Datei von %2 empfangen</numerusform>
            <numerusform>%1 Dateien von %2 empfangen</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>EMPFANGENE DATEIEN</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 Datei ausgewählt</numerusform>
            <numerusform>%1 Dateien ausgewählt</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Gesendete Dateien</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>GESENDETE DATEIEN</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 Datei an %2 gesendet</numerusform>
            <numerusform>%1 Dateien an %2 gesendet</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Fingerabdruck kopiert</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Von %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Übertragungsverlauf ausblenden</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Verlauf gelöscht</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Eingehende Übertragung</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Eintrag gelöscht.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Zertifikat dieses Geräts</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Lokaler Modus</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Lokale Übertragung</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Nur lokale Übertragungen</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Lumaro muss auf den anderen Geräten geöffnet sein</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Verwalten Sie Ihre Geräte-, Speicher- und Netzwerkeinstellungen.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>GERÄTE IN DER NÄHE</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Verschlüsselung lokaler Übertragungen</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Netzwerk &amp; Sicherheit</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Netzwerk nicht erreichbar. Überprüfen Sie Ihre WLAN-Verbindung.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 Eintrag gelöscht.</numerusform>
            <numerusform>%1 Einträge gelöscht.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Noch keine Geräte gefunden</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Keine Übertragungen gefunden</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Noch keine Übertragungen</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Empfang aus</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 ausgewählt</numerusform>
            <numerusform>%1 ausgewählt</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Online</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Lumaro muss auf dem anderen Gerät geöffnet sein</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Speicherordner öffnen</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Dateien werden vorbereitet…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Zufälliger Name</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Bereit zum Senden</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Wird empfangen…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Datei wird empfangen</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Dateien werden empfangen</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Empfang ist aus: Port %1 wird bereits verwendet.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Empfang ist aus: Dieses System erlaubt die Nutzung von Port %1 nicht.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Empfang ist aus: Port %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Andere Geräte können erst an dieses Gerät senden, wenn der Port frei ist. Neuer Versuch alle 5 Sekunden.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Gerät umbenennen</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Gleiches WLAN / Hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>GESPEICHERT</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Speicherort aktualisiert.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Suche nach Geräten in der Nähe...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Nach Name oder Gerät suchen…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Sprachen suchen…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Einträge auswählen</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Wählen Sie ein Gerät in der Nähe aus, um fortzufahren</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Einen ganzen Ordner senden</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Der Absender hat diese Übertragung abgebrochen.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Senden Sie Dateien, Ordner und Text an Geräte in der Nähe.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Datei wird gesendet</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Datei wird gesendet…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Dateien werden gesendet</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Senden an %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Senden an %1 Gerät</numerusform>
            <numerusform>Senden an %1 Geräte</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Gesendete und empfangene Dateien werden hier angezeigt</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Text senden</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>An %1 senden</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SITZUNG</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>%1 weitere anzeigen</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Beenden</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Die Übertragung wird auf beiden Geräten beendet.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Alles übertragen. Nichts verkabeln.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Wählen Sie unten in der Liste ein Gerät aus.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Text</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Dieser PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>DIESE WOCHE</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>verbleibend</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>TIPP</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktiv ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Übertragung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Die Übertragung wurde unterbrochen. Der Empfänger hat möglicherweise die Verbindung verloren.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Dateien per WLAN übertragen – ganz ohne mobile Daten</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Übertragung empfangen!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Ändern Sie die Suche oder den Filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Eingeben oder einfügen</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Text hier eingeben oder einfügen…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Warten auf Antwort…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>möchte Ihnen eine Datei senden</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>möchte Ihnen %1 Datei senden</numerusform>
            <numerusform>möchte Ihnen %1 Dateien senden</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>WAS MÖCHTEN SIE SENDEN?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Die Windows-Firewall fragt möglicherweise nach Netzwerkzugriff, wenn die lokale Erkennung aktiviert ist.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>GESTERN</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>IHR NETZWERK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Per Adresse hinzufügen</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Für Netzwerke, die die Gerätesuche blockieren: Geben Sie die IPv4-Adresse des anderen Geräts ein, und seinen Port, falls er nicht 53318 ist.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 wird gefragt…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Geben Sie eine IPv4-Adresse wie 192.168.1.20 ein, optional gefolgt von :Port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Keine Antwort von %1. Ist Lumaro auf diesem Gerät geöffnet, und lässt seine Firewall den Port zu?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Vergleichen Sie diesen Fingerabdruck mit dem in den Einstellungen des anderen Geräts. Fügen Sie es nur hinzu, wenn beide übereinstimmen.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Name (optional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Die Identität dieses Geräts hat sich seit Ihrer letzten Übertragung geändert</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 zeigt jetzt ein anderes Zertifikat. Senden Sie nur, wenn Sie das erwartet haben, etwa nach einer Neuinstallation von Lumaro auf dem Gerät.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identität geändert</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Fingerabdruck vorher</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Fingerabdruck jetzt</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Trotzdem senden</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Bekannte Geräte</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Geräte, mit denen Sie eine Übertragung abschließen, werden hier gespeichert.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Per Adresse hinzugefügt</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Datei empfangen</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIEREN</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Code kopiert!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>GESPERRT</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>VERSCHLÜSSELT</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Übertragungscode</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Nach dem Download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Datei wird gelöscht</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SPEICHERN IN</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Warte auf WLAN…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Der Download startet automatisch, sobald WLAN verbunden ist</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Warten abbrechen</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Auf WLAN warten</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Wird heruntergeladen · Bitte App geöffnet lassen</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Datei auf deinem Gerät gespeichert</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Gespeichert ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>GEPLANT</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Geplante Übertragung</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Diese Datei ist noch nicht verfügbar.
Der Absender hat sie für einen bestimmten Zeitpunkt geplant.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>VERFÜGBAR IN</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Entsperrt %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Code</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Benachrichtigen, wenn bereit</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Du wirst benachrichtigt</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Jetzt verfügbar</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Benachrichtigung deaktiviert — du wirst nicht erinnert</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Lass die App geöffnet — die Benachrichtigung kommt, wenn die Übertragung entsperrt wird</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Du wirst benachrichtigt, sobald die Datei verfügbar ist</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Übertragung abgelaufen</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Dieser Link ist abgelaufen, bevor er heruntergeladen wurde. Bitte den Absender, eine neue Übertragung zu erstellen.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Datei vernichtet</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Diese Datei sollte nach dem Download vernichtet werden. Sie wurde endgültig gelöscht.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Vernichtet</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Der Absender hat diese Übertragung abgebrochen. Bitte ihn, die Datei erneut zu senden.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Zu diesem Code wurde keine Übertragung gefunden. Prüfe ihn mit dem Absender.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Diese Datei ist passwortgeschützt</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Passwort eingeben...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Übertragung bereit</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Hochladen abgeschlossen!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Teile deinen Code mit dem Empfänger</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Zum Kopieren klicken</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Vernichten</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Code teilen</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Link teilen</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Neue Übertragung starten</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Link konnte nicht geteilt werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopiert — zum Teilen einfügen</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Zum Empfangen scannen</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Richte die Kamera auf den QR-Code</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Öffnet sich auf %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Übertragungsraum</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Übertragungsräume</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Demnächst — teile Dateien mit mehreren Personen in einem gemeinsamen Raum.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Nur empfangen</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Warte darauf, dass dir jemand Dateien sendet...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Sichtbar</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Sichtbarkeit beenden</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 Datei empfangen</numerusform>
            <numerusform>%1 Datei empfangen</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 Datei empfangen</numerusform>
            <numerusform>%1 Dateien empfangen</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Datei</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1 Datei ansehen</numerusform>
            <numerusform>Alle %1 Dateien ansehen</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Dateien werden gespeichert...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Du hast diese Übertragung abgebrochen.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Die Übertragung endete, bevor alle Dateien ankamen.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Empfangene Dateien</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Gespeichert in</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Übertragungsdauer</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>&lt; 1 s Übertragung</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Datenverbrauch</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Videos</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Keine Dateien zum Senden gefunden.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Per Link teilen</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Geteilt von %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Geräte-Fingerabdruck</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Vergleichen Sie ihn mit dem Fingerabdruck auf dem teilenden Gerät.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Das teilende Gerät zeigt die PIN für diesen Link an.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Falsche PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Zu viele falsche PINs. Versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Teilen beenden</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Mit PIN schützen</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Downloads</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Öffnen Sie diesen Link oder scannen Sie den Code auf einem Gerät im selben Netzwerk.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Teilen braucht den Empfangsserver, der nicht läuft.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Alle Dateien (ZIP)</translation>
    </message>
</context>
</TS>
