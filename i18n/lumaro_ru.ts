<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Чтобы продолжить, примите запрос на другом устройстве.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Разрешите доступ к локальной сети, когда появится запрос</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>О приложении</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Ср. скорость</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>На главную</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Оба устройства должны быть в одной сети WiFi. Интернет не нужен — передача идёт только по локальной сети.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Оба устройства должны быть в одной сети Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Отменить все</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Отменить все передачи</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Все текущие передачи будут остановлены, а получатели — уведомлены.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Отменить все передачи?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Получатель отменил передачу.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Отменить запрос</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Отменить передачу</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Отменить передачу?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Выберите файл, папку или текст, чтобы подготовить передачу.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Выберите файлы или текст, чтобы начать</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Все локальные записи о передачах будут удалены без возможности восстановления.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Очистить историю?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Очистить историю передач</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Время ожидания подключения истекло. Убедитесь, что оба устройства в одной сети WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Не удалось подключиться к устройству. Убедитесь, что на другом устройстве открыт Lumaro.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Не удалось открыть папку.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Не удалось открыть ссылку.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Папка сохранения по умолчанию</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Удалить (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Обнаружение устройств будет подключено на следующем этапе.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Имя устройства сохранено.</translation>
    </message>
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 устройство поблизости</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>Устройств поблизости: %1</translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Документы и файлы</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Ранее</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Убедитесь, что все устройства в одной сети WiFi
и на них открыт Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ОСТАЛОСЬ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Файл %1 из %2</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Файл %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Файлы и хранилище</translation>
    </message>
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>Получено файлов от %2: %1</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ПОЛУЧЕННЫЕ ФАЙЛЫ</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>Выбрано файлов: %1</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Отправленные файлы</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ОТПРАВЛЕННЫЕ ФАЙЛЫ</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>Отправлено файлов на %2: %1</translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Отпечаток скопирован</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Брандмауэр</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>От %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Скрыть историю передач</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>История очищена</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Входящая передача</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Элемент удалён.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Продолжить</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Локально</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Сертификат этого устройства</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Локальный режим</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Локальная передача</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Только локальная передача</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Убедитесь, что на других устройствах открыт Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Управляйте настройками устройства, хранилища и сети.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>УСТРОЙСТВА ПОБЛИЗОСТИ</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Шифрование локальной передачи</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Сеть и безопасность</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Сеть недоступна. Проверьте подключение к WiFi.</translation>
    </message>
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>Файлов: %1</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>Удалено элементов: %1.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Устройства пока не найдены</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Файлы для отправки не найдены.</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Передачи не найдены</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Передач пока нет</translation>
    </message>
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Убедитесь, что на другом устройстве открыт Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Открыть папку сохранения</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Подготовка файлов…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Случайное имя</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Готово к отправке</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Получатель</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Получение…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Получение файла</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Получение файлов</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Приём выключен: порт %1 занят.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Другие устройства не смогут отправлять сюда, пока порт не освободится. Повторная попытка каждые 5 секунд.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Переименовать устройство</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Обновить</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Одна сеть Wi-Fi / точка доступа</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>СОХРАНЕНО</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Папка сохранения обновлена.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Поиск...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Поиск устройств поблизости...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Поиск по имени или устройству…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Поиск языка…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Выбрать элементы</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Выбор языка</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Чтобы продолжить, выберите устройство поблизости</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Отправить папку целиком</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Отправитель отменил эту передачу.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Отправляйте файлы, папки и текст на устройства поблизости.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Отправка файла</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Отправка файла…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Отправка файлов</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Отправка на %1...</translation>
    </message>
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Отправка на устройства (%1)</translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Отправляйте и получайте файлы поблизости — они появятся здесь</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Отправить текст</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Отправить на %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>СЕАНС</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Показать ещё %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>СКОРОСТЬ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Остановить</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Передача будет остановлена на обоих устройствах.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Передавайте что угодно. Без лишних подключений.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Нажмите на устройство в списке ниже, чтобы выбрать его.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Текстовое сообщение</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Этот компьютер</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>НА ЭТОЙ НЕДЕЛЕ</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>осталось</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>СОВЕТ</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS активен ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>СЕГОДНЯ</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Общий размер</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Передача отменена</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Передача завершена!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Передача завершена</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Не удалось выполнить передачу. Повторите попытку.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Ошибка передачи</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Передача прервана. Возможно, получатель потерял соединение.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Передача файлов по WiFi — без расхода трафика</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Файлы получены!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Попробуйте изменить запрос или фильтр.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Введите или вставьте</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Введите или вставьте текст сюда…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Ожидание ответа от %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Ожидание ответа…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>хочет отправить вам файл</translation>
    </message>
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>хочет отправить вам файлы (%1)</translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>ЧТО ВЫ ОТПРАВЛЯЕТЕ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Брандмауэр Windows может запросить доступ к сети, если включено локальное обнаружение.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>ВЧЕРА</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>ВАША СЕТЬ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
