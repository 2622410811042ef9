<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Acceptă</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Acceptă solicitarea pe celălalt dispozitiv pentru a continua.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Adaugă text</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Permite accesul la rețeaua locală când ți se solicită</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Despre aplicație</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Viteză medie</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Înapoi la început</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Ambele dispozitive trebuie să fie în aceeași rețea WiFi. Nu este nevoie de internet — transferurile rămân locale.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Ambele dispozitive trebuie să fie în aceeași rețea Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Anulează tot</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Anulează toate transferurile</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Toate transferurile în curs vor fi oprite, iar destinatarii vor fi anunțați.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Anulezi toate transferurile?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Transferul a fost anulat de destinatar.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Anulat</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Anulează solicitarea</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Anulează transferul</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Anulezi transferul?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Alege un fișier, un dosar sau un text pentru a pregăti un transfer.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Alege fișiere sau text pentru a începe</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Șterge tot</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Toate înregistrările transferurilor locale vor fi șterse definitiv.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Ștergi istoricul?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Șterge istoricul transferurilor</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Finalizat</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Conexiune</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Conexiunea a expirat. Asigură-te că ambele dispozitive sunt în aceeași rețea WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Nu s-a putut realiza conexiunea cu dispozitivul. Asigură-te că Lumaro este deschis pe celălalt dispozitiv.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Fișierul nu a putut fi deschis.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Dosarul nu a putut fi deschis.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Linkul nu a putut fi deschis.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Refuză</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Locație implicită de salvare</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Șterge (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Descoperirea dispozitivelor va fi conectată în pasul următor.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Numele dispozitivului</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Numele dispozitivului a fost salvat.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 dispozitiv în apropiere</numerusform>
            <numerusform>%1 dispozitiv în apropiere</numerusform>
            <numerusform>%1 dispozitiv în apropiere</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 dispozitiv în apropiere</numerusform>
            <numerusform>%1 dispozitive în apropiere</numerusform>
            <numerusform>%1 de dispozitive în apropiere</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documente și fișiere</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Mai devreme</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Asigură-te că toate dispozitivele sunt în aceeași rețea WiFi
și au Lumaro deschis</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>TIMP RĂMAS</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fișierul %1 din %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Fișierul nu mai există.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programele și scripturile nu se deschid de aici. Folosiți Arată în dosar.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Fișier %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Fișiere și stocare</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fișier primit de la %2</numerusform>
            <numerusform>%1 fișiere primite de la %2</numerusform>
            <numerusform>%1 de fișiere primite de la %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FIȘIERE PRIMITE</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fișier selectat</numerusform>
            <numerusform>%1 fișiere selectate</numerusform>
            <numerusform>%1 de fișiere selectate</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Fișiere trimise</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FIȘIERE TRIMISE</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fișier trimis către %2</numerusform>
            <numerusform>%1 fișiere trimise către %2</numerusform>
            <numerusform>%1 de fișiere trimise către %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Amprenta a fost copiată</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Paravan de protecție</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>De la %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Ascunde istoricul transferurilor</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Istoricul a fost șters</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transfer de intrare</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Element șters.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Continuă transferul</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Local</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certificatul dispozitivului local</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Mod local</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transfer local</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Doar transferuri locale</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Asigură-te că celelalte dispozitive au Lumaro deschis</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Gestionează preferințele pentru dispozitiv, stocare și rețea.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizează</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>DISPOZITIVE DIN APROPIERE</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Criptarea transferurilor în apropiere</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Rețea și securitate</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Rețea inaccesibilă. Verifică conexiunea WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fișier</numerusform>
            <numerusform>%1 fișiere</numerusform>
            <numerusform>%1 de fișiere</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 element șters.</numerusform>
            <numerusform>%1 elemente șterse.</numerusform>
            <numerusform>%1 de elemente șterse.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nu s-a găsit încă niciun dispozitiv</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Niciun fișier</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Niciun rezultat</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nu s-a găsit niciun transfer</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Încă nu există transferuri</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Nu primește</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 selectat</numerusform>
            <numerusform>%1 selectate</numerusform>
            <numerusform>%1 selectate</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Conectat</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Asigură-te că celălalt dispozitiv are Lumaro deschis</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Deschide dosarul de salvare</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Se pregătesc fișierele…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nume aleatoriu</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Gata de trimis</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Primit</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Destinatar</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Se primește…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Se primește fișierul</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Se primesc fișierele</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Primirea este oprită: portul %1 este folosit.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Primirea este oprită: acest sistem nu permite folosirea portului %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Primirea este oprită: portul %1 nu a putut fi deschis.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Alte dispozitive nu pot trimite către acesta până când portul se eliberează. Se reîncearcă la fiecare 5 secunde.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Note de lansare</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Redenumește dispozitivul</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Raportează o eroare</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Caută din nou</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Aceeași rețea Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>SALVAT</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Locația de salvare a fost actualizată.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Se caută...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Se caută dispozitive în apropiere...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Caută după nume sau dispozitiv…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Caută limbi…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Selectează elemente</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Selectează limba</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Selectează un dispozitiv din apropiere pentru a continua</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Trimite un dosar întreg</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Expeditorul a anulat acest transfer.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Expeditor</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Trimite fișiere, dosare și text către dispozitivele din apropiere.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Se trimite fișierul</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Se trimite fișierul…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Se trimit fișierele</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Se trimite către %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Se trimite către %1 dispozitiv</numerusform>
            <numerusform>Se trimite către %1 dispozitive</numerusform>
            <numerusform>Se trimite către %1 de dispozitive</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Fișierele trimise sau primite în apropiere vor apărea aici</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Trimite text</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Trimite către %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Trimis</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESIUNE</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Arată în dosar</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Afișează mai puțin</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Afișează încă %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Efecte sonore</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>VITEZĂ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Total</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Oprește</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Transferul va fi oprit pe ambele dispozitive.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Transferă orice. Fără nicio conectare.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Atinge un dispozitiv din lista de mai jos pentru a-l selecta.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Text</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Mesaj text</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Acest PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>SĂPTĂMÂNA ACEASTA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>rămase</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>SFAT</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS activ ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>ASTĂZI</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Dimensiune totală</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transfer anulat</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transfer finalizat!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transfer finalizat</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Transferul a eșuat. Încearcă din nou.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Transfer eșuat</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Transferul a fost întrerupt. Este posibil ca destinatarul să fi pierdut conexiunea.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transferă fișiere prin WiFi — fără consum de date</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Transfer primit!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Încearcă altă căutare sau alt filtru.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Scrie sau lipește</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Scrie sau lipește textul aici…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Se așteaptă %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Se așteaptă răspunsul…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>vrea să îți trimită un fișier</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vrea să îți trimită %1 fișier</numerusform>
            <numerusform>vrea să îți trimită %1 fișiere</numerusform>
            <numerusform>vrea să îți trimită %1 de fișiere</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>CE TRIMIȚI?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Paravanul de protecție Windows poate solicita acces la rețea când descoperirea locală este activată.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>IERI</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>REȚEAUA TA</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Închide</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Adaugă după adresă</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Pentru rețelele care blochează descoperirea: introduceți adresa IPv4 a celuilalt dispozitiv și portul, dacă nu este 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Se interoghează %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Introduceți o adresă IPv4, de exemplu 192.168.1.20, opțional urmată de :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Niciun răspuns de la %1. Este Lumaro deschis pe acel dispozitiv și permite firewallul portul?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Comparați această amprentă cu cea afișată în Setările celuilalt dispozitiv. Adăugați-l doar dacă se potrivesc.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nume (opțional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Adaugă dispozitivul</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Verifică</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Identitatea acestui dispozitiv s-a schimbat de la ultimul transfer</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 prezintă acum un alt certificat. Trimiteți doar dacă vă așteptați la asta, de exemplu după reinstalarea Lumaro pe el.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identitate schimbată</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Amprenta anterioară</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Amprenta actuală</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Trimite oricum</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Dispozitive cunoscute</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Dispozitivele cu care finalizați un transfer sunt reținute aici.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Uită</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Adăugat după adresă</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Primește fișier</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPIAZĂ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Cod copiat!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>BLOCAT</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>CRIPTAT</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Cod de transfer</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Expiră în</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>După descărcare</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Fișierul va fi șters</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SALVEAZĂ ÎN</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Schimbă</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Alege locația</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Se așteaptă Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Descărcarea pornește automat când se conectează Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Nu mai aștepta</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Descarcă acum</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Așteaptă Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Se descarcă · Ține aplicația deschisă</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Descărcare finalizată</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Fișier salvat pe dispozitiv</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Salvat ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PROGRAMAT</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Transfer programat</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Acest fișier nu este încă disponibil.
Expeditorul l-a programat pentru o anumită oră.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DISPONIBIL ÎN</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Se deblochează %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Anunță-mă când e gata</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Vei fi anunțat</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Disponibil acum</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Expirat</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notificare dezactivată — nu vei primi memento</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Ține aplicația deschisă — notificarea vine când transferul se deblochează</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Vei fi anunțat când fișierul este disponibil</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transfer expirat</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Linkul a expirat înainte de descărcare. Cere expeditorului un transfer nou.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Fișier distrus</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Acest fișier trebuia distrus după descărcare. A fost șters definitiv.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Distrus</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transfer anulat</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Expeditorul a anulat acest transfer. Cere-i să trimită din nou fișierul.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Anulat</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Negăsit</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Niciun transfer nu corespunde acestui cod. Verifică-l cu expeditorul.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Negăsit</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Încearcă din nou</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Parolă necesară</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Acest fișier este protejat cu parolă</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Introdu parola...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Deblochează</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transfer pregătit</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Încărcare finalizată!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Trimite codul destinatarului</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Clic pentru a copia</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Distrugere</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Distribuie codul</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Distribuie linkul</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Transfer nou</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Linkul nu a putut fi distribuit. Încearcă din nou.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copiat — lipește-l pentru a distribui</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scanează pentru a primi</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Îndreaptă camera spre codul QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Se deschide pe %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Cameră de transfer</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Camere de transfer</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>În curând — distribuie fișiere mai multor persoane într-o cameră comună.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Doar primire</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Se pornește...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Se așteaptă ca cineva să îți trimită fișiere...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Vizibil</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Oprește difuzarea</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fișier primit</numerusform>
            <numerusform>%1 fișier primit</numerusform>
            <numerusform>%1 fișier primit</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fișier primit</numerusform>
            <numerusform>%1 fișiere primite</numerusform>
            <numerusform>%1 de fișiere primite</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fișier</numerusform>
            <numerusform>%1 fișier</numerusform>
            <numerusform>%1 fișier</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Previzualizează %1 fișier</numerusform>
            <numerusform>Previzualizează toate cele %1 fișiere</numerusform>
            <numerusform>Previzualizează toate cele %1 de fișiere</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Se salvează fișierele...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Se salvează...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Ai anulat acest transfer.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Transferul s-a oprit înainte să sosească toate fișierele.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Fișiere primite</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Salvat în</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Durata transferului</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transfer &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Date folosite</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Zero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Salvarea a eșuat</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documente</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arhive</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nu s-au găsit fișiere de trimis.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Partajează prin link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Partajat de pe %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Descarcă tot</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Amprenta dispozitivului</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Comparați-o cu amprenta afișată pe dispozitivul care partajează.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Introduceți PIN-ul</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Dispozitivul care partajează afișează PIN-ul acestui link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN greșit.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Prea multe PIN-uri greșite. Încercați din nou peste %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Oprește partajarea</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Protejează cu un PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Descărcări</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Nicio descărcare încă</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Deschideți acest link sau scanați codul pe un dispozitiv din aceeași rețea.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Partajarea are nevoie de serverul de primire, care nu rulează.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Toate fișierele (zip)</translation>
    </message>
</context>
</TS>
