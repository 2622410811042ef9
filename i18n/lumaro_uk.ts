<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Щоб продовжити, прийміть запит на іншому пристрої.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Додати текст</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Дозвольте доступ до локальної мережі, коли з’явиться запит</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Сер. швидкість</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>На головну</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Обидва пристрої мають бути в одній мережі WiFi. Інтернет не потрібен — передавання відбувається лише локально.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Обидва пристрої мають бути в одній мережі Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Скасувати все</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Скасувати всі передавання</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Усі поточні передавання буде зупинено, а отримувачів — сповіщено.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Скасувати всі передавання?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Отримувач скасував передавання.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Скасувати запит</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Скасувати передавання</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Скасувати передавання?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Виберіть файл, папку або текст, щоб підготувати передавання.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Виберіть файли або текст, щоб почати</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Очистити все</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Усі локальні записи про передавання буде видалено назавжди.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Очистити історію?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Очистити історію передавань</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Час очікування підключення минув. Переконайтеся, що обидва пристрої в одній мережі WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Не вдалося підключитися до пристрою. Переконайтеся, що на іншому пристрої відкрито Lumaro.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Не вдалося відкрити файл.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Не вдалося відкрити папку.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Не вдалося відкрити посилання.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Папка збереження за замовчуванням</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Видалити (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Виявлення пристроїв буде підключено на наступному етапі.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Назву пристрою збережено.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 пристрій поруч</numerusform>
            <numerusform>%1 пристрій поруч</numerusform>
            <numerusform>%1 пристрій поруч</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 пристрій поруч</numerusform>
            <numerusform>%1 пристрої поруч</numerusform>
            <numerusform>%1 пристроїв поруч</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Документи й файли</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Раніше</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Переконайтеся, що всі пристрої в одній мережі WiFi
і на них відкрито Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ЗАЛИШИЛОСЬ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Файл %1 з %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Файлу більше немає.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Програми й скрипти звідси не відкриваються. Скористайтеся «Показати в теці».</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Файл %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Файли та сховище</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>Отримано %1 файл від %2</numerusform>
            <numerusform>Отримано %1 файли від %2</numerusform>
            <numerusform>Отримано %1 файлів від %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ОТРИМАНІ ФАЙЛИ</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>Вибрано %1 файл</numerusform>
            <numerusform>Вибрано %1 файли</numerusform>
            <numerusform>Вибрано %1 файлів</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Надіслані файли</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>НАДІСЛАНІ ФАЙЛИ</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>Надіслано %1 файл на %2</numerusform>
            <numerusform>Надіслано %1 файли на %2</numerusform>
            <numerusform>Надіслано %1 файлів на %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Відбиток скопійовано</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Брандмауер</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Від %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Приховати історію передавань</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Історію очищено</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Вхідне передавання</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Елемент видалено.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Продовжити</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Локально</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Сертифікат цього пристрою</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Локальний режим</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Локальне передавання</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Лише локальне передавання</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Переконайтеся, що на інших пристроях відкрито Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Керуйте налаштуваннями пристрою, сховища та мережі.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ПРИСТРОЇ ПОРУЧ</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Шифрування локального передавання</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Мережа та безпека</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Мережа недоступна. Перевірте підключення до WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файли</numerusform>
            <numerusform>%1 файлів</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Видалено %1 елемент.</numerusform>
            <numerusform>Видалено %1 елементи.</numerusform>
            <numerusform>Видалено %1 елементів.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Пристроїв поки не знайдено</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Немає файлів</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Передавань не знайдено</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Передавань поки немає</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Прийом вимкнено</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>Вибрано: %1</numerusform>
            <numerusform>Вибрано: %1</numerusform>
            <numerusform>Вибрано: %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Переконайтеся, що на іншому пристрої відкрито Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Відкрити папку збереження</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Підготовка файлів…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Випадкова назва</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Готово до надсилання</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Отримувач</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Отримання…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Отримання файлу</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Отримання файлів</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Отримання вимкнено: порт %1 зайнятий.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Прийом вимкнено: ця система не дозволяє використовувати порт %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Прийом вимкнено: не вдалося відкрити порт %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Інші пристрої не зможуть надсилати сюди, доки порт не звільниться. Повторна спроба кожні 5 секунд.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Примітки до випуску</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Перейменувати пристрій</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Повідомити про помилку</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Шукати знову</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Та сама мережа Wi-Fi / точка доступу</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ЗБЕРЕЖЕНО</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Папку збереження оновлено.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Пошук...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Пошук пристроїв поруч...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Пошук за назвою або пристроєм…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Пошук мови…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Вибрати елементи</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Вибір мови</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Щоб продовжити, виберіть пристрій поруч</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Надіслати всю папку</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Відправник скасував це передавання.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Відправник</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Надсилайте файли, папки й текст на пристрої поруч.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Надсилання файлу</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Надсилання файлу…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Надсилання файлів</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Надсилання на %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Надсилання на %1 пристрій</numerusform>
            <numerusform>Надсилання на %1 пристрої</numerusform>
            <numerusform>Надсилання на %1 пристроїв</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Надсилайте й отримуйте файли поруч — вони з’являться тут</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Надіслати текст</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Надіслати на %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Надіслано</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>СЕАНС</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Згорнути</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Показати ще %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Звукові ефекти</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>ШВИДКІСТЬ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Зупинити</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Передавання буде зупинено на обох пристроях.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Передавайте будь-що. Без зайвих підключень.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Торкніться пристрою в списку нижче, щоб вибрати його.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Умови використання</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Текстове повідомлення</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Цей комп’ютер</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>ЦЬОГО ТИЖНЯ</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>залишилось</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>ПОРАДА</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS активний ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>СЬОГОДНІ</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Загальний розмір</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Передавання скасовано</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Передавання завершено!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Передавання завершено</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Не вдалося виконати передавання. Спробуйте ще раз.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Помилка передавання</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Передавання перервано. Можливо, отримувач втратив з’єднання.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Передавання файлів через WiFi — без витрат трафіку</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Файли отримано!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Спробуйте інший запит або фільтр.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Введіть або вставте</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Введіть або вставте текст сюди…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Очікування відповіді від %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Очікування відповіді…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>хоче надіслати вам файл</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>хоче надіслати вам %1 файл</numerusform>
            <numerusform>хоче надіслати вам %1 файли</numerusform>
            <numerusform>хоче надіслати вам %1 файлів</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>ЩО ВИ НАДСИЛАЄТЕ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Брандмауер Windows може запитати доступ до мережі, якщо ввімкнено локальне виявлення.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>ВЧОРА</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>ВАША МЕРЕЖА</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Додати за адресою</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Для мереж, що блокують виявлення: введіть IPv4-адресу іншого пристрою та його порт, якщо це не 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Запит до %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Введіть IPv4-адресу, наприклад 192.168.1.20, за потреби з :портом.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Немає відповіді від %1. Чи відкрито Lumaro на тому пристрої і чи дозволяє його брандмауер цей порт?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Порівняйте цей відбиток із тим, що показано в налаштуваннях іншого пристрою. Додавайте, лише якщо вони збігаються.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Назва (необов&apos;язково)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Додати пристрій</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Перевірити</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Ідентичність цього пристрою змінилася після вашої останньої передачі</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 тепер показує інший сертифікат. Надсилайте, лише якщо ви цього очікували, наприклад після перевстановлення Lumaro на ньому.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Ідентичність змінено</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Відбиток раніше</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Відбиток зараз</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Однаково надіслати</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Відомі пристрої</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Тут запам&apos;ятовуються пристрої, з якими ви завершили передачу.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Додано за адресою</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Отримати файл</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>КОПІЮВАТИ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Код скопійовано!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ЗАБЛОКОВАНО</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ЗАШИФРОВАНО</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Код передачі</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Анонім</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Спливає через</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Після завантаження</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Файл буде видалено</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>ЗБЕРЕГТИ В</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Вибрати місце збереження</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Очікування Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Завантаження почнеться автоматично після підключення до Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Не чекати</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Завантажити зараз</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Чекати на Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Завантаження · Не закривайте застосунок</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Завантаження завершено</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Файл збережено на пристрої</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Збережено ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ЗАПЛАНОВАНО</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Запланована передача</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Цей файл ще недоступний.
Відправник запланував його на певний час.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>ДОСТУПНО ЧЕРЕЗ</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Відкриється %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Сповістити, коли буде готово</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Ви отримаєте сповіщення</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Доступно зараз</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Минув</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Сповіщення вимкнено — нагадування не буде</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Не закривайте застосунок — сповіщення надійде, коли передача відкриється</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Ви отримаєте сповіщення, коли файл стане доступним</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Термін передачі минув</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Термін посилання минув до завантаження. Попросіть відправника створити нову передачу.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Файл спалено</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Цей файл мав згоріти після завантаження. Його видалено назавжди.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Спалено</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Передачу скасовано</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Відправник скасував цю передачу. Попросіть надіслати файл ще раз.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Не знайдено</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Немає передачі з таким кодом. Уточніть його у відправника.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Спробувати ще</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Потрібен пароль</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Цей файл захищено паролем</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Введіть пароль...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Відкрити</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Передача готова</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Вивантаження завершено!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Поділіться кодом з отримувачем</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Натисніть, щоб скопіювати</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Спалити</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Поділитися кодом</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Поділитися посиланням</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Нова передача</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Не вдалося поділитися посиланням. Спробуйте ще раз.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Скопійовано — вставте, щоб поділитися</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Скануйте, щоб отримати</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Наведіть камеру на QR-код</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Відкриється на %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Кімната передачі</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Кімнати передачі</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Незабаром — діліться файлами з кількома людьми у спільній кімнаті.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Лише отримання</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Чекаємо, поки хтось надішле вам файли...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>В ефірі</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Припинити трансляцію</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Отримано %1 файл</numerusform>
            <numerusform>Отримано %1 файл</numerusform>
            <numerusform>Отримано %1 файл</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Отримано %1 файл</numerusform>
            <numerusform>Отримано %1 файли</numerusform>
            <numerusform>Отримано %1 файлів</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файл</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Переглянути %1 файл</numerusform>
            <numerusform>Переглянути всі %1 файли</numerusform>
            <numerusform>Переглянути всі %1 файлів</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Збереження файлів...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Збереження...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Ви скасували цю передачу.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Передача зупинилася до отримання всіх файлів.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Отримано файлів</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Збережено в</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Час передачі</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Передача &lt; 1 с</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Використано даних</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Нуль</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Архіви</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Файли для надсилання не знайдено.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Поділитися за посиланням</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Надіслано з пристрою %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Завантажити все</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Відбиток пристрою</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Порівняйте його з відбитком на пристрої, який ділиться.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Введіть PIN-код</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Пристрій, який ділиться, показує PIN-код для цього посилання.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Неправильний PIN-код.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Забагато неправильних PIN-кодів. Спробуйте ще раз через %1 с.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Припинити доступ</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Захистити PIN-кодом</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Завантажень ще немає</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Відкрийте це посилання або відскануйте код на пристрої в тій самій мережі.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Для спільного доступу потрібен сервер отримання, але він не працює.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Усі файли (zip)</translation>
    </message>
</context>
</TS>
