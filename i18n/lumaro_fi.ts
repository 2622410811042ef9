<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Hyväksy</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Jatka hyväksymällä pyyntö toisella laitteella.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Lisää teksti</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Salli lähiverkon käyttö, kun sitä pyydetään</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Sovelluksen tiedot</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Keskinopeus</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Takaisin alkuun</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Molempien laitteiden on oltava samassa Wi-Fi-verkossa. Internetiä ei tarvita – siirrot pysyvät lähiverkossa.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Molempien laitteiden on oltava samassa Wi-Fi-verkossa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Peruuta kaikki</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Peruuta kaikki siirrot</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Kaikki käynnissä olevat siirrot pysäytetään, ja vastaanottajille ilmoitetaan.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Peruutetaanko kaikki siirrot?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Vastaanottaja peruutti siirron.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Peruutettu</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Peruuta pyyntö</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Peruuta siirto</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Peruutetaanko siirto?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Valmistele siirto valitsemalla tiedosto, kansio tai teksti.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Aloita valitsemalla tiedostoja tai tekstiä</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tämä poistaa pysyvästi kaikki paikalliset siirtotiedot.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Tyhjennetäänkö historia?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Tyhjennä siirtohistoria</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Valmis</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Yhteys</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Yhteys aikakatkaistiin. Varmista, että molemmat laitteet ovat samassa Wi-Fi-verkossa.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Laitteeseen ei saatu yhteyttä. Varmista, että Lumaro on auki toisella laitteella.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Kansiota ei voitu avata.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Linkkiä ei voitu avata.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Tiedot</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Oletustallennussijainti</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Poista (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Laitehaku otetaan käyttöön seuraavaksi.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Laitteen nimi tallennettu.</translation>
    </message>
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 laite lähellä</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>%1 laitetta lähellä</translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Asiakirjat ja tiedostot</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Aiemmin</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Varmista, että kaikki laitteet ovat samassa Wi-Fi-verkossa
ja Lumaro on niissä auki</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>JÄLJELLÄ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Tiedosto %1 / %2</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Tiedosto %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Tiedostot ja tallennustila</translation>
    </message>
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>%1 tiedosto(a) vastaanotettu laitteelta %2</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>VASTAANOTETUT TIEDOSTOT</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>%1 tiedostoa valittu</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Lähetetyt tiedostot</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>LÄHETETYT TIEDOSTOT</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>%1 tiedosto(a) lähetetty laitteelle %2</translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Sormenjälki kopioitu</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Palomuuri</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Lähettäjä: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Piilota siirtohistoria</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historia tyhjennetty</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Saapuva siirto</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Kohde poistettu.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Jatka siirtoa</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Paikallinen</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Tämän laitteen varmenne</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Paikallinen tila</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Paikallinen siirto</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Vain paikalliset siirrot</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Varmista, että Lumaro on auki muilla laitteilla</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Hallitse laitteen, tallennustilan ja verkon asetuksia.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>LÄHELLÄ OLEVAT LAITTEET</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Lähisiirtojen salaus</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Verkko ja suojaus</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Verkkoon ei saada yhteyttä. Tarkista Wi-Fi-yhteys.</translation>
    </message>
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 tiedostoa</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>%1 kohdetta poistettu.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Laitteita ei ole vielä löytynyt</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Ei tiedostoja</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Lähetettäviä tiedostoja ei löytynyt.</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Ei tuloksia</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Siirtoja ei löytynyt</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Ei vielä siirtoja</translation>
    </message>
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>%1 valittu</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Verkossa</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Varmista, että Lumaro on auki toisella laitteella</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Avaa tallennuskansio</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Valmistellaan tiedostoja…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Satunnainen nimi</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Valmis lähetettäväksi</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Vastaanotetut</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Vastaanottaja</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Vastaanotetaan…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Vastaanotetaan tiedostoa</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Vastaanotetaan tiedostoja</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Vastaanotto ei ole käytössä: portti %1 on varattu.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Muut laitteet eivät voi lähettää tähän laitteeseen ennen kuin portti vapautuu. Yritetään uudelleen 5 sekunnin välein.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Nimeä laite uudelleen</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Ilmoita virheestä</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Etsi uudelleen</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Sama Wi-Fi / yhteyspiste</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>TALLENNETTU</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Tallennussijainti päivitetty.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Etsitään...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Etsitään lähellä olevia laitteita...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Hae nimellä tai laitteella…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Hae kieliä…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Valitse kohteita</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Valitse kieli</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Jatka valitsemalla lähellä oleva laite</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Lähetä kokonainen kansio</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Lähettäjä peruutti tämän siirron.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Lähettäjä</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Lähetä tiedostoja, kansioita ja tekstiä lähellä oleviin laitteisiin.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Lähetetään tiedostoa</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Lähetetään tiedostoa…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Lähetetään tiedostoja</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Lähetetään laitteelle %1...</translation>
    </message>
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Lähetetään %1 laitteelle</translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Lähettämäsi ja vastaanottamasi tiedostot näkyvät täällä</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Lähetä teksti</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Lähetä laitteelle %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Lähetetyt</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>ISTUNTO</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Näytä vähemmän</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Näytä %1 lisää</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Äänitehosteet</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>NOPEUS</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Yhteensä</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Pysäytä</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Siirto pysäytetään molemmilla laitteilla.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Siirrä mitä vain. Ilman johtoja.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Valitse laite alla olevasta luettelosta.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Tekstiviesti</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Tämä tietokone</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>TÄLLÄ VIIKOLLA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>jäljellä</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>VINKKI</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS käytössä ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>TÄNÄÄN</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Kokonaiskoko</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Siirto peruutettu</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Siirto valmis!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Siirto valmis</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Siirto epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Siirto epäonnistui</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Siirto keskeytyi. Vastaanottajan yhteys on voinut katketa.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Siirrä tiedostoja Wi-Fin kautta – ei datankulutusta</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Siirto vastaanotettu!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Kokeile toista hakua tai suodatinta.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Kirjoita tai liitä</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Kirjoita tai liitä teksti tähän…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Odotetaan: %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Odotetaan vastausta…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>haluaa lähettää sinulle tiedoston</translation>
    </message>
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>haluaa lähettää sinulle %1 tiedostoa</translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>MITÄ LÄHETÄT?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Windowsin palomuuri voi pyytää verkon käyttöoikeutta, kun paikallinen haku on käytössä.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>EILEN</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>VERKKOSI</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
