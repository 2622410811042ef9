<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>A folytatáshoz fogadd el a kérést a másik eszközön.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Szöveg hozzáadása</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Engedélyezd a helyi hálózati hozzáférést, amikor a rendszer kéri</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Alkalmazásinfó</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Átl. sebesség</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Vissza a kezdőlapra</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Mindkét eszköznek ugyanazon a WiFi-hálózaton kell lennie. Nincs szükség internetre — az átvitel helyben marad.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Mindkét eszköznek ugyanazon a Wi-Fi-n kell lennie</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Összes megszakítása</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Összes átvitel megszakítása</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Ez leállítja az összes folyamatban lévő átvitelt, és értesíti a fogadókat.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Megszakítod az összes átvitelt?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>A fogadó megszakította az átvitelt.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Megszakítva</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Kérés visszavonása</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Átvitel megszakítása</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Megszakítod az átvitelt?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Válassz egy fájlt, mappát vagy szöveget az átvitel előkészítéséhez.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>A kezdéshez válassz fájlokat vagy szöveget</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Ez véglegesen törli az összes helyi átviteli bejegyzést.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Törlöd az előzményeket?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Átviteli előzmények törlése</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Befejezve</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Kapcsolat</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Időtúllépés miatt megszakadt a kapcsolat. Ellenőrizd, hogy mindkét eszköz ugyanazon a WiFi-n van-e.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Nem sikerült csatlakozni az eszközhöz. Ellenőrizd, hogy a Lumaro meg van-e nyitva a másik eszközön.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>A fájlt nem sikerült megnyitni.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Nem sikerült megnyitni a mappát.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Nem sikerült megnyitni a hivatkozást.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Alapértelmezett mentési hely</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Törlés (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Az eszközkeresés a következő lépésben kapcsolódik be.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Eszköznév mentve.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 eszköz a közelben</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 eszköz a közelben</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumentumok és fájlok</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Korábban</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Ellenőrizd, hogy minden eszköz ugyanazon a WiFi-hálózaton van,
és fut rajtuk a Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>HÁTRALÉVŐ IDŐ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>%1. fájl, összesen %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>A fájl már nincs ott.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programok és szkriptek innen nem nyithatók meg. Használja a Megjelenítés a mappában lehetőséget.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Fájl: %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Fájlok és tárhely</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fájl fogadva innen: %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FOGADOTT FÁJLOK</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fájl kijelölve</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Elküldött fájlok</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ELKÜLDÖTT FÁJLOK</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fájl elküldve ide: %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Ujjlenyomat másolva</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Tűzfal</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Feladó: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Átviteli előzmények elrejtése</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Előzmények törölve</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Bejövő átvitel</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Elem törölve.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Tovább</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Helyi</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Helyi eszköz tanúsítványa</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Helyi mód</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Helyi átvitel</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Csak helyi átvitel</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Ellenőrizd, hogy a többi eszközön meg van-e nyitva a Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Kezeld az eszköz-, tárhely- és hálózati beállításokat.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>KÖZELI ESZKÖZÖK</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Közeli átvitel titkosítása</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Hálózat és biztonság</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>A hálózat nem érhető el. Ellenőrizd a WiFi-kapcsolatot.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fájl</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 elem törölve.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Még nem található eszköz</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Nincsenek fájlok</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Nincs találat</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nem található átvitel</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Még nincs átvitel</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Nem fogad</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 kijelölve</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Elérhető</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Ellenőrizd, hogy a másik eszközön meg van-e nyitva a Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Mentési mappa megnyitása</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Fájlok előkészítése…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Véletlenszerű név</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Küldésre kész</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Fogadva</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Fogadó</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Fogadás…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Fájl fogadása</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Fájlok fogadása</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>A fogadás ki van kapcsolva: a(z) %1 port foglalt.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>A fogadás ki van kapcsolva: ez a rendszer nem engedi a(z) %1 port használatát.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>A fogadás ki van kapcsolva: a(z) %1 portot nem sikerült megnyitni.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Más eszközök nem küldhetnek ide, amíg a port fel nem szabadul. Újrapróbálkozás 5 másodpercenként.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Kiadási megjegyzések</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Eszköz átnevezése</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Hiba bejelentése</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Újrakeresés</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Ugyanaz a Wi-Fi / hozzáférési pont</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>MENTVE</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Mentési hely frissítve.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Keresés...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Közeli eszközök keresése...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Keresés név vagy eszköz alapján…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Nyelvek keresése…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Elemek kijelölése</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>A folytatáshoz válassz egy közeli eszközt</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Teljes mappa küldése</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>A küldő megszakította ezt az átvitelt.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Küldő</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Küldj fájlokat, mappákat és szöveget a közeli eszközökre.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Fájl küldése</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Fájl küldése…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Fájlok küldése</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Küldés ide: %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Küldés %1 eszközre</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>A közelben küldött vagy fogadott fájlok itt jelennek meg</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Szöveg küldése</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Küldés ide: %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Elküldve</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>MUNKAMENET</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Megjelenítés a mappában</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Kevesebb</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>További %1 megjelenítése</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Hangeffektusok</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>SEBESSÉG</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Leállítás</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Ez mindkét eszközön leállítja az átvitelt.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Küldj bármit. Csatlakoztatás nélkül.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Koppints egy eszközre az alábbi listában a kiválasztásához.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Szolgáltatási feltételek</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Szöveges üzenet</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Ez a gép</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>EZEN A HÉTEN</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>van hátra</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>TIPP</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktív ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>MA</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Teljes méret</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Átvitel megszakítva</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Az átvitel kész!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Átvitel kész</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Az átvitel sikertelen. Próbáld újra.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Sikertelen átvitel</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Az átvitel megszakadt. Lehet, hogy a fogadó elvesztette a kapcsolatot.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Fájlátvitel WiFi-n — mobiladat nélkül</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Átvitel fogadva!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Próbálkozz másik kereséssel vagy szűrővel.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Írj vagy illessz be</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Írd vagy illeszd be ide a szöveget…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Várakozás erre: %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Várakozás válaszra…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>egy fájlt szeretne küldeni neked</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>%1 fájlt szeretne küldeni neked</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>MIT KÜLDESZ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>A Windows tűzfal hálózati hozzáférést kérhet, ha a helyi keresés be van kapcsolva.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>TEGNAP</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>A HÁLÓZATOD</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Bezárás</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Hozzáadás cím alapján</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Felderítést tiltó hálózatokhoz: adja meg a másik eszköz IPv4-címét, és a portját, ha az nem 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 lekérdezése…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Adjon meg egy IPv4-címet, például 192.168.1.20, igény szerint :port utótaggal.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Nincs válasz innen: %1. Nyitva van a Lumaro azon az eszközön, és engedi a tűzfala a portot?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Vesse össze ezt az ujjlenyomatot a másik eszköz Beállításaiban látható ujjlenyomattal. Csak egyezés esetén adja hozzá.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Név (nem kötelező)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Eszköz hozzáadása</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Az eszköz azonosítója megváltozott a legutóbbi átvitel óta</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 most másik tanúsítványt mutat. Csak akkor küldjön, ha erre számított, például a Lumaro újratelepítése után.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Azonosító megváltozott</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Korábbi ujjlenyomat</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Jelenlegi ujjlenyomat</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Küldés mégis</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Ismert eszközök</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Azok az eszközök, amelyekkel átvitelt fejez be, itt maradnak meg.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Elfelejtés</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Cím alapján hozzáadva</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Fájl fogadása</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>MÁSOLÁS</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Kód másolva!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ZÁROLVA</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>TITKOSÍTVA</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Átviteli kód</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Névtelen</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Lejár</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Letöltés után</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>A fájl törlődik</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>MENTÉS IDE</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Mentési hely kiválasztása</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Várakozás Wi-Fi-re…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>A letöltés automatikusan indul, amikor a Wi-Fi csatlakozik</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Várakozás leállítása</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Letöltés most</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Várakozás Wi-Fi-re</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Letöltés · Tartsa nyitva az alkalmazást</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Letöltés kész</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>A fájl mentve az eszközre</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Mentve ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ÜTEMEZVE</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Ütemezett átvitel</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Ez a fájl még nem érhető el.
A küldő egy adott időpontra ütemezte.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>ELÉRHETŐ</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Feloldás: %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Értesítés, ha kész</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Értesítést kap</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Elérhető most</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Lejárt</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Értesítés kikapcsolva — nem kap emlékeztetőt</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Tartsa nyitva az alkalmazást — az értesítés az átvitel feloldásakor érkezik</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Értesítést kap, amikor a fájl elérhető</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Az átvitel lejárt</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>A link lejárt, mielőtt letöltötték volna. Kérje meg a küldőt, hogy hozzon létre új átvitelt.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Fájl megsemmisítve</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Ezt a fájlt letöltés után meg kellett semmisíteni. Véglegesen törölve lett.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Megsemmisítve</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Átvitel visszavonva</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>A küldő visszavonta ezt az átvitelt. Kérje meg, hogy küldje el újra a fájlt.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Visszavonva</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Nem található</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Ehhez a kódhoz nem tartozik átvitel. Ellenőrizze a küldővel.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Nem található</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Újra</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Jelszó szükséges</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Ez a fájl jelszóval védett</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Adja meg a jelszót...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Az átvitel kész</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Feltöltés kész!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Ossza meg a kódot a címzettel</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Kattintson a másoláshoz</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Megsemmisítés</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Kód megosztása</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Link megosztása</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Új átvitel</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Nem sikerült megosztani a linket. Próbálja újra.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Másolva — illessze be a megosztáshoz</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Olvassa be a fogadáshoz</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Irányítsa a kamerát a QR-kódra</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Megnyílik itt: %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Átviteli szoba</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Átviteli szobák</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Hamarosan — ossza meg fájljait több emberrel egy közös szobában.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Csak fogadás</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Indítás...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Várakozás arra, hogy valaki fájlokat küldjön...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Látható</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Sugárzás leállítása</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fájl fogadva</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fájl fogadva</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fájl</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Mind a(z) %1 fájl megtekintése</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Én</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Fájlok mentése...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Mentés...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Megszakítottad ezt az átvitelt.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Az átvitel leállt, mielőtt minden fájl megérkezett.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Fogadott fájlok</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Mentve ide</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Átviteli idő</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Átvitel &lt; 1 mp</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Adathasználat</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>A mentés sikertelen</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumentumok</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archívumok</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nem található küldhető fájl.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Megosztás hivatkozással</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Megosztva innen: %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Összes letöltése</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Másolva</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Eszköz ujjlenyomata</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Vesse össze a megosztó eszközön látható ujjlenyomattal.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Adja meg a PIN-kódot</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>A megosztó eszköz mutatja a hivatkozás PIN-kódját.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Hibás PIN-kód.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Túl sok hibás PIN-kód. Próbálja újra %1 mp múlva.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Védelem PIN-kóddal</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Még nincs letöltés</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Nyissa meg ezt a hivatkozást, vagy olvassa be a kódot egy azonos hálózaton lévő eszközön.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>A megosztáshoz a fogadószerver kell, amely nem fut.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Minden fájl (zip)</translation>
    </message>
</context>
</TS>
