<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Acceptez la demande sur l'autre appareil pour continuer.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Autorisez l'accès au réseau local lorsque cela vous est demandé</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Infos sur l'app</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Vitesse moy.</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Retour à l'accueil</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Les deux appareils doivent être sur le même réseau WiFi. Aucune connexion Internet requise — les transferts restent locaux.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Les deux appareils doivent être sur le même Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Annuler tous les transferts</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Tous les transferts en cours seront arrêtés et les destinataires en seront informés.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Annuler tous les transferts ?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Le transfert a été annulé par le destinataire.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Annuler la demande</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Annuler le transfert</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Annuler le transfert ?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Choisissez un fichier, un dossier ou un texte pour préparer un transfert.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Choisissez des fichiers ou du texte pour commencer</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tous les enregistrements de transferts locaux seront définitivement supprimés.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Effacer l'historique ?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Effacer l'historique des transferts</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Délai de connexion dépassé. Vérifiez que les deux appareils sont sur le même WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Impossible de se connecter à l'appareil. Vérifiez que Lumaro est ouvert sur l'autre appareil.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Impossible d'ouvrir le dossier.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Impossible d'ouvrir le lien.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Emplacement d'enregistrement par défaut</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Supprimer (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>La détection des appareils sera activée à l'étape suivante.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nom de l'appareil</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nom de l'appareil enregistré.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 appareil à proximité</numerusform>
            <numerusform>%1 appareil à proximité</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 appareil à proximité</numerusform>
            <numerusform>%1 appareils à proximité</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documents et fichiers</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Vérifiez que tous les appareils sont sur le même réseau WiFi
et que Lumaro y est ouvert</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>TEMPS RESTANT</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fichier %1 sur %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Le fichier n’est plus là.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Les programmes et scripts ne s’ouvrent pas d’ici. Utilisez Afficher dans le dossier.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Fichier %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Fichiers et stockage</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fichier reçu de %2</numerusform>
            <numerusform>%1 fichiers reçus de %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FICHIERS REÇUS</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fichier sélectionné</numerusform>
            <numerusform>%1 fichiers sélectionnés</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Fichiers envoyés</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FICHIERS ENVOYÉS</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fichier envoyé à %2</numerusform>
            <numerusform>%1 fichiers envoyés à %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Empreinte copiée</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Pare-feu</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Masquer l'historique des transferts</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historique effacé</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transfert entrant</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Élément supprimé.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Poursuivre</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>En local</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certificat de l'appareil local</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Mode local</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transfert local</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Transferts locaux uniquement</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Vérifiez que Lumaro est ouvert sur les autres appareils</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Gérez vos préférences d'appareil, de stockage et de réseau.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>APPAREILS À PROXIMITÉ</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Chiffrement des transferts à proximité</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Réseau et sécurité</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Réseau inaccessible. Vérifiez votre connexion WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 élément supprimé.</numerusform>
            <numerusform>%1 éléments supprimés.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Aucun appareil trouvé pour l'instant</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Notifications</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Aucun transfert trouvé</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Aucun transfert pour l'instant</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Réception désactivée</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 sélectionné</numerusform>
            <numerusform>%1 sélectionnés</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Vérifiez que Lumaro est ouvert sur l'autre appareil</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Ouvrir le dossier d'enregistrement</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Préparation des fichiers…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nom aléatoire</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Prêt à envoyer</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Destinataire</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Réception…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Réception du fichier</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Réception des fichiers</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Réception désactivée : le port %1 est déjà utilisé.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>La réception est désactivée : ce système n’autorise pas l’utilisation du port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>La réception est désactivée : le port %1 n’a pas pu être ouvert.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Les autres appareils ne peuvent rien envoyer ici tant que le port n'est pas libre. Nouvel essai toutes les 5 secondes.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Renommer l'appareil</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Relancer la recherche</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Même Wi-Fi / point d'accès</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ENREGISTRÉ</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Emplacement d'enregistrement mis à jour.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Recherche...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Recherche d'appareils à proximité...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Rechercher par nom ou appareil…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Rechercher une langue…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Sélectionner des éléments</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Sélectionnez un appareil à proximité pour continuer</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Envoyer un dossier entier</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>L'expéditeur a annulé ce transfert.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Envoyez des fichiers, des dossiers et du texte aux appareils à proximité.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Envoi du fichier</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Envoi du fichier…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Envoi des fichiers</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Envoi à %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Envoi à %1 appareil</numerusform>
            <numerusform>Envoi à %1 appareils</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Les fichiers envoyés ou reçus à proximité apparaîtront ici</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Envoyer du texte</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Envoyer à %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>SESSION</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Afficher %1 de plus</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Total</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Arrêter</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Le transfert sera arrêté sur les deux appareils.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Transférez tout. Sans rien brancher.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Appuyez sur un appareil de la liste ci-dessous pour le sélectionner.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Ce PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>CETTE SEMAINE</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>restantes</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>ASTUCE</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS actif ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>AUJOURD'HUI</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transfert terminé !</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Échec du transfert. Veuillez réessayer.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Échec du transfert</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Le transfert a été interrompu. Le destinataire a peut-être perdu la connexion.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transférez des fichiers en WiFi — sans consommer de données</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Transfert reçu !</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Essayez une autre recherche ou un autre filtre.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Saisir ou coller</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Saisissez ou collez votre texte ici…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>En attente de réponse…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>veut vous envoyer un fichier</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>veut vous envoyer %1 fichier</numerusform>
            <numerusform>veut vous envoyer %1 fichiers</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>QUE VOULEZ-VOUS ENVOYER ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Le Pare-feu Windows peut demander l'accès au réseau lorsque la détection locale est activée.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>HIER</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>VOTRE RÉSEAU</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Ajouter par adresse</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Pour les réseaux qui bloquent la découverte : saisissez l&apos;adresse IPv4 de l&apos;autre appareil, et son port s&apos;il ne s&apos;agit pas de 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Interrogation de %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Saisissez une adresse IPv4 comme 192.168.1.20, éventuellement suivie de :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Aucune réponse de %1. Lumaro est-il ouvert sur cet appareil, et son pare-feu autorise-t-il le port ?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Comparez cette empreinte avec celle affichée dans les Réglages de l&apos;autre appareil. Ne l&apos;ajoutez que si elles correspondent.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Ajouter l&apos;appareil</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>L&apos;identité de cet appareil a changé depuis votre dernier transfert</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 présente désormais un autre certificat. N&apos;envoyez que si vous vous y attendiez, par exemple après une réinstallation de Lumaro.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identité modifiée</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Empreinte précédente</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Empreinte actuelle</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Envoyer quand même</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Appareils connus</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Les appareils avec lesquels vous terminez un transfert sont mémorisés ici.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Ajouté par adresse</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Recevoir un fichier</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPIER</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Code copié !</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>VERROUILLÉ</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>CHIFFRÉ</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Code de transfert</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Expire dans</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Le fichier sera supprimé</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>ENREGISTRER DANS</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Choisir l'emplacement</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>En attente du Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Le téléchargement démarre automatiquement dès que le Wi-Fi est connecté</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Attendre le Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Téléchargement · Gardez l'application ouverte</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Fichier enregistré sur votre appareil</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Enregistré ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PROGRAMMÉ</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Transfert programmé</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Ce fichier n'est pas encore disponible.
L'expéditeur l'a programmé pour une heure précise.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DISPONIBLE DANS</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Déverrouillage %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Code</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Me prévenir quand c'est prêt</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Vous serez prévenu</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Disponible maintenant</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notification désactivée — vous ne serez pas prévenu</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Gardez l'application ouverte — la notification arrive au déverrouillage du transfert</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Vous serez prévenu dès que le fichier sera disponible</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transfert expiré</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Ce lien a expiré avant d'être téléchargé. Demandez à l'expéditeur de créer un nouveau transfert.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Fichier détruit</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Ce fichier devait être détruit après téléchargement. Il a été supprimé définitivement.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Détruit</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>L'expéditeur a annulé ce transfert. Demandez-lui de renvoyer le fichier.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Aucun transfert ne correspond à ce code. Vérifiez-le avec l'expéditeur.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Ce fichier est protégé par un mot de passe</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Saisissez le mot de passe...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transfert prêt</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Envoi terminé !</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Partagez votre code avec le destinataire</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Cliquez pour copier</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Destruction</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Partager le code</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Partager le lien</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nouveau transfert</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Impossible de partager le lien. Veuillez réessayer.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copié — collez-le pour partager</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Scanner pour recevoir</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Pointez l'appareil photo vers le code QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>S'ouvre sur %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Salle de transfert</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Salles de transfert</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Bientôt — partagez des fichiers avec plusieurs personnes dans une salle commune.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Réception seule</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>En attente de quelqu’un qui vous envoie des fichiers...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Visible</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fichier reçu</numerusform>
            <numerusform>%1 fichier reçu</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fichier reçu</numerusform>
            <numerusform>%1 fichiers reçus</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichier</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Voir %1 fichier</numerusform>
            <numerusform>Voir les %1 fichiers</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Enregistrement des fichiers...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Vous avez annulé ce transfert.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Le transfert s’est arrêté avant l’arrivée de tous les fichiers.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Enregistré dans</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Durée du transfert</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transfert &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Données utilisées</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Images</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Documents</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Archives</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Aucun fichier à envoyer n’a été trouvé.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Partager par lien</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Partagé depuis %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Tout télécharger</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Empreinte de l’appareil</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Comparez-la avec l’empreinte affichée sur l’appareil qui partage.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Saisissez le code PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>L’appareil qui partage affiche le code PIN de ce lien.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Code PIN incorrect.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Trop de codes PIN incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Protéger par un code PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Aucun téléchargement pour l’instant</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Ouvrez ce lien ou scannez le code sur un appareil du même réseau.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Le partage a besoin du serveur de réception, qui ne fonctionne pas.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Tous les fichiers (zip)</translation>
    </message>
</context>
</TS>
