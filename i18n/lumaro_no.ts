<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Godta</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Godta forespørselen på den andre enheten for å fortsette.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Legg til tekst</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Gi tilgang til lokalt nettverk når du blir spurt</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Om appen</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Snitthastighet</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Tilbake til start</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Begge enhetene må være på samme Wi-Fi-nettverk. Internett er ikke nødvendig — overføringer forblir lokale.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Begge enhetene må være på samme Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Avbryt alle</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Avbryt alle overføringer</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Alle pågående overføringer stoppes, og mottakerne blir varslet.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Avbryte alle overføringer?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Overføringen ble avbrutt av mottakeren.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Avbrutt</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Avbryt forespørsel</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Avbryt overføring</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Avbryte overføringen?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Velg en fil, en mappe eller tekst for å forberede en overføring.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Velg filer eller tekst for å begynne</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Fjern alle</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Alle lokale overføringsoppføringer slettes permanent.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Tømme historikken?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Tøm overføringshistorikk</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Fullført</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Tidsavbrudd for tilkoblingen. Sørg for at begge enhetene er på samme Wi-Fi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Kunne ikke koble til enheten. Sørg for at Lumaro er åpen på den andre enheten.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Filen kunne ikke åpnes.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Kunne ikke åpne mappen.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Kunne ikke åpne lenken.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Data</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Avslå</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Standard lagringssted</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Slett (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Enhetssøk kobles til som neste steg.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Enhetsnavnet er lagret.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 enhet i nærheten</numerusform>
            <numerusform>%1 enhet i nærheten</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 enhet i nærheten</numerusform>
            <numerusform>%1 enheter i nærheten</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumenter og filer</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Tidligere</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Sørg for at alle enhetene er på samme Wi-Fi-nettverk
og har Lumaro åpen</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>GJENSTÅR</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fil %1 av %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Filen finnes ikke lenger.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programmer og skript åpnes ikke herfra. Bruk Vis i mappe.</translation>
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
        <translation>Filer og lagring</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fil mottatt fra %2</numerusform>
            <numerusform>%1 filer mottatt fra %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>MOTTATTE FILER</translation>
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
        <translation>Fingeravtrykk kopiert</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Brannmur</translation>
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
        <translation>Gå tilbake</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Skjul overføringshistorikk</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historikken er tømt</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Innkommende overføring</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Elementet er slettet.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Fortsett</translation>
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
        <translation>Sertifikat for denne enheten</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Lokal modus</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Lokal overføring</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Bare lokale overføringer</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Sørg for at de andre enhetene har Lumaro åpen</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Administrer innstillinger for enhet, lagring og nettverk.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ENHETER I NÆRHETEN</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Kryptering av lokale overføringer</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Nettverk og sikkerhet</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Nettverket kan ikke nås. Sjekk Wi-Fi-tilkoblingen.</translation>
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
        <translation>Ingen enheter funnet ennå</translation>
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
        <translation>Varsler</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Fant ingen overføringer</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Ingen overføringer ennå</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Mottar ikke</translation>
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
        <translation>Tilkoblet</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Sørg for at den andre enheten har Lumaro åpen</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Åpne lagringsmappen</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Forbereder filer…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Tilfeldig navn</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Klar til å sende</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Mottatt</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Mottaker</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Mottar…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Mottar fil</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Mottar filer</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Mottak er av: port %1 er i bruk.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Mottak er av: dette systemet tillater ikke bruk av port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Mottak er av: port %1 kunne ikke åpnes.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Andre enheter kan ikke sende hit før porten er ledig. Prøver igjen hvert 5. sekund.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Versjonsmerknader</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Gi enheten nytt navn</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Rapporter en feil</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Søk på nytt</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Samme Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>LAGRET</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Lagringsstedet er oppdatert.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Søker...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Søker etter enheter i nærheten...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Søk etter navn eller enhet…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Søk etter språk…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Velg elementer</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Velg språk</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Velg en enhet i nærheten for å fortsette</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Send en hel mappe</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Avsenderen avbrøt denne overføringen.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Avsender</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Send filer, mapper og tekst til enheter i nærheten.</translation>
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
            <numerusform>Sender til %1 enhet</numerusform>
            <numerusform>Sender til %1 enheter</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Send eller motta filer i nærheten, så vises de her</translation>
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
        <translation>ØKT</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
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
        <translation>Vis %1 til</translation>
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
        <translation>HASTIGHET</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Stopp den</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Overføringen stoppes på begge enhetene.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Overfør alt. Koble til ingenting.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Velg en enhet i listen nedenfor.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Vilkår for bruk</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Tekstmelding</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Denne PC-en</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>DENNE UKEN</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>igjen</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>TIPS</translation>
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
        <translation>Total størrelse</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Overføring avbrutt</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Overføringen er fullført!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Overføring fullført</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Overføringen mislyktes. Prøv igjen.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Overføring mislyktes</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Overføringen ble avbrutt. Mottakeren kan ha mistet forbindelsen.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Overfør filer via Wi-Fi — uten databruk</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Overføring mottatt!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Prøv et annet søk eller filter.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Skriv eller lim inn</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Skriv eller lim inn teksten her…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Angre</translation>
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
        <translation>vil sende deg en fil</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vil sende deg %1 fil</numerusform>
            <numerusform>vil sende deg %1 filer</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>HVA VIL DU SENDE?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows-brannmuren kan be om nettverkstilgang når lokalt enhetssøk er slått på.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>I GÅR</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>DITT NETTVERK</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Lukk</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Legg til med adresse</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>For nettverk som blokkerer oppdaging: skriv inn den andre enhetens IPv4-adresse, og porten hvis den ikke er 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Spør %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Skriv inn en IPv4-adresse som 192.168.1.20, eventuelt etterfulgt av :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Ikke noe svar fra %1. Er Lumaro åpen på enheten, og tillater brannmuren porten?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Sammenlign dette fingeravtrykket med det som vises i Innstillinger på den andre enheten. Legg den bare til hvis de er like.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Navn (valgfritt)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Legg til enhet</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Kontroller</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Identiteten til denne enheten er endret siden forrige overføring</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 viser nå et annet sertifikat. Send bare hvis du forventet dette, for eksempel etter at Lumaro er installert på nytt der.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identitet endret</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Fingeravtrykk før</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Fingeravtrykk nå</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Send likevel</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Kjente enheter</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Enheter du fullfører en overføring med, huskes her.</translation>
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
        <translation>Lagt til med adresse</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Motta fil</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIER</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Koden er kopiert!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>LÅST</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>KRYPTERT</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Overføringskode</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Utløper om</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Etter nedlasting</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Filen blir slettet</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>LAGRE I</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Velg lagringssted</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Venter på wifi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Nedlastingen starter automatisk når wifi kobles til</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Slutt å vente</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Last ned nå</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Vent på wifi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Laster ned · Hold appen åpen</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Nedlastingen er fullført</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Filen er lagret på enheten</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Åpne fil</translation>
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
        <translation>Lagret ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PLANLAGT</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Planlagt overføring</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Filen er ikke tilgjengelig ennå.
Avsenderen har planlagt den til et bestemt tidspunkt.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>TILGJENGELIG OM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Låses opp %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Varsle meg når den er klar</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Du blir varslet</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Tilgjengelig nå</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Utløpt</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Varsel slått av — du blir ikke påminnet</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Hold appen åpen — varselet kommer når overføringen låses opp</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Du blir varslet når filen er tilgjengelig</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Overføringen er utløpt</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Lenken utløp før den ble lastet ned. Be avsenderen lage en ny overføring.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Filen er brent</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Filen skulle brennes etter nedlasting. Den er slettet for godt.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Brent</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Overføringen er avbrutt</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Avsenderen avbrøt overføringen. Be dem sende filen på nytt.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Avbrutt</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Ikke funnet</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Ingen overføring passer til koden. Sjekk den med avsenderen.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Ikke funnet</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Passord kreves</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Filen er passordbeskyttet</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Skriv inn passord...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Overføringen er klar</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Opplastingen er fullført!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Del koden med mottakeren</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klikk for å kopiere</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Brenn</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Passord</translation>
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
        <translation>Del lenke</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Ny overføring</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Kunne ikke dele lenken. Prøv igjen.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopiert — lim inn for å dele</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Skann for å motta</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Rett kameraet mot QR-koden</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Åpnes på %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Overføringsrom</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Overføringsrom</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Kommer snart — del filer med flere personer i et felles rom.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Bare motta</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Starter...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Venter på at noen sender deg filer...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Synlig</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Stopp kringkasting</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fil mottatt</numerusform>
            <numerusform>%1 fil mottatt</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fil mottatt</numerusform>
            <numerusform>%1 filer mottatt</numerusform>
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
            <numerusform>Forhåndsvis %1 fil</numerusform>
            <numerusform>Forhåndsvis alle %1 filene</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Meg</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Lagrer filer...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Lagrer...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Du avbrøt denne overføringen.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Overføringen stoppet før alle filene kom frem.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Mottatte filer</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Lagret i</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Overføringstid</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Overføring &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Databruk</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Kunne ikke lagre</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Bilder</translation>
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
        <translation>Annet</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Fant ingen filer å sende.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Del via lenke</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Delt fra %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Last ned alle</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Enhetens fingeravtrykk</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Sammenlign det med fingeravtrykket som vises på enheten som deler.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Skriv inn PIN-koden</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Enheten som deler, viser PIN-koden for denne lenken.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Feil PIN-kode.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>For mange feil PIN-koder. Prøv igjen om %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Stopp deling</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Beskytt med PIN-kode</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Nedlastinger</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Ingen nedlastinger ennå</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Åpne denne lenken eller skann koden på en enhet i samme nettverk.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Deling krever mottaksserveren, som ikke kjører.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Alle filer (zip)</translation>
    </message>
</context>
</TS>
