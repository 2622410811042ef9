<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Accepter anmodningen på den anden enhed for at fortsætte.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Tilføj tekst</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Tillad adgang til lokalt netværk, når du bliver spurgt</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Om appen</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Gns. hastighed</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Tilbage til start</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Begge enheder skal være på samme Wi-Fi-netværk. Intet internet kræves — overførsler forbliver lokale.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Begge enheder skal være på samme Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Annuller alle</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Annuller alle overførsler</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Alle igangværende overførsler stoppes, og modtagerne får besked.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Annuller alle overførsler?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Overførslen blev annulleret af modtageren.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Annuller anmodning</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Annuller overførsel</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Annuller overførsel?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Vælg en fil, en mappe eller tekst for at forberede en overførsel.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Vælg filer eller tekst for at starte</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Ryd alle</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Alle lokale overførselsposter slettes permanent.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Ryd historik?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Ryd overførselshistorik</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Fuldført</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Forbindelsen fik timeout. Sørg for, at begge enheder er på samme Wi-Fi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Kunne ikke oprette forbindelse til enheden. Sørg for, at Lumaro er åben på den anden enhed.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Filen kunne ikke åbnes.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Mappen kunne ikke åbnes.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Linket kunne ikke åbnes.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Data</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Standardmappe til filer</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Slet (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Enhedssøgning bliver tilsluttet som det næste.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Enhedsnavnet er gemt.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 enhed i nærheden</numerusform>
            <numerusform>%1 enhed i nærheden</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 enhed i nærheden</numerusform>
            <numerusform>%1 enheder i nærheden</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumenter &amp; filer</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Tidligere</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Sørg for, at alle enheder er på samme Wi-Fi-netværk
og har Lumaro åben</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>RESTTID</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fil %1 af %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Filen findes ikke længere.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programmer og scripts åbnes ikke herfra. Brug Vis i mappe.</translation>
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
        <translation>Filer &amp; lagring</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fil modtaget fra %2</numerusform>
            <numerusform>%1 filer modtaget fra %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>MODTAGNE FILER</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fil valgt</numerusform>
            <numerusform>%1 filer valgt</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Sendte filer</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>SENDTE FILER</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fil sendt til %2</numerusform>
            <numerusform>%1 filer sendt til %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Fingeraftryk kopieret</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Fra %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Gå tilbage</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Skjul overførselshistorik</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historikken er ryddet</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Indgående overførsel</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Elementet er slettet.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Fortsæt</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certifikat for denne enhed</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Lokal tilstand</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Lokal overførsel</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Kun lokale overførsler</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Sørg for, at de andre enheder har Lumaro åben</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Administrer dine indstillinger for enhed, lagring og netværk.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ENHEDER I NÆRHEDEN</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Kryptering af lokale overførsler</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Netværk &amp; sikkerhed</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Netværket kan ikke nås. Tjek din Wi-Fi-forbindelse.</translation>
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
            <numerusform>%1 element slettet.</numerusform>
            <numerusform>%1 elementer slettet.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Ingen enheder fundet endnu</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Ingen filer</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Ingen resultater</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Ingen overførsler fundet</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Ingen overførsler endnu</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Modtager ikke</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 valgt</numerusform>
            <numerusform>%1 valgt</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Tilsluttet</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Sørg for, at den anden enhed har Lumaro åben</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Åbn lagringsmappe</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Forbereder filer…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Tilfældigt navn</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Klar til afsendelse</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Modtaget</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Modtager</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Modtager…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Modtager fil</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Modtager filer</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Modtagelse er slået fra: port %1 er i brug.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Modtagelse er slået fra: dette system tillader ikke brug af port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Modtagelse er slået fra: port %1 kunne ikke åbnes.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Andre enheder kan ikke sende hertil, før porten er ledig. Prøver igen hvert 5. sekund.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Versionsnoter</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Omdøb enhed</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Rapportér en fejl</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Søg igen</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Samme Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>GEMT</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Lagringsplaceringen er opdateret.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Søger...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Søger efter enheder i nærheden...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Søg efter navn eller enhed…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Søg efter sprog…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Vælg elementer</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Vælg sprog</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Vælg en enhed i nærheden for at fortsætte</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Send en hel mappe</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Afsenderen annullerede denne overførsel.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Afsender</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Send filer, mapper og tekst til enheder i nærheden.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Sender fil</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Sender fil…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Sender filer</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Sender til %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Sender til %1 enhed</numerusform>
            <numerusform>Sender til %1 enheder</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Send eller modtag filer i nærheden, så vises de her</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Send tekst</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Send til %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Sendt</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>SESSION</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Vis %1 mere</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Lydeffekter</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>HASTIGHED</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Stop den</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Overførslen stoppes på begge enheder.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Overfør alt. Tilslut intet.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Vælg en enhed på listen nedenfor.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Servicevilkår</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Tekstbesked</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Denne pc</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>DENNE UGE</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>tilbage</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>RÅD</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktiv ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>I DAG</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Samlet størrelse</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Overførsel annulleret</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Overførslen er fuldført!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Overførsel fuldført</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Overførslen mislykkedes. Prøv igen.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Overførsel mislykkedes</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Overførslen blev afbrudt. Modtageren har muligvis mistet forbindelsen.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Overfør filer via Wi-Fi — uden dataforbrug</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Overførsel modtaget!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Prøv en anden søgning eller et andet filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Skriv eller indsæt</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Skriv eller indsæt din tekst her…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Venter på %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Venter på svar…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>vil sende dig en fil</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vil sende dig %1 fil</numerusform>
            <numerusform>vil sende dig %1 filer</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>HVAD VIL DU SENDE?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows Firewall beder muligvis om netværksadgang, når lokal søgning er slået til.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>I GÅR</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>DIT NETVÆRK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Tilføj via adresse</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Til netværk, der blokerer søgning: indtast den anden enheds IPv4-adresse og dens port, hvis den ikke er 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Spørger %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Indtast en IPv4-adresse som 192.168.1.20, eventuelt efterfulgt af :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Intet svar fra %1. Er Lumaro åben på enheden, og tillader dens firewall porten?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Sammenlign dette fingeraftryk med det, der vises i den anden enheds Indstillinger. Tilføj den kun, hvis de er ens.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Navn (valgfrit)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Tilføj enhed</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Kontrollér</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Denne enheds identitet er ændret siden din sidste overførsel</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 viser nu et andet certifikat. Send kun, hvis du forventede det, for eksempel efter at Lumaro er geninstalleret på den.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identitet ændret</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Fingeraftryk før</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Fingeraftryk nu</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Send alligevel</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Kendte enheder</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Enheder, du gennemfører en overførsel med, huskes her.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Glem</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Tilføjet via adresse</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Modtag fil</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIÉR</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Koden er kopieret!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>LÅST</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>KRYPTERET</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Overførselskode</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Udløber om</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Efter download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Filen bliver slettet</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>GEM I</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Vælg placering</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Venter på wifi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Downloadet starter automatisk, når wifi er forbundet</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Stop med at vente</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Download nu</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Vent på wifi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Downloader · Hold appen åben</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download fuldført</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Filen er gemt på din enhed</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Åbn fil</translation>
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
        <translation>Gemt ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PLANLAGT</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Planlagt overførsel</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Filen er ikke tilgængelig endnu.
Afsenderen har planlagt den til et bestemt tidspunkt.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>TILGÆNGELIG OM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Låses op %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Giv besked, når den er klar</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Du får besked</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Tilgængelig nu</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Udløbet</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notifikation slået fra — du bliver ikke mindet om det</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Hold appen åben — notifikationen kommer, når overførslen låses op</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Du får besked, når filen er tilgængelig</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Overførslen er udløbet</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Linket udløb, før det blev downloadet. Bed afsenderen om at oprette en ny overførsel.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Filen er brændt</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Filen skulle brændes efter download. Den er slettet permanent.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Brændt</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Overførslen er annulleret</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Afsenderen annullerede overførslen. Bed dem sende filen igen.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Ikke fundet</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Ingen overførsel passer til koden. Tjek den med afsenderen.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Ikke fundet</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Adgangskode påkrævet</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Filen er beskyttet med adgangskode</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Indtast adgangskode...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Overførslen er klar</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Upload fuldført!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Del din kode med modtageren</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klik for at kopiere</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Brænd</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Del kode</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Del link</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Ny overførsel</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Linket kunne ikke deles. Prøv igen.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopieret — indsæt for at dele</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scan for at modtage</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Ret kameraet mod QR-koden</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Åbner på %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Overførselsrum</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Overførselsrum</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Kommer snart — del filer med flere personer i et fælles rum.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Kun modtag</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Starter...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Venter på, at nogen sender dig filer...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Synlig</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Stop udsendelse</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fil modtaget</numerusform>
            <numerusform>%1 fil modtaget</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fil modtaget</numerusform>
            <numerusform>%1 filer modtaget</numerusform>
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
            <numerusform>Se %1 fil</numerusform>
            <numerusform>Se alle %1 filer</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Mig</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Fremskridt</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Gemmer filer...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Gemmer...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Du annullerede denne overførsel.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Overførslen stoppede, før alle filer var ankommet.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Modtagne filer</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Gemt i</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Overførselstid</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Overførsel &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dataforbrug</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Kunne ikke gemme</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Billeder</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arkiver</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Ingen filer at sende blev fundet.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Del via link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Delt fra %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Download</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Download alle</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Enhedens fingeraftryk</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Sammenlign det med fingeraftrykket på den delende enhed.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Indtast PIN-koden</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Den delende enhed viser PIN-koden til dette link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Forkert PIN-kode.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>For mange forkerte PIN-koder. Prøv igen om %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Stop deling</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Beskyt med en PIN-kode</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Overførsler</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Ingen overførsler endnu</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Åbn dette link, eller scan koden på en enhed på samme netværk.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Deling kræver modtageserveren, som ikke kører.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Alle filer (zip)</translation>
    </message>
</context>
</TS>
