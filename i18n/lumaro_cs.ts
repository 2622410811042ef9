<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Pokračujte potvrzením žádosti na druhém zařízení.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Přidat text</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Po vyzvání povolte přístup k místní síti</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>O aplikaci</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Prům. rychlost</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Zpět na úvod</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Obě zařízení musí být ve stejné síti Wi-Fi. Internet není potřeba — přenosy zůstávají v místní síti.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Obě zařízení musí být ve stejné síti Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Zrušit vše</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Zrušit všechny přenosy</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Všechny probíhající přenosy se zastaví a příjemci budou upozorněni.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Zrušit všechny přenosy?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Příjemce přenos zrušil.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Zrušit žádost</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Zrušit přenos</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Zrušit přenos?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Vyberte soubor, složku nebo text, který chcete přenést.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Začněte výběrem souborů nebo textu</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tím trvale odstraníte všechny místní záznamy o přenosech.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Vymazat historii?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Vymazat historii přenosů</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Dokončeno</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Vypršel časový limit připojení. Ujistěte se, že jsou obě zařízení ve stejné síti Wi-Fi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>K zařízení se nelze připojit. Ujistěte se, že je na druhém zařízení otevřená aplikace Lumaro.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Soubor se nepodařilo otevřít.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Složku nelze otevřít.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Odkaz nelze otevřít.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Výchozí umístění pro ukládání</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Smazat (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Vyhledávání zařízení bude připojeno v dalším kroku.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Název zařízení byl uložen.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 zařízení poblíž</numerusform>
            <numerusform>%1 zařízení poblíž</numerusform>
            <numerusform>%1 zařízení poblíž</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 zařízení poblíž</numerusform>
            <numerusform>%1 zařízení poblíž</numerusform>
            <numerusform>%1 zařízení poblíž</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumenty a soubory</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Doba trvání</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Dříve</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Ujistěte se, že jsou všechna zařízení ve stejné síti Wi-Fi
a mají otevřenou aplikaci Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ZBÝVÁ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Soubor %1 z %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Soubor už tam není.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programy a skripty se odsud neotevírají. Použijte Zobrazit ve složce.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Soubor %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Soubory a úložiště</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 soubor přijat od %2</numerusform>
            <numerusform>%1 soubory přijaty od %2</numerusform>
            <numerusform>%1 souborů přijato od %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>PŘIJATÉ SOUBORY</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>Vybrán %1 soubor</numerusform>
            <numerusform>Vybrány %1 soubory</numerusform>
            <numerusform>Vybráno %1 souborů</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Odeslané soubory</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ODESLANÉ SOUBORY</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 soubor odeslán pro %2</numerusform>
            <numerusform>%1 soubory odeslány pro %2</numerusform>
            <numerusform>%1 souborů odesláno pro %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Otisk zkopírován</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Brána firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Od: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Skrýt historii přenosů</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historie vymazána</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Příchozí přenos</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Položka smazána.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Pokračovat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certifikát tohoto zařízení</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Místní režim</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Místní přenos</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Pouze místní přenosy</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Otevřete Lumaro i na ostatních zařízeních</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Spravujte nastavení zařízení, úložiště a sítě.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ZAŘÍZENÍ POBLÍŽ</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Šifrování místních přenosů</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Síť a zabezpečení</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Síť není dostupná. Zkontrolujte připojení k Wi-Fi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 soubor</numerusform>
            <numerusform>%1 soubory</numerusform>
            <numerusform>%1 souborů</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Smazána %1 položka.</numerusform>
            <numerusform>Smazány %1 položky.</numerusform>
            <numerusform>Smazáno %1 položek.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Zatím nebyla nalezena žádná zařízení</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Žádné soubory</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Žádné výsledky</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nebyly nalezeny žádné přenosy</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Zatím žádné přenosy</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Nepřijímá</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>Vybráno: %1</numerusform>
            <numerusform>Vybráno: %1</numerusform>
            <numerusform>Vybráno: %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Připojeno</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Otevřete Lumaro i na druhém zařízení</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Otevřít složku pro ukládání</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Příprava souborů…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Zásady ochrany soukromí</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Náhodný název</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Připraveno k odeslání</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Přijaté</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Příjemce</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Přijímání…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Přijímání souboru</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Přijímání souborů</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Příjem je vypnutý: port %1 je obsazený.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Příjem je vypnutý: tento systém nepovoluje použití portu %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Příjem je vypnutý: port %1 se nepodařilo otevřít.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Ostatní zařízení sem nemohou nic poslat, dokud se port neuvolní. Nový pokus každých 5 sekund.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Poznámky k verzi</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Přejmenovat zařízení</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Nahlásit chybu</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Hledat znovu</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Stejná Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ULOŽENO</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Umístění pro ukládání změněno.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Vyhledávání...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Vyhledávání zařízení v okolí...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Hledat podle názvu nebo zařízení…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Hledat jazyky…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Vybrat položky</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Vybrat jazyk</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Pokračujte výběrem zařízení v okolí</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Odeslat celou složku</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Odesílatel tento přenos zrušil.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Odesílatel</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Posílejte soubory, složky a text do zařízení v okolí.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Odesílání souboru</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Odesílání souboru…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Odesílání souborů</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Odesílání na zařízení %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Odesílání na %1 zařízení</numerusform>
            <numerusform>Odesílání na %1 zařízení</numerusform>
            <numerusform>Odesílání na %1 zařízení</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Zde se zobrazí soubory odeslané a přijaté v okolí</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Odeslat text</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Odeslat na zařízení %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Odeslané</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>RELACE</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Zobrazit méně</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Zobrazit další (%1)</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Zvukové efekty</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>RYCHLOST</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Zastavit</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Přenos se zastaví na obou zařízeních.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Přeneste cokoli. Bez kabelů.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Vyberte zařízení v seznamu níže.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Podmínky služby</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Text</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Tento počítač</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>TENTO TÝDEN</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>zbývá</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>RADA</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktivní ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>DNES</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Celková velikost</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Přenos zrušen</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Přenos dokončen!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Přenos dokončen</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Přenos se nezdařil. Zkuste to prosím znovu.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Přenos se nezdařil</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Přenos byl přerušen. Příjemce možná ztratil připojení.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Přenášejte soubory přes Wi-Fi — bez spotřeby dat</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Přenos přijat!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Zkuste jiné hledání nebo filtr.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Napište nebo vložte</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Sem napište nebo vložte text…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Vrátit zpět</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Čekání na zařízení %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Čekání na odpověď…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>vám chce poslat soubor</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>vám chce poslat %1 soubor</numerusform>
            <numerusform>vám chce poslat %1 soubory</numerusform>
            <numerusform>vám chce poslat %1 souborů</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>CO CHCETE ODESLAT?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Brána Windows Firewall může při zapnutém místním vyhledávání požádat o přístup k síti.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>VČERA</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>VAŠE SÍŤ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Přidat podle adresy</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Pro sítě, které blokují vyhledávání: zadejte IPv4 adresu druhého zařízení a jeho port, pokud to není 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Dotazuji se %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Zadejte IPv4 adresu, například 192.168.1.20, volitelně s :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Žádná odpověď od %1. Je na tom zařízení otevřený Lumaro a povoluje jeho firewall tento port?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Porovnejte tento otisk s otiskem v Nastavení druhého zařízení. Přidejte ho, jen pokud se shodují.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Název (volitelný)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Ověřit</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Identita tohoto zařízení se od vašeho posledního přenosu změnila</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 nyní předkládá jiný certifikát. Odesílejte, jen pokud jste to čekali, například po přeinstalaci Lumaro na tomto zařízení.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identita změněna</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Otisk dříve</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Otisk nyní</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Přesto odeslat</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Známá zařízení</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Zde se pamatují zařízení, se kterými dokončíte přenos.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Zapomenout</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Přidáno podle adresy</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Přijmout soubor</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPÍROVAT</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Kód zkopírován!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ZAMČENO</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ŠIFROVÁNO</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Kód přenosu</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Vyprší za</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Po stažení</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Soubor bude smazán</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>ULOŽIT DO</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Vybrat umístění</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Čekám na Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Stahování začne samo po připojení k Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Přestat čekat</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Stáhnout teď</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Počkat na Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Stahování · Nechte aplikaci otevřenou</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Soubor uložen do zařízení</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Uloženo ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>NAPLÁNOVÁNO</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Naplánovaný přenos</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Tento soubor zatím není k dispozici.
Odesílatel ho naplánoval na určitý čas.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>K DISPOZICI ZA</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Odemkne se %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Upozornit, až bude připraven</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Dostanete upozornění</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>K dispozici nyní</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Vypršelo</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Upozornění vypnuto — nebudete upozorněni</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Nechte aplikaci otevřenou — upozornění přijde po odemčení přenosu</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Dostanete upozornění, až bude soubor k dispozici</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Přenos vypršel</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Odkaz vypršel dřív, než byl stažen. Požádejte odesílatele o nový přenos.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Soubor spálen</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Soubor měl být po stažení spálen. Byl trvale smazán.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Spáleno</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Přenos zrušen</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Odesílatel tento přenos zrušil. Požádejte ho o nové odeslání souboru.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Tomuto kódu neodpovídá žádný přenos. Ověřte ho u odesílatele.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Vyžadováno heslo</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Tento soubor je chráněn heslem</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Zadejte heslo...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Přenos připraven</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Nahrávání dokončeno!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Sdílejte kód s příjemcem</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klikněte pro zkopírování</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Spálení</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Sdílet kód</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nový přenos</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Odkaz se nepodařilo sdílet. Zkuste to znovu.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Zkopírováno — vložte a sdílejte</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Naskenujte pro příjem</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Namiřte fotoaparát na QR kód</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Otevře se na %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Místnost přenosu</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Místnosti přenosu</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Již brzy — sdílejte soubory s více lidmi ve společné místnosti.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Pouze příjem</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Spouštění...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Čekám, až vám někdo pošle soubory...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Viditelné</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Ukončit vysílání</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Přijat %1 soubor</numerusform>
            <numerusform>Přijat %1 soubor</numerusform>
            <numerusform>Přijat %1 soubor</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Přijat %1 soubor</numerusform>
            <numerusform>Přijaty %1 soubory</numerusform>
            <numerusform>Přijato %1 souborů</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 soubor</numerusform>
            <numerusform>%1 soubor</numerusform>
            <numerusform>%1 soubor</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Náhled %1 souboru</numerusform>
            <numerusform>Náhled všech %1 souborů</numerusform>
            <numerusform>Náhled všech %1 souborů</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Já</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Ukládání souborů...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Ukládání...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Tento přenos jste zrušili.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Přenos se zastavil dříve, než dorazily všechny soubory.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Přijaté soubory</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Uloženo do</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Doba přenosu</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Přenos &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Spotřeba dat</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archivy</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nebyly nalezeny žádné soubory k odeslání.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Sdílet odkazem</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Sdíleno ze zařízení %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Stáhnout vše</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Otisk zařízení</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Porovnejte jej s otiskem zobrazeným na sdílejícím zařízení.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Zadejte PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Sdílející zařízení zobrazuje PIN k tomuto odkazu.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Nesprávný PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Příliš mnoho nesprávných PINů. Zkuste to znovu za %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Ukončit sdílení</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Chránit PINem</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Stahování</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Zatím žádná stahování</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Otevřete tento odkaz nebo naskenujte kód na zařízení ve stejné síti.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Sdílení potřebuje přijímací server, který neběží.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Všechny soubory (zip)</translation>
    </message>
</context>
</TS>
