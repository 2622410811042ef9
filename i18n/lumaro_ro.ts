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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Nu s-a putut realiza conexiunea cu dispozitivul. Asigură-te că Lumaro este deschis pe celălalt dispozitiv.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 dispozitiv în apropiere</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>%1 dispozitive în apropiere</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>%1 fișier(e) primit(e) de la %2</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FIȘIERE PRIMITE</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>%1 fișiere selectate</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Fișiere trimise</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FIȘIERE TRIMISE</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>%1 fișier(e) trimis(e) către %2</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 fișiere</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>%1 elemente șterse.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nu s-a găsit încă niciun dispozitiv</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Niciun fișier</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nu s-au găsit fișiere de trimis.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>%1 selectate</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Conectat</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Se trimite către %1 dispozitive</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>vrea să îți trimită %1 fișiere</translation>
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
</context>
</TS>
