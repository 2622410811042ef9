<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Devam etmek için diğer cihazda isteği kabul edin.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Metin ekle</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>İstendiğinde yerel ağ erişimine izin verin</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Uygulama bilgisi</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Ort. hız</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>İki cihaz da aynı WiFi ağında olmalıdır. İnternet gerekmez — aktarımlar yerel ağda kalır.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>İki cihaz da aynı Wi-Fi ağında olmalı</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Tümünü iptal et</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Tüm aktarımları iptal et</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Devam eden tüm aktarımlar durdurulur ve alıcılara bildirilir.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Tüm aktarımlar iptal edilsin mi?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Aktarım alıcı tarafından iptal edildi.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>İsteği iptal et</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Aktarımı iptal et</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Aktarım iptal edilsin mi?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Aktarım hazırlamak için bir dosya, klasör veya metin seçin.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Başlamak için dosya veya metin seçin</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Bu işlem tüm yerel aktarım kayıtlarını kalıcı olarak siler.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Geçmiş temizlensin mi?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Aktarım geçmişini temizle</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Bağlantı zaman aşımına uğradı. İki cihazın da aynı WiFi ağında olduğundan emin olun.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Cihaza bağlanılamadı. Diğer cihazda Lumaro'nun açık olduğundan emin olun.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Klasör açılamadı.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Bağlantı açılamadı.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Varsayılan kaydetme konumu</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Sil (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Cihaz keşfi bir sonraki adımda bağlanacak.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Cihaz adı kaydedildi.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>Yakında %1 cihaz</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>Yakında %1 cihaz</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Belgeler ve dosyalar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Daha önce</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Tüm cihazların aynı WiFi ağında olduğundan
ve Lumaro'nun açık olduğundan emin olun</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>KALAN SÜRE</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Dosya %1 / %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Dosya artık yok.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programlar ve betikler buradan açılmaz. Klasörde göster'i kullanın.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Dosya %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Dosyalar ve depolama</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%2 cihazından %1 dosya alındı</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ALINAN DOSYALAR</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 dosya seçildi</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Gönderilen dosyalar</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>GÖNDERİLEN DOSYALAR</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%2 cihazına %1 dosya gönderildi</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Parmak izi kopyalandı</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Güvenlik duvarı</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Gönderen: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Geri dön</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Aktarım geçmişini gizle</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Geçmiş temizlendi</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Gelen aktarım</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Öğe silindi.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Devam et</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Yerel cihaz sertifikası</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Yerel mod</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Yerel aktarım</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Yalnızca yerel aktarım</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Diğer cihazlarda Lumaro'nun açık olduğundan emin olun</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Cihaz, depolama ve ağ tercihlerinizi yönetin.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>YAKINDAKİ CİHAZLAR</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Yakın aktarım şifrelemesi</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Ağ ve güvenlik</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Ağa ulaşılamıyor. WiFi bağlantınızı kontrol edin.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 dosya</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 öğe silindi.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Henüz cihaz bulunamadı</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Dosya yok</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Sonuç yok</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Aktarım bulunamadı</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Henüz aktarım yok</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Alım kapalı</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 seçildi</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Diğer cihazda Lumaro'nun açık olduğundan emin olun</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Kaydetme klasörünü aç</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Dosyalar hazırlanıyor…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Rastgele ad</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Göndermeye hazır</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Alındı</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Alıcı</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Alınıyor…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Dosya alınıyor</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Dosyalar alınıyor</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Alma kapalı: %1 numaralı bağlantı noktası kullanımda.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Alım kapalı: bu sistem %1 numaralı bağlantı noktasının kullanılmasına izin vermiyor.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Alım kapalı: %1 numaralı bağlantı noktası açılamadı.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Bağlantı noktası boşalana kadar diğer cihazlar bu cihaza gönderemez. Her 5 saniyede bir yeniden deneniyor.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Cihazı yeniden adlandır</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Hata bildir</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Yeniden tara</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Aynı Wi-Fi / erişim noktası</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>KAYDEDİLDİ</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Kaydetme konumu güncellendi.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Taranıyor...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Yakındaki cihazlar taranıyor...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Ada veya cihaza göre ara…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Dil ara…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Öğeleri seç</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Dil seçin</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Devam etmek için yakındaki bir cihazı seçin</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Klasörün tamamını gönder</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Gönderen bu aktarımı iptal etti.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Gönderen</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Yakındaki cihazlara dosya, klasör ve metin gönderin.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Dosya gönderiliyor</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Dosya gönderiliyor…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Dosyalar gönderiliyor</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>%1 cihazına gönderiliyor...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>%1 cihaza gönderiliyor</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Yakındaki cihazlarla dosya alıp gönderdiğinizde burada görünür</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Metin gönder</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>%1 cihazına gönder</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Gönderildi</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>OTURUM</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Daha az göster</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>%1 tane daha göster</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Ses efektleri</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>HIZ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Durdur</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Bu işlem aktarımı her iki cihazda da durdurur.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Her şeyi aktarın. Hiçbir bağlantı gerekmez.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Seçmek için aşağıdaki listeden bir cihaza dokunun.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Hizmet koşulları</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Metin mesajı</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>BU HAFTA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>kaldı</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>İPUCU</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS etkin ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>BUGÜN</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Toplam boyut</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Aktarım iptal edildi</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Aktarım tamamlandı!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Aktarım tamamlandı</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Aktarım başarısız oldu. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Aktarım başarısız</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Aktarım kesintiye uğradı. Alıcının bağlantısı kopmuş olabilir.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Dosyaları WiFi üzerinden aktarın — sıfır veri kullanımı</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Aktarım alındı!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Farklı bir arama veya filtre deneyin.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Yazın veya yapıştırın</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Metninizi buraya yazın veya yapıştırın…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>%1 bekleniyor</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Yanıt bekleniyor…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>size bir dosya göndermek istiyor</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>size %1 dosya göndermek istiyor</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>NE GÖNDERİYORSUNUZ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Yerel keşif etkinleştirildiğinde Windows Güvenlik Duvarı ağ erişimi isteyebilir.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>DÜN</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>AĞINIZ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Adresle ekle</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Keşfi engelleyen ağlar için: diğer cihazın IPv4 adresini ve 53318 değilse bağlantı noktasını girin.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 sorgulanıyor…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>192.168.1.20 gibi bir IPv4 adresi girin; isterseniz ardından :bağlantı noktası ekleyin.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1 yanıt vermiyor. Lumaro o cihazda açık mı ve güvenlik duvarı bağlantı noktasına izin veriyor mu?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Bu parmak izini diğer cihazın Ayarlar&apos;ında gösterilenle karşılaştırın. Yalnızca eşleşirlerse ekleyin.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Ad (isteğe bağlı)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Bu cihazın kimliği son aktarımınızdan beri değişti</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 artık farklı bir sertifika sunuyor. Yalnızca bunu bekliyorsanız gönderin, örneğin Lumaro yeniden yüklendikten sonra.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Kimlik değişti</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Önceki parmak izi</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Şimdiki parmak izi</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Yine de gönder</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Bilinen cihazlar</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Aktarımı tamamladığınız cihazlar burada hatırlanır.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Unut</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Adresle eklendi</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Dosya al</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>KOPYALA</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Kod kopyalandı!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>KİLİTLİ</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ŞİFRELİ</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Aktarım kodu</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Sona erme</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>İndirmeden sonra</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Dosya silinecek</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>KAYDETME YERİ</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Kayıt yerini seç</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Wi-Fi bekleniyor…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Wi-Fi bağlanınca indirme kendiliğinden başlar</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Beklemeyi iptal et</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Şimdi indir</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Wi-Fi'yi bekle</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>İndiriliyor · Lütfen uygulamayı açık tutun</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Dosya cihazınıza kaydedildi</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Kaydedildi ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ZAMANLANDI</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Zamanlanmış aktarım</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Bu dosya henüz kullanılamıyor.
Gönderen onu belirli bir saate zamanladı.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>KALAN SÜRE</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Kilit açılışı %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Hazır olunca bildir</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Bildirim alacaksınız</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Şimdi kullanılabilir</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Süresi doldu</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Bildirim kapatıldı — hatırlatılmayacaksınız</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Uygulamayı açık tutun — bildirim aktarımın kilidi açılınca gelir</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Dosya kullanılabilir olunca bildirim alacaksınız</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Aktarımın süresi doldu</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Bu bağlantının süresi indirilmeden doldu. Gönderenden yeni bir aktarım oluşturmasını isteyin.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Dosya yakıldı</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Bu dosya indirildikten sonra yakılacak şekilde ayarlanmıştı. Kalıcı olarak silindi.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Yakıldı</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Aktarım iptal edildi</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Gönderen bu aktarımı iptal etti. Dosyayı yeniden göndermesini isteyin.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Bu kodla eşleşen aktarım yok. Gönderenle kontrol edin.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Parola gerekli</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Bu dosya parola korumalı</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Parolayı girin...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Aktarım hazır</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Yükleme tamamlandı!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Kodunuzu alıcıyla paylaşın</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Kopyalamak için tıklayın</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Yakma</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Kodu paylaş</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Bağlantıyı paylaş</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Yeni aktarım</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Bağlantı paylaşılamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Kopyalandı — paylaşmak için yapıştırın</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Almak için tarayın</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Kamerayı QR koduna tutun</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>%1 adresinde açılır</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Aktarım odası</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Aktarım odaları</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Çok yakında — dosyaları ortak bir odada birden çok kişiyle paylaşın.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Yalnızca al</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Birinin size dosya göndermesi bekleniyor...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Görünür</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Yayını durdur</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 dosya alındı</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 dosya alındı</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 dosya</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1 dosyanın tümünü önizle</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Ben</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Dosyalar kaydediliyor...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Bu aktarımı iptal ettiniz.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Aktarım tüm dosyalar gelmeden durdu.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Alınan dosyalar</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Kaydedildiği yer</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Aktarım süresi</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>&lt; 1 sn aktarım</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Kullanılan veri</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arşivler</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Gönderilecek dosya bulunamadı.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Bağlantıyla paylaş</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>%1 cihazından paylaşıldı</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Tümünü indir</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Cihaz parmak izi</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Paylaşan cihazda gösterilen parmak iziyle karşılaştırın.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN'i girin</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Paylaşan cihaz bu bağlantının PIN'ini gösterir.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Yanlış PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Çok fazla yanlış PIN. %1 sn sonra yeniden deneyin.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>PIN ile koru</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Henüz indirme yok</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Bu bağlantıyı açın veya kodu aynı ağdaki bir cihazda tarayın.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Paylaşım için alma sunucusu gerekir, ancak çalışmıyor.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Tüm dosyalar (zip)</translation>
    </message>
</context>
</TS>
