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
    <message id="copy">
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Laitteeseen ei saatu yhteyttä. Varmista, että Lumaro on auki toisella laitteella.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Tiedostoa ei voitu avata.</translation>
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
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 laite lähellä</numerusform>
            <numerusform>%1 laite lähellä</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 laite lähellä</numerusform>
            <numerusform>%1 laitetta lähellä</numerusform>
        </translation>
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
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Tiedostoa ei enää ole.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Ohjelmia ja komentosarjoja ei avata täältä. Käytä Näytä kansiossa.</translation>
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
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 tiedosto vastaanotettu laitteelta %2</numerusform>
            <numerusform>%1 tiedostoa vastaanotettu laitteelta %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>VASTAANOTETUT TIEDOSTOT</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 tiedosto valittu</numerusform>
            <numerusform>%1 tiedostoa valittu</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Lähetetyt tiedostot</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>LÄHETETYT TIEDOSTOT</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 tiedosto lähetetty laitteelle %2</numerusform>
            <numerusform>%1 tiedostoa lähetetty laitteelle %2</numerusform>
        </translation>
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
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 tiedosto</numerusform>
            <numerusform>%1 tiedostoa</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 kohde poistettu.</numerusform>
            <numerusform>%1 kohdetta poistettu.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Laitteita ei ole vielä löytynyt</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Ei tiedostoja</translation>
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
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Ei vastaanota</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 valittu</numerusform>
            <numerusform>%1 valittu</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Verkossa</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Avaa</translation>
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
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Vastaanotto on pois: tämä järjestelmä ei salli portin %1 käyttöä.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Vastaanotto on pois: porttia %1 ei voitu avata.</translation>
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
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Lähetetään %1 laitteelle</numerusform>
            <numerusform>Lähetetään %1 laitteelle</numerusform>
        </translation>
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
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Näytä kansiossa</translation>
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
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>haluaa lähettää sinulle %1 tiedoston</numerusform>
            <numerusform>haluaa lähettää sinulle %1 tiedostoa</numerusform>
        </translation>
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
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Lisää osoitteella</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Verkkoihin, jotka estävät etsinnän: anna toisen laitteen IPv4-osoite ja sen portti, jos se ei ole 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Kysytään kohteelta %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Anna IPv4-osoite, kuten 192.168.1.20, halutessasi perässä :portti.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Ei vastausta osoitteesta %1. Onko Lumaro auki laitteessa, ja salliiko sen palomuuri portin?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Vertaa tätä sormenjälkeä toisen laitteen Asetuksissa näkyvään. Lisää vain, jos ne täsmäävät.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nimi (valinnainen)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Lisää laite</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Tarkista</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Tämän laitteen identiteetti on muuttunut edellisen siirtosi jälkeen</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 esittää nyt eri varmenteen. Lähetä vain, jos odotit tätä, esimerkiksi kun Lumaro on asennettu siihen uudelleen.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identiteetti muuttunut</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Sormenjälki ennen</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Sormenjälki nyt</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Lähetä silti</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Tunnetut laitteet</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Laitteet, joiden kanssa viet siirron loppuun, muistetaan tässä.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Unohda</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Lisätty osoitteella</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Vastaanota tiedosto</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIOI</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Koodi kopioitu!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>LUKITTU</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>SALATTU</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Siirtokoodi</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Nimetön</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Vanhenee</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Latauksen jälkeen</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Tiedosto poistetaan</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>TALLENNA KANSIOON</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Vaihda</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Valitse tallennuspaikka</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Odotetaan Wi-Fiä…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Lataus alkaa automaattisesti, kun Wi-Fi yhdistyy</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Lopeta odotus</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Lataa nyt</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Odota Wi-Fiä</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Ladataan · Pidä sovellus auki</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Lataus valmis</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Tiedosto tallennettu laitteellesi</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Tallennettu ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>AJASTETTU</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Ajastettu siirto</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Tämä tiedosto ei ole vielä saatavilla.
Lähettäjä ajasti sen tiettyyn aikaan.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>SAATAVILLA</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Avautuu %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Koodi</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Ilmoita, kun valmis</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Saat ilmoituksen</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Saatavilla nyt</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Vanhentunut</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Ilmoitus pois päältä — sinua ei muistuteta</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Pidä sovellus auki — ilmoitus tulee, kun siirto avautuu</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Saat ilmoituksen, kun tiedosto on saatavilla</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Siirto vanhentunut</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Linkki vanheni ennen lataamista. Pyydä lähettäjää luomaan uusi siirto.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Tiedosto tuhottu</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Tiedosto oli määrä tuhota latauksen jälkeen. Se on poistettu pysyvästi.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Tuhottu</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Siirto peruttu</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Lähettäjä perui siirron. Pyydä häntä lähettämään tiedosto uudelleen.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Peruttu</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Ei löytynyt</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Koodilla ei löytynyt siirtoa. Tarkista se lähettäjältä.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Ei löytynyt</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Salasana vaaditaan</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Tiedosto on suojattu salasanalla</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Anna salasana...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Siirto valmis</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Lähetys valmis!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Jaa koodisi vastaanottajalle</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Kopioi napsauttamalla</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Tuhoa</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Jaa koodi</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Jaa linkki</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Uusi siirto</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Linkin jakaminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopioitu — liitä ja jaa</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Skannaa vastaanottaaksesi</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Osoita kameralla QR-koodia</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Avautuu osoitteessa %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Siirtohuone</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Siirtohuoneet</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Tulossa pian — jaa tiedostoja usean ihmisen kanssa yhteisessä huoneessa.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Vain vastaanotto</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Käynnistetään...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Odotetaan, että joku lähettää sinulle tiedostoja...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Näkyvissä</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Lopeta lähetys</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 tiedosto vastaanotettu</numerusform>
            <numerusform>%1 tiedosto vastaanotettu</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 tiedosto vastaanotettu</numerusform>
            <numerusform>%1 tiedostoa vastaanotettu</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 tiedosto</numerusform>
            <numerusform>%1 tiedosto</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Esikatsele %1 tiedosto</numerusform>
            <numerusform>Esikatsele kaikki %1 tiedostoa</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Tallennetaan tiedostoja...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Tallennetaan...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Peruutit tämän siirron.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Siirto pysähtyi ennen kuin kaikki tiedostot saapuivat.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Vastaanotetut tiedostot</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Tallennettu kohteeseen</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Siirron kesto</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Siirto &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Datan käyttö</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nolla</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Kuvat</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arkistot</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Lähetettäviä tiedostoja ei löytynyt.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Jaa linkillä</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Jaettu laitteesta %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Lataa kaikki</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Laitteen sormenjälki</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Vertaa sitä jakavan laitteen näyttämään sormenjälkeen.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Anna PIN-koodi</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Jakava laite näyttää tämän linkin PIN-koodin.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Väärä PIN-koodi.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Liian monta väärää PIN-koodia. Yritä uudelleen %1 s kuluttua.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Lopeta jakaminen</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Suojaa PIN-koodilla</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Ei vielä latauksia</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Avaa tämä linkki tai skannaa koodi samassa verkossa olevalla laitteella.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Jakaminen tarvitsee vastaanottopalvelimen, joka ei ole käynnissä.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Kaikki tiedostot (zip)</translation>
    </message>
</context>
</TS>
