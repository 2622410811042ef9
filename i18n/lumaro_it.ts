<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Accetta la richiesta sull'altro dispositivo per continuare.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Consenti l'accesso alla rete locale quando richiesto</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Info sull'app</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Entrambi i dispositivi devono essere sulla stessa rete WiFi. Non serve Internet — i trasferimenti restano in locale.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Entrambi i dispositivi devono essere sulla stessa Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Annulla tutti i trasferimenti</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Tutti i trasferimenti in corso verranno interrotti e i destinatari ne saranno avvisati.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Annullare tutti i trasferimenti?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Il trasferimento è stato annullato dal destinatario.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Annulla richiesta</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Annulla trasferimento</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Annullare il trasferimento?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Scegli un file, una cartella o un testo per preparare un trasferimento.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Scegli file o testo per iniziare</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tutti i registri dei trasferimenti locali verranno eliminati definitivamente.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Cancellare la cronologia?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Cancella cronologia trasferimenti</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Tempo di connessione scaduto. Assicurati che entrambi i dispositivi siano sulla stessa WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Impossibile connettersi al dispositivo. Assicurati che Lumaro sia aperto sull'altro dispositivo.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Impossibile aprire la cartella.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Impossibile aprire il link.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Percorso di salvataggio predefinito</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Elimina (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Il rilevamento dei dispositivi verrà collegato nel passaggio successivo.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nome del dispositivo salvato.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 dispositivo nelle vicinanze</numerusform>
            <numerusform>%1 dispositivo nelle vicinanze</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 dispositivo nelle vicinanze</numerusform>
            <numerusform>%1 dispositivi nelle vicinanze</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documenti e file</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Meno recenti</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Assicurati che tutti i dispositivi siano sulla stessa rete WiFi
e abbiano Lumaro aperto</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>TEMPO RIMANENTE</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>File %1 di %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Il file non c’è più.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programmi e script non si aprono da qui. Usa Mostra nella cartella.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>File %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>File e archiviazione</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 file ricevuto da %2</numerusform>
            <numerusform>%1 file ricevuti da %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FILE RICEVUTI</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 file selezionato</numerusform>
            <numerusform>%1 file selezionati</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>File inviati</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FILE INVIATI</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 file inviato a %2</numerusform>
            <numerusform>%1 file inviati a %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Impronta digitale copiata</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Da %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Nascondi cronologia trasferimenti</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Cronologia cancellata</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>File</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Trasferimento in arrivo</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Elemento eliminato.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Prosegui</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certificato del dispositivo locale</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Modalità locale</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Trasferimento locale</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Solo trasferimenti locali</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Assicurati che Lumaro sia aperto sugli altri dispositivi</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Gestisci le preferenze di dispositivo, archiviazione e rete.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>DISPOSITIVI NELLE VICINANZE</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Crittografia dei trasferimenti nelle vicinanze</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Rete e sicurezza</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Rete non raggiungibile. Controlla la connessione WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 elemento eliminato.</numerusform>
            <numerusform>%1 elementi eliminati.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nessun dispositivo trovato finora</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nessun trasferimento trovato</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Ancora nessun trasferimento</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Non riceve</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 selezionato</numerusform>
            <numerusform>%1 selezionati</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Assicurati che Lumaro sia aperto sull'altro dispositivo</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Apri cartella di salvataggio</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Preparazione dei file…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nome casuale</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Pronto per l'invio</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Ricezione…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Ricezione del file</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Ricezione dei file</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Ricezione disattivata: la porta %1 è in uso.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>La ricezione è disattivata: questo sistema non consente l’uso della porta %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>La ricezione è disattivata: impossibile aprire la porta %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Gli altri dispositivi non possono inviare a questo finché la porta non è libera. Nuovo tentativo ogni 5 secondi.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Stessa Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>SALVATO</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Percorso di salvataggio aggiornato.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Ricerca di dispositivi nelle vicinanze...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Cerca per nome o dispositivo…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Cerca lingue…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Seleziona elementi</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Seleziona un dispositivo nelle vicinanze per continuare</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Invia un'intera cartella</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Il mittente ha annullato questo trasferimento.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Invia file, cartelle e testo ai dispositivi nelle vicinanze.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Invio del file</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Invio del file…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Invio dei file</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Invio a %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Invio a %1 dispositivo</numerusform>
            <numerusform>Invio a %1 dispositivi</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>I file inviati o ricevuti nelle vicinanze appariranno qui</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Invia testo</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Invia a %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESSIONE</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Mostra altri %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Interrompi</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Il trasferimento verrà interrotto su entrambi i dispositivi.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Trasferisci tutto. Senza collegare niente.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Tocca un dispositivo nell'elenco qui sotto per selezionarlo.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Questo PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>QUESTA SETTIMANA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>rimanenti</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>SUGGERIMENTO</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS attivo ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>OGGI</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Dimensione totale</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Trasferimento completato!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Trasferimento non riuscito. Riprova.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Trasferimento non riuscito</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Il trasferimento è stato interrotto. Il destinatario potrebbe aver perso la connessione.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Trasferisci file via WiFi — senza consumare dati</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Trasferimento ricevuto!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Prova con un'altra ricerca o un altro filtro.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Scrivi o incolla</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Scrivi o incolla qui il tuo testo…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>In attesa di %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>In attesa di risposta…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>vuole inviarti un file</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vuole inviarti %1 file</numerusform>
            <numerusform>vuole inviarti %1 file</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>COSA VUOI INVIARE?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windows Firewall potrebbe chiedere l'accesso alla rete quando il rilevamento locale è attivo.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>IERI</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>LA TUA RETE</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Aggiungi tramite indirizzo</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Per le reti che bloccano il rilevamento: inserisci l&apos;indirizzo IPv4 dell&apos;altro dispositivo e la sua porta, se non è 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Interrogazione di %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Inserisci un indirizzo IPv4 come 192.168.1.20, eventualmente seguito da :porta.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Nessuna risposta da %1. Lumaro è aperto su quel dispositivo e il suo firewall consente la porta?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Confronta questa impronta con quella mostrata nelle Impostazioni dell&apos;altro dispositivo. Aggiungilo solo se coincidono.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nome (facoltativo)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>L&apos;identità di questo dispositivo è cambiata dal tuo ultimo trasferimento</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 presenta ora un certificato diverso. Invia solo se te lo aspettavi, ad esempio dopo una reinstallazione di Lumaro.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identità cambiata</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Impronta precedente</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Impronta attuale</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Invia comunque</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Dispositivi noti</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Qui vengono ricordati i dispositivi con cui completi un trasferimento.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Aggiunto tramite indirizzo</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Ricevi file</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Codice copiato!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>BLOCCATO</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>CIFRATO</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Codice di trasferimento</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Scade tra</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Dopo il download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Il file verrà eliminato</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SALVA IN</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Scegli dove salvare</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>In attesa del Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Il download parte da solo quando il Wi-Fi si connette</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Smetti di attendere</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Scarica ora</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Attendi il Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Download in corso · Tieni aperta l'app</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download completato</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>File salvato sul dispositivo</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>File</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Salvato ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PROGRAMMATO</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Trasferimento programmato</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Questo file non è ancora disponibile.
Il mittente lo ha programmato per un orario preciso.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DISPONIBILE TRA</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Si sblocca %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Avvisami quando è pronto</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Riceverai un avviso</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Disponibile ora</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Scaduto</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notifica disattivata — non riceverai promemoria</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Tieni aperta l'app — la notifica arriva quando il trasferimento si sblocca</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Riceverai un avviso quando il file sarà disponibile</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Trasferimento scaduto</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Questo link è scaduto prima del download. Chiedi al mittente di creare un nuovo trasferimento.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>File distrutto</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Questo file doveva essere distrutto dopo il download. È stato eliminato definitivamente.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Distrutto</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Il mittente ha annullato questo trasferimento. Chiedigli di inviare di nuovo il file.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Nessun trasferimento corrisponde a questo codice. Verificalo con il mittente.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Password richiesta</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Questo file è protetto da password</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Inserisci la password...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Trasferimento pronto</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Caricamento completato!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Condividi il codice con il destinatario</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Fai clic per copiare</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Distruzione</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Password</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Condividi codice</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Condividi link</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nuovo trasferimento</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Impossibile condividere il link. Riprova.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copiato — incollalo per condividerlo</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scansiona per ricevere</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Inquadra il codice QR con la fotocamera</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Si apre su %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Stanza di trasferimento</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Stanze di trasferimento</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Presto disponibile — condividi file con più persone in una stanza comune.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Solo ricezione</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>In attesa che qualcuno ti invii file...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Visibile</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Interrompi trasmissione</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 file ricevuto</numerusform>
            <numerusform>%1 file ricevuto</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 file ricevuto</numerusform>
            <numerusform>%1 file ricevuti</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Anteprima di %1 file</numerusform>
            <numerusform>Anteprima di tutti i %1 file</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Salvataggio dei file...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Hai annullato questo trasferimento.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Il trasferimento si è interrotto prima che arrivassero tutti i file.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>File ricevuti</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Salvato in</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Durata del trasferimento</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Trasferimento &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dati usati</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Zero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archivi</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nessun file da inviare trovato.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Condividi tramite link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Condiviso da %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Scarica tutto</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Impronta del dispositivo</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Confrontala con l’impronta mostrata sul dispositivo che condivide.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Il dispositivo che condivide mostra il PIN di questo link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN errato.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Troppi PIN errati. Riprova tra %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Proteggi con un PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Ancora nessun download</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Apri questo link o scansiona il codice su un dispositivo della stessa rete.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>La condivisione richiede il server di ricezione, che non è attivo.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Tutti i file (zip)</translation>
    </message>
</context>
</TS>
