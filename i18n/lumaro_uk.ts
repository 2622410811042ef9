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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Не вдалося підключитися до пристрою. Переконайтеся, що на іншому пристрої відкрито Lumaro.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 пристрій поруч</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>Пристроїв поруч: %1</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>Отримано файлів від %2: %1</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ОТРИМАНІ ФАЙЛИ</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>Вибрано файлів: %1</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Надіслані файли</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>НАДІСЛАНІ ФАЙЛИ</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>Надіслано файлів на %2: %1</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>Файлів: %1</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>Видалено елементів: %1.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Пристроїв поки не знайдено</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Немає файлів</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Файли для надсилання не знайдено.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>У мережі</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Надсилання на пристрої (%1)</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>хоче надіслати вам файли (%1)</translation>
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
</context>
</TS>
