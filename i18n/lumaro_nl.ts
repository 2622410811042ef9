<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Accepteer het verzoek op het andere apparaat om door te gaan.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Sta toegang tot het lokale netwerk toe als daarom wordt gevraagd</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>App-info</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Gem. snelheid</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Terug naar start</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Beide apparaten moeten op hetzelfde wifinetwerk zitten. Geen internet nodig — overdrachten blijven lokaal.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Beide apparaten moeten op hetzelfde wifinetwerk zitten</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Alle overdrachten annuleren</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Alle lopende overdrachten worden gestopt en de ontvangers krijgen een melding.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Alle overdrachten annuleren?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>De overdracht is geannuleerd door de ontvanger.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Verzoek annuleren</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Overdracht annuleren</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Overdracht annuleren?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Kies een bestand, map of tekst om een overdracht voor te bereiden.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Kies bestanden of tekst om te beginnen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Hiermee worden alle lokale overdrachtsgegevens definitief verwijderd.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Geschiedenis wissen?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Overdrachtsgeschiedenis wissen</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Time-out van verbinding. Zorg dat beide apparaten op hetzelfde wifinetwerk zitten.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Kan geen verbinding maken met het apparaat. Zorg dat Lumaro op het andere apparaat geopend is.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Kan map niet openen.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Kan link niet openen.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Standaardopslaglocatie</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Verwijderen (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Apparaatdetectie wordt hierna gekoppeld.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Apparaatnaam opgeslagen.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 apparaat in de buurt</numerusform>
            <numerusform>%1 apparaat in de buurt</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 apparaat in de buurt</numerusform>
            <numerusform>%1 apparaten in de buurt</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documenten &amp; bestanden</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Zorg dat alle apparaten op hetzelfde wifinetwerk zitten
en dat Lumaro geopend is</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>RESTERENDE TIJD</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Bestand %1 van %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Het bestand is er niet meer.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programma’s en scripts worden hier niet geopend. Gebruik Tonen in map.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Bestand %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Bestanden &amp; opslag</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 bestand ontvangen van %2</numerusform>
            <numerusform>%1 bestanden ontvangen van %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ONTVANGEN BESTANDEN</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 bestand geselecteerd</numerusform>
            <numerusform>%1 bestanden geselecteerd</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Verzonden bestanden</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>VERZONDEN BESTANDEN</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 bestand verzonden naar %2</numerusform>
            <numerusform>%1 bestanden verzonden naar %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Vingerafdruk gekopieerd</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Van %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Overdrachtsgeschiedenis verbergen</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Geschiedenis gewist</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Inkomende overdracht</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Item verwijderd.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Verdergaan</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certificaat van dit apparaat</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Lokale modus</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Lokale overdracht</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Alleen lokale overdrachten</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Zorg dat Lumaro op de andere apparaten geopend is</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Beheer je voorkeuren voor apparaat, opslag en netwerk.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>APPARATEN IN DE BUURT</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Versleuteling van lokale overdrachten</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Netwerk &amp; beveiliging</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Netwerk onbereikbaar. Controleer je wifiverbinding.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 bestand</numerusform>
            <numerusform>%1 bestanden</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 item verwijderd.</numerusform>
            <numerusform>%1 items verwijderd.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nog geen apparaten gevonden</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Geen overdrachten gevonden</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Nog geen overdrachten</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Ontvangt niet</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 geselecteerd</numerusform>
            <numerusform>%1 geselecteerd</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Online</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Zorg dat Lumaro op het andere apparaat geopend is</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Opslagmap openen</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Bestanden voorbereiden…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Willekeurige naam</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Klaar om te verzenden</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Ontvanger</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Ontvangen…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Bestand ontvangen</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Bestanden ontvangen</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Ontvangen staat uit: poort %1 is in gebruik.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Ontvangen staat uit: dit systeem staat het gebruik van poort %1 niet toe.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Ontvangen staat uit: poort %1 kon niet worden geopend.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Andere apparaten kunnen niets naar dit apparaat sturen tot de poort vrij is. Elke 5 seconden wordt het opnieuw geprobeerd.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Releaseopmerkingen</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Apparaat hernoemen</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Probleem melden</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Zelfde wifi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>OPGESLAGEN</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Opslaglocatie bijgewerkt.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Zoeken...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Zoeken naar apparaten in de buurt...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Zoeken op naam of apparaat…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Talen zoeken…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Items selecteren</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Taal kiezen</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Kies een apparaat in de buurt om door te gaan</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Een hele map versturen</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>De afzender heeft deze overdracht geannuleerd.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Verstuur bestanden, mappen en tekst naar apparaten in de buurt.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Bestand verzenden</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Bestand verzenden…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Bestanden verzenden</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Verzenden naar %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Verzenden naar %1 apparaat</numerusform>
            <numerusform>Verzenden naar %1 apparaten</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Verstuur of ontvang bestanden in de buurt en ze verschijnen hier</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Tekst versturen</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Versturen naar %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESSIE</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Nog %1 tonen</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Geluidseffecten</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>SNELHEID</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Stoppen</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Hiermee wordt de overdracht op beide apparaten gestopt.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Alles overzetten. Niets aansluiten.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Kies een apparaat in de lijst hieronder.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Deze pc</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>DEZE WEEK</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>resterend</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>TIP</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS actief ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>VANDAAG</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Overdracht geannuleerd</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Overdracht voltooid!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Overdracht voltooid</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Overdracht mislukt. Probeer het opnieuw.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Overdracht mislukt</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>De overdracht is onderbroken. Mogelijk heeft de ontvanger de verbinding verloren.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Bestanden overzetten via wifi — zonder mobiele data</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Overdracht ontvangen!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Probeer een andere zoekterm of filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Typ of plak</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Typ of plak hier je tekst…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Wachten op %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Wachten op antwoord…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>wil je een bestand sturen</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>wil je %1 bestand sturen</numerusform>
            <numerusform>wil je %1 bestanden sturen</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>WAT WIL JE VERSTUREN?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows Firewall kan om netwerktoegang vragen als lokale detectie is ingeschakeld.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>GISTEREN</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>JOUW NETWERK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Toevoegen via adres</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Voor netwerken die detectie blokkeren: voer het IPv4-adres van het andere apparaat in, en de poort als die niet 53318 is.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 wordt gevraagd…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Voer een IPv4-adres in zoals 192.168.1.20, eventueel gevolgd door :poort.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Geen antwoord van %1. Is Lumaro geopend op dat apparaat en staat de firewall de poort toe?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Vergelijk deze vingerafdruk met die in de Instellingen van het andere apparaat. Voeg het alleen toe als ze overeenkomen.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Naam (optioneel)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>De identiteit van dit apparaat is gewijzigd sinds je laatste overdracht</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 toont nu een ander certificaat. Verstuur alleen als je dit verwachtte, bijvoorbeeld na een herinstallatie van Lumaro.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identiteit gewijzigd</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Vingerafdruk eerder</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Vingerafdruk nu</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Toch versturen</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Bekende apparaten</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Apparaten waarmee je een overdracht voltooit, worden hier onthouden.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Vergeten</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Toegevoegd via adres</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Bestand ontvangen</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIËREN</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Code gekopieerd!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>VERGRENDELD</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>VERSLEUTELD</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Overdrachtscode</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Verloopt over</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Na download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Bestand wordt verwijderd</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>OPSLAAN IN</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Wachten op wifi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>De download start vanzelf zodra wifi verbonden is</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Niet meer wachten</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Nu downloaden</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Wachten op wifi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Downloaden · Houd de app open</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Bestand opgeslagen op je apparaat</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Opgeslagen ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>GEPLAND</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Geplande overdracht</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Dit bestand is nog niet beschikbaar.
De afzender heeft het voor een bepaald tijdstip gepland.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>BESCHIKBAAR OVER</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Ontgrendelt %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Code</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Melden als het klaar is</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Je krijgt een melding</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Nu beschikbaar</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Verlopen</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Melding uitgeschakeld — je krijgt geen herinnering</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Houd de app open — de melding komt zodra de overdracht ontgrendelt</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Je krijgt een melding zodra het bestand beschikbaar is</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Overdracht verlopen</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Deze link is verlopen voordat hij werd gedownload. Vraag de afzender een nieuwe overdracht te maken.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Bestand vernietigd</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Dit bestand zou na download worden vernietigd. Het is definitief verwijderd.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Vernietigd</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Overdracht geannuleerd</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>De afzender heeft deze overdracht geannuleerd. Vraag om het bestand opnieuw te sturen.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Geen overdracht past bij deze code. Controleer hem met de afzender.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Wachtwoord vereist</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Dit bestand is beveiligd met een wachtwoord</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Voer wachtwoord in...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Overdracht klaar</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Uploaden voltooid!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Deel je code met de ontvanger</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klik om te kopiëren</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Vernietigen</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Code delen</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Link delen</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nieuwe overdracht</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Link delen mislukt. Probeer het opnieuw.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Gekopieerd — plak om te delen</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scan om te ontvangen</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Richt de camera op de QR-code</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Opent op %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Overdrachtsruimte</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Overdrachtsruimtes</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Binnenkort — deel bestanden met meerdere mensen in een gedeelde ruimte.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Alleen ontvangen</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Bezig met starten...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Wachten tot iemand je bestanden stuurt...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Zichtbaar</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Stoppen met uitzenden</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 bestand ontvangen</numerusform>
            <numerusform>%1 bestand ontvangen</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 bestand ontvangen</numerusform>
            <numerusform>%1 bestanden ontvangen</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 bestand</numerusform>
            <numerusform>%1 bestand</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1 bestand bekijken</numerusform>
            <numerusform>Alle %1 bestanden bekijken</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Bestanden opslaan...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Je hebt deze overdracht geannuleerd.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>De overdracht stopte voordat alle bestanden binnen waren.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Ontvangen bestanden</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Opgeslagen in</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Overdrachtstijd</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Overdracht &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dataverbruik</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Video's</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archieven</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Geen bestanden gevonden om te verzenden.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Delen via link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Gedeeld vanaf %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Alles downloaden</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Vingerafdruk van het apparaat</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Vergelijk hem met de vingerafdruk op het delende apparaat.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Voer de pincode in</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Het delende apparaat toont de pincode voor deze link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Onjuiste pincode.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Te veel onjuiste pincodes. Probeer het over %1 s opnieuw.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Stoppen met delen</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Beveiligen met een pincode</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Downloads</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Nog geen downloads</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Open deze link of scan de code op een apparaat in hetzelfde netwerk.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Delen heeft de ontvangstserver nodig, en die draait niet.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Alle bestanden (zip)</translation>
    </message>
</context>
</TS>
