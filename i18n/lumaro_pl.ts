<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Zaakceptuj żądanie na drugim urządzeniu, aby kontynuować.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Zezwól na dostęp do sieci lokalnej, gdy pojawi się monit</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>O aplikacji</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Śr. prędkość</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Wróć do ekranu głównego</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Oba urządzenia muszą być w tej samej sieci WiFi. Internet nie jest potrzebny — transfer odbywa się lokalnie.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Oba urządzenia muszą być w tej samej sieci Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Anuluj wszystkie transfery</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Wszystkie trwające transfery zostaną zatrzymane, a odbiorcy otrzymają powiadomienie.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Anulować wszystkie transfery?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Odbiorca anulował transfer.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Anuluj żądanie</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Anuluj transfer</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Anulować transfer?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Wybierz plik, folder lub tekst, aby przygotować transfer.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Wybierz pliki lub tekst, aby rozpocząć</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Spowoduje to trwałe usunięcie wszystkich lokalnych zapisów transferów.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Wyczyścić historię?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Wyczyść historię transferów</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Ukończono</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Upłynął limit czasu połączenia. Upewnij się, że oba urządzenia są w tej samej sieci WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Nie można połączyć się z urządzeniem. Upewnij się, że aplikacja Lumaro jest otwarta na drugim urządzeniu.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Nie można otworzyć folderu.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Nie można otworzyć linku.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Domyślna lokalizacja zapisu</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Usuń (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Wykrywanie urządzeń zostanie podłączone w następnym kroku.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Zapisano nazwę urządzenia.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 urządzenie w pobliżu</numerusform>
            <numerusform>%1 urządzenie w pobliżu</numerusform>
            <numerusform>%1 urządzenie w pobliżu</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 urządzenie w pobliżu</numerusform>
            <numerusform>%1 urządzenia w pobliżu</numerusform>
            <numerusform>%1 urządzeń w pobliżu</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumenty i pliki</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Wcześniej</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Upewnij się, że wszystkie urządzenia są w tej samej sieci WiFi
i mają otwartą aplikację Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>POZOSTAŁY CZAS</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Plik %1 z %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Pliku już nie ma.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programy i skrypty nie są otwierane stąd. Użyj Pokaż w folderze.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Plik %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Pliki i pamięć</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>Odebrano %1 plik od %2</numerusform>
            <numerusform>Odebrano %1 pliki od %2</numerusform>
            <numerusform>Odebrano %1 plików od %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ODEBRANE PLIKI</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>Wybrano %1 plik</numerusform>
            <numerusform>Wybrano %1 pliki</numerusform>
            <numerusform>Wybrano %1 plików</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Wysłane pliki</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>WYSŁANE PLIKI</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>Wysłano %1 plik do %2</numerusform>
            <numerusform>Wysłano %1 pliki do %2</numerusform>
            <numerusform>Wysłano %1 plików do %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Skopiowano odcisk cyfrowy</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Zapora sieciowa</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Folder</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Od: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Ukryj historię transferów</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Wyczyszczono historię</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transfer przychodzący</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Usunięto element.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Nie przerywaj</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokalnie</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certyfikat tego urządzenia</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Tryb lokalny</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transfer lokalny</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Tylko transfery lokalne</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Upewnij się, że inne urządzenia mają otwartą aplikację Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Zarządzaj ustawieniami urządzenia, pamięci i sieci.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>URZĄDZENIA W POBLIŻU</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Szyfrowanie transferu lokalnego</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Sieć i bezpieczeństwo</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Sieć jest niedostępna. Sprawdź połączenie WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 plik</numerusform>
            <numerusform>%1 pliki</numerusform>
            <numerusform>%1 plików</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Usunięto %1 element.</numerusform>
            <numerusform>Usunięto %1 elementy.</numerusform>
            <numerusform>Usunięto %1 elementów.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nie znaleziono jeszcze urządzeń</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Brak plików</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Brak wyników</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nie znaleziono transferów</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Brak transferów</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Nie odbiera</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>Wybrano: %1</numerusform>
            <numerusform>Wybrano: %1</numerusform>
            <numerusform>Wybrano: %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>W sieci</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Upewnij się, że drugie urządzenie ma otwartą aplikację Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Otwórz folder zapisu</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Przygotowywanie plików…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Losowa nazwa</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Gotowe do wysłania</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Odbiorca</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Odbieranie…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Odbieranie pliku</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Odbieranie plików</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Odbieranie jest wyłączone: port %1 jest zajęty.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Odbieranie jest wyłączone: ten system nie pozwala używać portu %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Odbieranie jest wyłączone: nie udało się otworzyć portu %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Inne urządzenia nie mogą nic tu wysłać, dopóki port nie zostanie zwolniony. Ponowna próba co 5 sekund.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Zmień nazwę urządzenia</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Ta sama sieć Wi-Fi / hotspot</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ZAPISANO</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Zaktualizowano lokalizację zapisu.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Skanowanie...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Wyszukiwanie urządzeń w pobliżu...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Szukaj według nazwy lub urządzenia…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Szukaj języka…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Zaznacz elementy</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Wybierz urządzenie w pobliżu, aby kontynuować</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Wyślij cały folder</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Nadawca anulował ten transfer.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Wysyłaj pliki, foldery i tekst na urządzenia w pobliżu.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Wysyłanie pliku…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Wysyłanie plików</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Wysyłanie do %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Wysyłanie na %1 urządzenie</numerusform>
            <numerusform>Wysyłanie na %1 urządzenia</numerusform>
            <numerusform>Wysyłanie na %1 urządzeń</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Wysyłaj lub odbieraj pliki w pobliżu, a pojawią się tutaj</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Wyślij tekst</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Wyślij do %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESJA</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Pokaż jeszcze %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>PRĘDKOŚĆ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Spowoduje to zatrzymanie transferu na obu urządzeniach.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Przesyłaj wszystko. Niczego nie podłączaj.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Dotknij urządzenia na liście poniżej, aby je wybrać.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Ten komputer</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>W TYM TYGODNIU</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>do końca</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>WSKAZÓWKA</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS aktywny ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>DZISIAJ</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Łączny rozmiar</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Anulowano transfer</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transfer zakończony!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transfer zakończony</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Transfer nie powiódł się. Spróbuj ponownie.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Transfer nieudany</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Transfer został przerwany. Odbiorca mógł utracić połączenie.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Przesyłaj pliki przez WiFi — bez zużycia danych</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Odebrano pliki!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Spróbuj innego wyszukiwania lub filtru.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Wpisz lub wklej</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Wpisz lub wklej tutaj tekst…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Oczekiwanie na %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Oczekiwanie na odpowiedź…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>chce wysłać Ci plik</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>chce wysłać Ci %1 plik</numerusform>
            <numerusform>chce wysłać Ci %1 pliki</numerusform>
            <numerusform>chce wysłać Ci %1 plików</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>CO WYSYŁASZ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Zapora systemu Windows może poprosić o dostęp do sieci, gdy włączone jest wykrywanie lokalne.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>WCZORAJ</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>TWOJA SIEĆ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Dodaj według adresu</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Dla sieci blokujących wykrywanie: wpisz adres IPv4 drugiego urządzenia oraz jego port, jeśli nie jest to 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Odpytywanie %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Wpisz adres IPv4, np. 192.168.1.20, opcjonalnie z :portem.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Brak odpowiedzi od %1. Czy Lumaro jest otwarty na tym urządzeniu i czy jego zapora zezwala na ten port?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Porównaj ten odcisk z odciskiem widocznym w Ustawieniach drugiego urządzenia. Dodaj je tylko, jeśli są zgodne.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nazwa (opcjonalnie)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Dodaj urządzenie</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Tożsamość tego urządzenia zmieniła się od Twojego ostatniego transferu</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 przedstawia teraz inny certyfikat. Wysyłaj tylko, jeśli się tego spodziewasz, np. po ponownej instalacji Lumaro na tym urządzeniu.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Zmieniona tożsamość</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Odcisk wcześniej</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Odcisk teraz</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Wyślij mimo to</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Znane urządzenia</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Urządzenia, z którymi ukończysz transfer, są tu zapamiętywane.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Zapomnij</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Dodane według adresu</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Odbierz plik</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPIUJ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Skopiowano kod!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ZABLOKOWANY</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ZASZYFROWANY</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Kod transferu</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Wygasa za</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Po pobraniu</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Plik zostanie usunięty</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>ZAPISZ W</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Czekam na Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Pobieranie zacznie się samo po połączeniu z Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Przestań czekać</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Pobierz teraz</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Czekaj na Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Pobieranie · Nie zamykaj aplikacji</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Plik zapisano na urządzeniu</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Zapisano ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ZAPLANOWANY</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Zaplanowany transfer</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Ten plik nie jest jeszcze dostępny.
Nadawca zaplanował go na określoną godzinę.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DOSTĘPNY ZA</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Odblokowanie %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Powiadom, gdy będzie gotowy</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Otrzymasz powiadomienie</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Dostępny teraz</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Wygasł</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Powiadomienie wyłączone — nie dostaniesz przypomnienia</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Nie zamykaj aplikacji — powiadomienie przyjdzie po odblokowaniu transferu</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Otrzymasz powiadomienie, gdy plik będzie dostępny</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transfer wygasł</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Link wygasł przed pobraniem. Poproś nadawcę o nowy transfer.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Plik spalony</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Ten plik miał zostać spalony po pobraniu. Został trwale usunięty.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Spalony</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transfer anulowany</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Nadawca anulował ten transfer. Poproś o ponowne wysłanie pliku.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Anulowany</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Żaden transfer nie pasuje do tego kodu. Sprawdź go z nadawcą.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Wymagane hasło</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Ten plik jest chroniony hasłem</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Wpisz hasło...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transfer gotowy</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Wysyłanie zakończone!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Udostępnij kod odbiorcy</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Kliknij, aby skopiować</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Spalenie</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Udostępnij kod</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Udostępnij link</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nowy transfer</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Nie udało się udostępnić linku. Spróbuj ponownie.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Skopiowano — wklej, aby udostępnić</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Zeskanuj, aby odebrać</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Skieruj aparat na kod QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Otwiera się na %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Pokój transferu</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Pokoje transferu</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Wkrótce — udostępniaj pliki wielu osobom we wspólnym pokoju.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Tylko odbiór</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Czekam, aż ktoś wyśle Ci pliki...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Widoczny</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Zatrzymaj nadawanie</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Odebrano %1 plik</numerusform>
            <numerusform>Odebrano %1 plik</numerusform>
            <numerusform>Odebrano %1 plik</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Odebrano %1 plik</numerusform>
            <numerusform>Odebrano %1 pliki</numerusform>
            <numerusform>Odebrano %1 plików</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 plik</numerusform>
            <numerusform>%1 plik</numerusform>
            <numerusform>%1 plik</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Podgląd %1 pliku</numerusform>
            <numerusform>Podgląd wszystkich %1 plików</numerusform>
            <numerusform>Podgląd wszystkich %1 plików</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Zapisywanie plików...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Anulowałeś ten transfer.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Transfer zatrzymał się, zanim dotarły wszystkie pliki.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Odebrane pliki</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Zapisano w</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Czas transferu</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transfer &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Zużyte dane</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Zero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archiwa</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nie znaleziono plików do wysłania.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Udostępnij przez link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Udostępniono z %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Pobierz wszystko</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Odcisk urządzenia</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Porównaj go z odciskiem wyświetlanym na urządzeniu udostępniającym.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Urządzenie udostępniające wyświetla PIN do tego linku.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Nieprawidłowy PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Zbyt wiele błędnych PIN-ów. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Zakończ udostępnianie</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Chroń PIN-em</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Pobrania</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Brak pobrań</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Otwórz ten link lub zeskanuj kod na urządzeniu w tej samej sieci.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Udostępnianie wymaga serwera odbioru, który nie działa.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Wszystkie pliki (zip)</translation>
    </message>
</context>
</TS>
