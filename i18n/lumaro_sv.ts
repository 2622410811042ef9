<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Godkänn begäran på den andra enheten för att fortsätta.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Lägg till text</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Tillåt åtkomst till lokalt nätverk när du tillfrågas</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Om appen</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Medelhastighet</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Tillbaka till start</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Båda enheterna måste vara anslutna till samma wifi-nätverk. Inget internet krävs – överföringar stannar lokalt.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Båda enheterna måste vara på samma wifi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Avbryt alla överföringar</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Alla pågående överföringar stoppas och mottagarna meddelas.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Avbryta alla överföringar?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Överföringen avbröts av mottagaren.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Avbryt begäran</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Avbryt överföring</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Avbryta överföringen?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Välj en fil, en mapp eller text för att förbereda en överföring.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Välj filer eller text för att börja</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Alla lokala överföringsposter raderas permanent.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Rensa historiken?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Rensa överföringshistorik</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Slutförd</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Anslutningens tidsgräns nåddes. Kontrollera att båda enheterna är på samma wifi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Det gick inte att ansluta till enheten. Kontrollera att Lumaro är öppet på den andra enheten.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Filen kunde inte öppnas.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Det gick inte att öppna mappen.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Det gick inte att öppna länken.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Data</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Standardplats för sparade filer</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Radera (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Enhetssökning kopplas in härnäst.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Enhetsnamnet har sparats.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 enhet i närheten</numerusform>
            <numerusform>%1 enhet i närheten</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 enhet i närheten</numerusform>
            <numerusform>%1 enheter i närheten</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokument och filer</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Tidigare</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Kontrollera att alla enheter är på samma wifi-nätverk
och har Lumaro öppet</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ÅTERSTÅR</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fil %1 av %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Filen finns inte längre.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Program och skript öppnas inte härifrån. Använd Visa i mapp.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Fil %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Filer och lagring</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fil mottagen från %2</numerusform>
            <numerusform>%1 filer mottagna från %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>MOTTAGNA FILER</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fil vald</numerusform>
            <numerusform>%1 filer valda</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Skickade filer</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>SKICKADE FILER</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fil skickad till %2</numerusform>
            <numerusform>%1 filer skickade till %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Fingeravtrycket har kopierats</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Brandvägg</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Från %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Gå tillbaka</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Dölj överföringshistorik</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historiken har rensats</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Inkommande överföring</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Objektet har raderats.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certifikat för den här enheten</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Lokalt läge</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Lokal överföring</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Endast lokala överföringar</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Kontrollera att Lumaro är öppet på de andra enheterna</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Hantera inställningar för enhet, lagring och nätverk.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ENHETER I NÄRHETEN</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Kryptering av lokala överföringar</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Nätverk och säkerhet</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Nätverket kan inte nås. Kontrollera din wifi-anslutning.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fil</numerusform>
            <numerusform>%1 filer</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 objekt raderat.</numerusform>
            <numerusform>%1 objekt raderade.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Inga enheter hittades än</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Inga filer</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Inga resultat</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Inga överföringar hittades</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Inga överföringar än</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Tar inte emot</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 vald</numerusform>
            <numerusform>%1 valda</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Ansluten</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Kontrollera att Lumaro är öppet på den andra enheten</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Öppna mappen för sparade filer</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Förbereder filer…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Slumpat namn</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Redo att skicka</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Mottagna</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Tar emot…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Tar emot fil</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Tar emot filer</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Mottagning är avstängd: port %1 används redan.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Mottagning är av: systemet tillåter inte användning av port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Mottagning är av: port %1 kunde inte öppnas.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Andra enheter kan inte skicka hit förrän porten är ledig. Försöker igen var 5:e sekund.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Byt namn på enheten</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Rapportera ett fel</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Sök igen</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Samma wifi / surfzon</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>SPARAD</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Lagringsplatsen har uppdaterats.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Söker...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Söker efter enheter i närheten...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Sök efter namn eller enhet…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Sök språk…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Välj objekt</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Välj språk</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Välj en enhet i närheten för att fortsätta</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Skicka en hel mapp</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Avsändaren avbröt den här överföringen.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Avsändare</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Skicka filer, mappar och text till enheter i närheten.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Skickar fil</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Skickar fil…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Skickar filer</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Skickar till %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Skickar till %1 enhet</numerusform>
            <numerusform>Skickar till %1 enheter</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Skicka eller ta emot filer i närheten så visas de här</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Skicka text</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Skicka till %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Skickade</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>SESSION</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Visa färre</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Visa %1 till</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Ljudeffekter</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>HASTIGHET</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Stoppa</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Överföringen stoppas på båda enheterna.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Överför allt. Anslut inget.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Välj en enhet i listan nedan.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Användarvillkor</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Text</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Textmeddelande</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Den här datorn</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>DENNA VECKA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>kvar</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>TIPS</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktivt ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>I DAG</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Total storlek</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Överföringen avbröts</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Överföringen är klar!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Överföringen är klar</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Överföringen misslyckades. Försök igen.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Överföringen misslyckades</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Överföringen avbröts. Mottagaren kan ha tappat anslutningen.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Överför filer via wifi – ingen mobildata används</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Överföringen har tagits emot!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Prova en annan sökning eller ett annat filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Skriv eller klistra in</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Skriv eller klistra in din text här…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Väntar på %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Väntar på svar…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>vill skicka en fil till dig</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vill skicka %1 fil till dig</numerusform>
            <numerusform>vill skicka %1 filer till dig</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>VAD VILL DU SKICKA?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows-brandväggen kan be om nätverksåtkomst när lokal enhetssökning är aktiverad.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>I GÅR</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>DITT NÄTVERK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Lägg till via adress</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>För nätverk som blockerar sökning: ange den andra enhetens IPv4-adress och dess port om den inte är 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Frågar %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Ange en IPv4-adress som 192.168.1.20, eventuellt följd av :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Inget svar från %1. Är Lumaro öppet på enheten, och tillåter dess brandvägg porten?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Jämför detta fingeravtryck med det som visas i den andra enhetens Inställningar. Lägg bara till den om de stämmer.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Namn (valfritt)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Kontrollera</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Enhetens identitet har ändrats sedan din senaste överföring</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 visar nu ett annat certifikat. Skicka bara om du väntade dig det, till exempel efter att Lumaro installerats om där.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identitet ändrad</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Fingeravtryck före</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Fingeravtryck nu</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Skicka ändå</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Kända enheter</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Enheter som du slutför en överföring med kommer ihåg här.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Glöm</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Tillagd via adress</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Ta emot fil</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIERA</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Koden kopierad!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>LÅST</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>KRYPTERAD</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Överföringskod</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Går ut om</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Efter nedladdning</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Filen raderas</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SPARA I</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Välj var filen sparas</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Väntar på wifi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Nedladdningen startar automatiskt när wifi ansluts</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Sluta vänta</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Ladda ner nu</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Vänta på wifi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Laddar ner · Håll appen öppen</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Filen har sparats på din enhet</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Sparad ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>SCHEMALAGD</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Schemalagd överföring</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Den här filen är inte tillgänglig än.
Avsändaren schemalade den till en viss tid.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>TILLGÄNGLIG OM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Låses upp %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Meddela mig när den är klar</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Du får ett meddelande</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Tillgänglig nu</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Utgången</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Avisering avstängd — du blir inte påmind</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Håll appen öppen — aviseringen kommer när överföringen låses upp</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Du får ett meddelande när filen är tillgänglig</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Överföringen har gått ut</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Länken gick ut innan den laddades ner. Be avsändaren skapa en ny överföring.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Filen förstörd</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Filen skulle förstöras efter nedladdning. Den har raderats permanent.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Förstörd</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Överföringen avbröts</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Avsändaren avbröt överföringen. Be dem skicka filen igen.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Hittades inte</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Ingen överföring matchar koden. Dubbelkolla den med avsändaren.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Hittades inte</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Lösenord krävs</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Filen är lösenordsskyddad</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Ange lösenord...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Överföringen är klar</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Uppladdningen är klar!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Dela koden med mottagaren</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klicka för att kopiera</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Förstör</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Inget</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Dela kod</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Dela länk</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Ny överföring</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Det gick inte att dela länken. Försök igen.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopierat — klistra in för att dela</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Skanna för att ta emot</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Rikta kameran mot QR-koden</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Öppnas på %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Överföringsrum</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Överföringsrum</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Kommer snart — dela filer med flera personer i ett gemensamt rum.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Endast ta emot</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Väntar på att någon skickar filer till dig...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Synlig</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Sluta sända</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fil mottagen</numerusform>
            <numerusform>%1 fil mottagen</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fil mottagen</numerusform>
            <numerusform>%1 filer mottagna</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fil</numerusform>
            <numerusform>%1 fil</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Förhandsgranska %1 fil</numerusform>
            <numerusform>Förhandsgranska alla %1 filer</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Jag</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Sparar filer...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Sparar...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Du avbröt den här överföringen.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Överföringen stoppades innan alla filer kom fram.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Mottagna filer</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Sparat i</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Överföringstid</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Överföring &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dataanvändning</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Noll</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arkiv</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Inga filer att skicka hittades.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Dela via länk</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Delat från %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Ladda ner alla</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Enhetens fingeravtryck</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Jämför det med fingeravtrycket som visas på den delande enheten.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Ange PIN-koden</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Den delande enheten visar PIN-koden för den här länken.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Fel PIN-kod.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>För många felaktiga PIN-koder. Försök igen om %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Skydda med PIN-kod</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Nedladdningar</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Inga nedladdningar än</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Öppna länken eller skanna koden på en enhet i samma nätverk.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Delning kräver mottagarservern, som inte körs.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Alla filer (zip)</translation>
    </message>
</context>
</TS>
