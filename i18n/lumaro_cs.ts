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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>K zařízení se nelze připojit. Ujistěte se, že je na druhém zařízení otevřená aplikace Lumaro.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 zařízení poblíž</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>%1 zařízení poblíž</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>Přijaté soubory (%1) od %2</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>PŘIJATÉ SOUBORY</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>Vybrané soubory: %1</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Odeslané soubory</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ODESLANÉ SOUBORY</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>Odeslané soubory (%1) pro %2</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>Souborů: %1</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>Smazáno položek: %1.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Zatím nebyla nalezena žádná zařízení</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Žádné soubory</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nebyly nalezeny žádné soubory k odeslání.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>Vybráno: %1</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Připojeno</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Odesílání na %1 zařízení</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>vám chce poslat soubory (%1)</translation>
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
</context>
</TS>
