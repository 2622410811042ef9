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
    <message id="copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Не удалось подключиться к устройству. Убедитесь, что на другом устройстве открыт Lumaro.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Не удалось открыть файл.</translation>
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
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 устройство поблизости</numerusform>
            <numerusform>%1 устройство поблизости</numerusform>
            <numerusform>%1 устройство поблизости</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 устройство поблизости</numerusform>
            <numerusform>%1 устройства поблизости</numerusform>
            <numerusform>%1 устройств поблизости</numerusform>
        </translation>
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
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Файла больше нет.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Программы и скрипты отсюда не открываются. Используйте «Показать в папке».</translation>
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
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>Получен %1 файл от %2</numerusform>
            <numerusform>Получено %1 файла от %2</numerusform>
            <numerusform>Получено %1 файлов от %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ПОЛУЧЕННЫЕ ФАЙЛЫ</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>Выбран %1 файл</numerusform>
            <numerusform>Выбрано %1 файла</numerusform>
            <numerusform>Выбрано %1 файлов</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Отправленные файлы</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ОТПРАВЛЕННЫЕ ФАЙЛЫ</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>Отправлен %1 файл на %2</numerusform>
            <numerusform>Отправлено %1 файла на %2</numerusform>
            <numerusform>Отправлено %1 файлов на %2</numerusform>
        </translation>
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
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файла</numerusform>
            <numerusform>%1 файлов</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Удалён %1 элемент.</numerusform>
            <numerusform>Удалено %1 элемента.</numerusform>
            <numerusform>Удалено %1 элементов.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Устройства пока не найдены</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Нет файлов</translation>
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
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Приём выключен</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>Выбрано: %1</numerusform>
            <numerusform>Выбрано: %1</numerusform>
            <numerusform>Выбрано: %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Открыть</translation>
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
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Приём выключен: эта система не разрешает использовать порт %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Приём выключен: не удалось открыть порт %1.</translation>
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
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Отправка на %1 устройство</numerusform>
            <numerusform>Отправка на %1 устройства</numerusform>
            <numerusform>Отправка на %1 устройств</numerusform>
        </translation>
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
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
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
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>хочет отправить вам %1 файл</numerusform>
            <numerusform>хочет отправить вам %1 файла</numerusform>
            <numerusform>хочет отправить вам %1 файлов</numerusform>
        </translation>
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
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Добавить по адресу</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Для сетей, где поиск устройств заблокирован: введите IPv4-адрес другого устройства и его порт, если это не 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Запрос к %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Введите IPv4-адрес, например 192.168.1.20, при необходимости с :портом.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Нет ответа от %1. Открыт ли Lumaro на том устройстве и разрешает ли его брандмауэр этот порт?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Сравните этот отпечаток с тем, что показан в настройках другого устройства. Добавляйте, только если они совпадают.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Имя (необязательно)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Идентификатор этого устройства изменился с вашей последней передачи</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 теперь предъявляет другой сертификат. Отправляйте, только если вы этого ожидали, например после переустановки Lumaro на нём.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Идентификатор изменён</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Отпечаток раньше</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Отпечаток сейчас</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Всё равно отправить</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Известные устройства</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Здесь запоминаются устройства, с которыми вы завершили передачу.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Забыть</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Добавлено по адресу</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Получить файл</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>КОПИРОВАТЬ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Код скопирован!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ЗАБЛОКИРОВАНО</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ЗАШИФРОВАНО</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Код передачи</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Аноним</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Истекает через</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>После загрузки</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Файл будет удалён</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>СОХРАНИТЬ В</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Выбрать место сохранения</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Ожидание Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Загрузка начнётся автоматически после подключения к Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Не ждать</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Скачать сейчас</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Ждать Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Загрузка · Не закрывайте приложение</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Файл сохранён на устройстве</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Открыть файл</translation>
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
        <translation>Сохранено ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ЗАПЛАНИРОВАНО</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Запланированная передача</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Этот файл пока недоступен.
Отправитель запланировал его на определённое время.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>ДОСТУПНО ЧЕРЕЗ</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Откроется %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Уведомить, когда будет готово</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Вы получите уведомление</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Доступно сейчас</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Истёк</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Уведомление отключено — напоминания не будет</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Не закрывайте приложение — уведомление придёт, когда передача откроется</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Вы получите уведомление, когда файл станет доступен</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Срок передачи истёк</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Срок ссылки истёк до загрузки. Попросите отправителя создать новую передачу.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Файл сожжён</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Этот файл должен был сгореть после загрузки. Он удалён навсегда.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Сожжён</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Передача отменена</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Отправитель отменил эту передачу. Попросите отправить файл ещё раз.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Отменена</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Нет передачи с таким кодом. Уточните его у отправителя.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Нужен пароль</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Этот файл защищён паролем</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Введите пароль...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Открыть</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Передача готова</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Поделитесь кодом с получателем</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Нажмите, чтобы скопировать</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Сжечь</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Поделиться кодом</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Поделиться ссылкой</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Новая передача</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Не удалось поделиться ссылкой. Попробуйте ещё раз.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Скопировано — вставьте, чтобы поделиться</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Отсканируйте, чтобы получить</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Наведите камеру на QR-код</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Откроется на %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Комната передачи</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Комнаты передачи</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Скоро — делитесь файлами с несколькими людьми в общей комнате.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Только приём</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Ждём, когда кто-нибудь отправит вам файлы...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>В эфире</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Прекратить трансляцию</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Получен %1 файл</numerusform>
            <numerusform>Получен %1 файл</numerusform>
            <numerusform>Получен %1 файл</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Получен %1 файл</numerusform>
            <numerusform>Получено %1 файла</numerusform>
            <numerusform>Получено %1 файлов</numerusform>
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
            <numerusform>Просмотреть %1 файл</numerusform>
            <numerusform>Просмотреть все %1 файла</numerusform>
            <numerusform>Просмотреть все %1 файлов</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Сохранение файлов...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Вы отменили эту передачу.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Передача прервалась до получения всех файлов.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Получено файлов</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Сохранено в</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Время передачи</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Передача &lt; 1 с</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Использовано данных</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Файлы для отправки не найдены.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Поделиться по ссылке</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Отправлено с устройства %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Скачать всё</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Отпечаток устройства</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Сравните его с отпечатком на устройстве, которое делится файлами.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Устройство, которое делится, показывает PIN-код для этой ссылки.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Слишком много неверных PIN-кодов. Повторите через %1 с.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Прекратить доступ</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Защитить PIN-кодом</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Загрузок пока нет</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Откройте эту ссылку или отсканируйте код на устройстве в той же сети.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Для общего доступа нужен сервер приёма, но он не запущен.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Все файлы (zip)</translation>
    </message>
</context>
</TS>
