<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Terima permintaan pada peranti yang satu lagi untuk meneruskan.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Tambah Teks</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Benarkan akses rangkaian setempat apabila diminta</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Maklumat Apl</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Kelajuan Purata</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Kembali ke Laman Utama</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Kedua-dua peranti mesti berada pada rangkaian WiFi yang sama. Internet tidak diperlukan — pemindahan kekal setempat.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Kedua-dua peranti mesti pada Wi-Fi yang sama</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Batalkan Semua</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Batalkan Semua Pemindahan</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Tindakan ini akan menghentikan semua pemindahan yang sedang berjalan dan memaklumkan penerima.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Batalkan Semua Pemindahan?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Pemindahan telah dibatalkan oleh penerima.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Batalkan permintaan</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Batalkan Pemindahan</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Batalkan Pemindahan?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Pilih fail, folder atau teks untuk menyediakan pemindahan.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Pilih fail atau teks untuk bermula</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Kosongkan semua</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tindakan ini memadamkan semua rekod pemindahan setempat secara kekal.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Kosongkan Sejarah?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Kosongkan Sejarah Pemindahan</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Selesai</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Sambungan</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Sambungan tamat masa. Pastikan kedua-dua peranti berada pada WiFi yang sama.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Teruskan</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Tidak dapat menyambung ke peranti. Pastikan Lumaro dibuka pada peranti yang satu lagi.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Fail tidak dapat dibuka.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Tidak dapat membuka folder.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Tidak dapat membuka pautan.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Data</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Lokasi Simpanan Lalai</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Padam (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Peranti</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Penemuan peranti akan disambungkan pada langkah seterusnya.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nama Peranti</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nama peranti disimpan.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 peranti berdekatan</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 peranti berdekatan</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumen &amp; fail</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Tempoh</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Terdahulu</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Pastikan semua peranti berada pada rangkaian WiFi yang sama
dengan Lumaro dibuka</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>BAKI MASA</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Fail %1 daripada %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Fail itu sudah tiada.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Program dan skrip tidak dibuka dari sini. Gunakan Tunjukkan dalam folder.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Fail %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Fail &amp; Storan</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 fail diterima daripada %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>FAIL DITERIMA</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 fail dipilih</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Fail Dihantar</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>FAIL DIHANTAR</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 fail dihantar kepada %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Cap jari disalin</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Tembok Api</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Folder</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Daripada %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Sembunyikan Sejarah Pemindahan</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Sejarah</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Sejarah dikosongkan</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Pemindahan Masuk</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Item dipadamkan.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Teruskan Pemindahan</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Setempat</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Sijil Peranti Setempat</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Mod Setempat</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Pemindahan Setempat</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Pemindahan setempat sahaja</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Pastikan peranti lain telah membuka Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Urus pilihan peranti, storan dan rangkaian anda.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimumkan</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>PERANTI BERDEKATAN</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Penyulitan Pemindahan Berdekatan</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Rangkaian &amp; Keselamatan</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Rangkaian tidak dapat dicapai. Semak sambungan WiFi anda.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fail</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 item dipadamkan.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Belum ada peranti ditemui</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Tiada fail</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Tiada hasil</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Tiada pemindahan ditemui</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Belum ada pemindahan</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Tidak menerima</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 dipilih</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Dalam talian</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Pastikan Lumaro dibuka pada peranti yang satu lagi</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Buka folder simpanan</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Menyediakan fail…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nama rawak</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Sedia untuk dihantar</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Penerima</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Menerima…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Menerima fail</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Menerima beberapa fail</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Penerimaan dimatikan: port %1 sedang digunakan.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Penerimaan dimatikan: sistem ini tidak membenarkan penggunaan port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Penerimaan dimatikan: port %1 tidak dapat dibuka.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Peranti lain tidak boleh menghantar ke peranti ini sehingga port itu bebas. Mencuba semula setiap 5 saat.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Nota Keluaran</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Namakan Semula Peranti</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Laporkan Pepijat</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Imbas Semula</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Wi-Fi / Tempat Liputan yang Sama</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>DISIMPAN</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Lokasi simpanan dikemas kini.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Mengimbas...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Mengimbas peranti berdekatan...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Cari mengikut nama atau peranti…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Cari bahasa…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Pilih item</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Pilih Bahasa</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Pilih peranti berdekatan untuk meneruskan</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Hantar seluruh folder</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Pengirim telah membatalkan pemindahan ini.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Pengirim</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Hantar fail, folder dan teks ke peranti berdekatan.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Menghantar fail</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Menghantar fail…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Menghantar beberapa fail</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Menghantar kepada %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Menghantar kepada %1 peranti</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Hantar atau terima fail berdekatan dan ia akan dipaparkan di sini</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Hantar Teks</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Hantar kepada %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Dihantar</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESI</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Tunjukkan dalam folder</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Tunjukkan kurang</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Tunjukkan %1 lagi</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Kesan Bunyi</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>KELAJUAN</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Hentikan</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Tindakan ini akan menghentikan pemindahan pada kedua-dua peranti.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Pindahkan apa sahaja. Tanpa sambungan.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Ketik peranti dalam senarai di bawah untuk memilihnya.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Terma Perkhidmatan</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Mesej teks</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>PC Ini</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>MINGGU INI</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>lagi</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>PETUA</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS Aktif ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>HARI INI</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Saiz Keseluruhan</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Pemindahan Dibatalkan</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Pemindahan Selesai!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Pemindahan Selesai</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Pemindahan gagal. Sila cuba lagi.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Pemindahan Gagal</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Pemindahan terganggu. Penerima mungkin telah terputus sambungan.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Pindahkan fail melalui WiFi — tanpa menggunakan data</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Pemindahan Diterima!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Cuba carian atau penapis lain.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Taip atau tampal</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Taip atau tampal teks anda di sini…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Buat asal</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Menunggu %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Menunggu maklum balas…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>ingin menghantar fail kepada anda</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>ingin menghantar %1 fail kepada anda</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>APA YANG ANDA HANTAR?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Tembok Api Windows mungkin meminta akses rangkaian apabila penemuan setempat didayakan.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>SEMALAM</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>RANGKAIAN ANDA</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Ketepikan</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Tambah melalui alamat</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Untuk rangkaian yang menyekat penemuan: masukkan alamat IPv4 peranti lain, dan port-nya jika bukan 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Bertanya kepada %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Masukkan alamat IPv4 seperti 192.168.1.20, boleh diikuti :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Tiada jawapan daripada %1. Adakah Lumaro dibuka pada peranti itu, dan adakah tembok apinya membenarkan port tersebut?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Bandingkan cap jari ini dengan yang dipaparkan dalam Tetapan peranti lain. Tambah hanya jika sepadan.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nama (pilihan)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Tambah peranti</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Semak</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Identiti peranti ini telah berubah sejak pemindahan terakhir anda</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 kini menunjukkan sijil yang berbeza. Hantar hanya jika anda menjangkakannya, contohnya selepas Lumaro dipasang semula padanya.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identiti berubah</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Cap jari sebelum</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Cap jari sekarang</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Hantar juga</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Peranti dikenali</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Peranti yang anda selesaikan pemindahan dengannya diingati di sini.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Lupakan</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Alih keluar</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Ditambah melalui alamat</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Terima fail</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>SALIN</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Kod disalin!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>DIKUNCI</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>DISULITKAN</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Kod pemindahan</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Tanpa nama</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Tamat dalam</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Selepas muat turun</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Fail akan dipadam</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SIMPAN KE</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Tukar</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Pilih lokasi simpan</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Menunggu Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Muat turun bermula sendiri apabila Wi-Fi bersambung</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Batal menunggu</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Muat turun sekarang</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Tunggu Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Memuat turun · Sila biarkan aplikasi terbuka</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Kelajuan</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Muat turun selesai</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Fail disimpan pada peranti anda</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Buka fail</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Disimpan ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>DIJADUALKAN</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Pemindahan berjadual</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Fail ini belum tersedia.
Pengirim menjadualkannya pada masa tertentu.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>TERSEDIA DALAM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Dibuka %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Maklumkan apabila sedia</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Anda akan dimaklumkan</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Tersedia sekarang</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Tamat tempoh</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Pemberitahuan dimatikan — anda tidak akan diingatkan</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Biarkan aplikasi terbuka — pemberitahuan muncul apabila pemindahan dibuka</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Anda akan dimaklumkan apabila fail tersedia</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Pemindahan tamat tempoh</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Pautan ini tamat tempoh sebelum dimuat turun. Minta pengirim membuat pemindahan baharu.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Fail dibakar</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Fail ini ditetapkan untuk dibakar selepas dimuat turun. Ia telah dipadam secara kekal.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Dibakar</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Pemindahan dibatalkan</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Pengirim membatalkan pemindahan ini. Minta mereka menghantar fail semula.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Tidak ditemui</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Tiada pemindahan sepadan dengan kod ini. Semak semula dengan pengirim.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Tidak ditemui</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Cuba lagi</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Kata laluan diperlukan</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Fail ini dilindungi kata laluan</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Masukkan kata laluan...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Buka kunci</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Pemindahan sedia</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Muat naik selesai!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Kongsi kod anda dengan penerima</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Klik untuk menyalin</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Bakar</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Kongsi kod</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Kongsi pautan</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Pemindahan baharu</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Gagal berkongsi pautan. Sila cuba lagi.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Disalin — tampal untuk berkongsi</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Imbas untuk menerima</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Halakan kamera ke kod QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Dibuka di %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Bilik pemindahan</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Bilik-bilik pemindahan</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Akan datang — kongsi fail dengan ramai orang dalam bilik bersama.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Terima sahaja</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Sedang bermula...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Menunggu seseorang menghantar fail kepada anda...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Kelihatan</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Henti siaran</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 fail diterima</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 fail diterima</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fail</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Pratonton semua %1 fail</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Saya</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Kelajuan</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Menyimpan fail...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Menyimpan...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Anda membatalkan pemindahan ini.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Pemindahan terhenti sebelum semua fail tiba.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Fail diterima</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Disimpan di</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Masa pemindahan</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Pemindahan &lt; 1 saat</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Data digunakan</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Sifar</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Gagal menyimpan</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Imej</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Dokumen</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arkib</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Lain-lain</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Tiada fail ditemui untuk dihantar.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Kongsi melalui pautan</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Dikongsi daripada %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Muat turun semua</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Cap jari peranti</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Bandingkan dengan cap jari yang dipaparkan pada peranti yang berkongsi.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Peranti yang berkongsi memaparkan PIN untuk pautan ini.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN salah.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Terlalu banyak PIN salah. Cuba lagi dalam %1 saat.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Henti berkongsi</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Lindungi dengan PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Muat turun</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Belum ada muat turun</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Buka pautan ini atau imbas kod pada peranti dalam rangkaian yang sama.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Perkongsian memerlukan pelayan penerimaan, yang tidak berjalan.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Semua fail (zip)</translation>
    </message>
</context>
</TS>
