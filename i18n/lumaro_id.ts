<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Terima permintaan di perangkat lain untuk melanjutkan.</translation>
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
        <translation>Izinkan akses jaringan lokal saat diminta</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Info Aplikasi</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Kecepatan Rata-rata</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Kembali ke Beranda</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Kedua perangkat harus terhubung ke jaringan WiFi yang sama. Tanpa internet — transfer tetap lokal.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Kedua perangkat harus di Wi-Fi yang sama</translation>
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
        <translation>Batalkan Semua Transfer</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Tindakan ini akan menghentikan semua transfer yang sedang berjalan dan memberi tahu penerima.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Batalkan Semua Transfer?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Transfer dibatalkan oleh penerima.</translation>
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
        <translation>Batalkan Transfer</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Batalkan Transfer?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Pilih berkas, folder, atau teks untuk menyiapkan transfer.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Pilih berkas atau teks untuk memulai</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Hapus semua</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Tindakan ini menghapus semua catatan transfer lokal secara permanen.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Hapus Riwayat?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Hapus Riwayat Transfer</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Selesai</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Waktu koneksi habis. Pastikan kedua perangkat terhubung ke WiFi yang sama.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Tidak dapat terhubung ke perangkat. Pastikan Lumaro terbuka di perangkat lain.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>File tidak dapat dibuka.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Tidak dapat membuka folder.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Tidak dapat membuka tautan.</translation>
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
        <translation>Lokasi Simpan Bawaan</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Hapus (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Penemuan perangkat akan dihubungkan pada tahap berikutnya.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nama Perangkat</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nama perangkat disimpan.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 perangkat di sekitar</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 perangkat di sekitar</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Dokumen &amp; berkas</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Pastikan semua perangkat ada di jaringan WiFi yang sama
dan Lumaro sudah terbuka</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>SISA WAKTU</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Berkas %1 dari %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>File sudah tidak ada.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Program dan skrip tidak dibuka dari sini. Gunakan Tampilkan di folder.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Berkas %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Berkas</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Berkas &amp; Penyimpanan</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 berkas diterima dari %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>BERKAS DITERIMA</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 berkas dipilih</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Berkas Terkirim</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>BERKAS TERKIRIM</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 berkas dikirim ke %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Sidik jari disalin</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Folder</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Dari %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Sembunyikan Riwayat Transfer</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Riwayat dihapus</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transfer Masuk</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Item dihapus.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Teruskan</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Sertifikat Perangkat Lokal</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Mode Lokal</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transfer Lokal</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Hanya transfer lokal</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Pastikan perangkat lain telah membuka Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Kelola preferensi perangkat, penyimpanan, dan jaringan Anda.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Perkecil</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>PERANGKAT DI SEKITAR</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Enkripsi Transfer Sekitar</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Jaringan &amp; Keamanan</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Jaringan tidak dapat dijangkau. Periksa koneksi WiFi Anda.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 berkas</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 item dihapus.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Belum ada perangkat yang ditemukan</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Tidak ada berkas</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Tidak ada hasil</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Tidak ada transfer yang ditemukan</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Belum ada transfer</translation>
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
        <translation>Daring</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Pastikan Lumaro terbuka di perangkat lain</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Buka folder simpan</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Menyiapkan berkas…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nama acak</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Siap dikirim</translation>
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
        <translation>Menerima berkas</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Menerima beberapa berkas</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Penerimaan nonaktif: port %1 sedang digunakan.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Penerimaan nonaktif: sistem ini tidak mengizinkan penggunaan port %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Penerimaan nonaktif: port %1 tidak dapat dibuka.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Perangkat lain tidak dapat mengirim ke perangkat ini sampai port kosong. Mencoba lagi setiap 5 detik.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Catatan Rilis</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Ganti Nama Perangkat</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Laporkan Masalah</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Pindai Ulang</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Wi-Fi / Hotspot yang Sama</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>TERSIMPAN</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Lokasi penyimpanan diperbarui.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Memindai...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Memindai perangkat di sekitar...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Cari menurut nama atau perangkat…</translation>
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
        <translation>Pilih perangkat di sekitar untuk melanjutkan</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Kirim seluruh folder</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Pengirim membatalkan transfer ini.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Pengirim</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Kirim berkas, folder, dan teks ke perangkat di sekitar.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Mengirim berkas</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Mengirim berkas…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Mengirim beberapa berkas</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Mengirim ke %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Mengirim ke %1 perangkat</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Kirim atau terima berkas di sekitar dan semuanya akan muncul di sini</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Kirim Teks</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Kirim ke %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Terkirim</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESI</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Tampilkan di folder</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Tampilkan lebih sedikit</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Tampilkan %1 lagi</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Efek Suara</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>KECEPATAN</translation>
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
        <translation>Tindakan ini akan menghentikan transfer di kedua perangkat.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Kirim apa saja. Tanpa perlu sambungan.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Ketuk perangkat dalam daftar di bawah untuk memilihnya.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Pesan teks</translation>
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
        <translation>tersisa</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>KIAT</translation>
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
        <translation>Ukuran Total</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transfer Dibatalkan</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transfer Selesai!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transfer Selesai</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Transfer gagal. Silakan coba lagi.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Transfer Gagal</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Transfer terputus. Penerima mungkin kehilangan koneksi.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transfer berkas lewat WiFi — tanpa memakai kuota data</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Transfer Diterima!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Coba pencarian atau filter lain.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Ketik atau tempel</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Ketik atau tempel teks Anda di sini…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Menunggu %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Menunggu respons…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>ingin mengirimi Anda sebuah berkas</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>ingin mengirimi Anda %1 berkas</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>APA YANG INGIN ANDA KIRIM?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Firewall Windows mungkin meminta akses jaringan saat penemuan lokal diaktifkan.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>KEMARIN</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>JARINGAN ANDA</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Tambah lewat alamat</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Untuk jaringan yang memblokir penemuan: masukkan alamat IPv4 perangkat lain, serta port-nya jika bukan 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Menanyai %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Masukkan alamat IPv4 seperti 192.168.1.20, boleh diikuti :port.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Tidak ada jawaban dari %1. Apakah Lumaro terbuka di perangkat itu, dan apakah firewall-nya mengizinkan port tersebut?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Bandingkan sidik jari ini dengan yang tampil di Pengaturan perangkat lain. Tambahkan hanya jika sama.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nama (opsional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Tambah perangkat</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Periksa</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Identitas perangkat ini berubah sejak transfer terakhir Anda</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 kini menunjukkan sertifikat yang berbeda. Kirim hanya jika Anda mengharapkannya, misalnya setelah Lumaro dipasang ulang di sana.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identitas berubah</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Sidik jari sebelumnya</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Sidik jari sekarang</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Tetap kirim</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Perangkat dikenal</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Perangkat yang pernah menyelesaikan transfer dengan Anda diingat di sini.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Lupakan</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Ditambahkan lewat alamat</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Terima file</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>SALIN</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Kode disalin!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>TERKUNCI</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>TERENKRIPSI</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Kode transfer</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Berakhir dalam</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Setelah diunduh</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>File akan dihapus</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SIMPAN KE</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Ubah</translation>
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
        <translation>Unduhan dimulai otomatis saat Wi-Fi tersambung</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Batal menunggu</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Unduh sekarang</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Tunggu Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Mengunduh · Biarkan aplikasi tetap terbuka</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Unduhan selesai</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>File tersimpan di perangkat Anda</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Buka file</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Status</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Tersimpan ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>TERJADWAL</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Transfer terjadwal</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>File ini belum tersedia.
Pengirim menjadwalkannya untuk waktu tertentu.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>TERSEDIA DALAM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Terbuka %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Beri tahu saat siap</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Anda akan diberi tahu</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Tersedia sekarang</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notifikasi dimatikan — Anda tidak akan diingatkan</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Biarkan aplikasi terbuka — notifikasi muncul saat transfer terbuka</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Anda akan diberi tahu saat file tersedia</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transfer kedaluwarsa</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Tautan ini kedaluwarsa sebelum diunduh. Minta pengirim membuat transfer baru.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>File dibakar</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>File ini diatur untuk dibakar setelah diunduh. File sudah dihapus permanen.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Dibakar</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transfer dibatalkan</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Pengirim membatalkan transfer ini. Minta mereka mengirim file lagi.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Tidak ditemukan</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Tidak ada transfer dengan kode ini. Periksa lagi dengan pengirim.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Tidak ditemukan</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Kata sandi diperlukan</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>File ini dilindungi kata sandi</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Masukkan kata sandi...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Buka kunci</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transfer siap</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Unggahan selesai!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Bagikan kode Anda ke penerima</translation>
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
        <translation>Kata sandi</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Bagikan kode</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Bagikan tautan</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Transfer baru</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Gagal membagikan tautan. Silakan coba lagi.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Disalin — tempel untuk membagikan</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Pindai untuk menerima</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Arahkan kamera ke kode QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Terbuka di %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Ruang transfer</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Ruang-ruang transfer</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Segera hadir — bagikan file dengan banyak orang di ruang bersama.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Hanya terima</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Memulai...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Menunggu seseorang mengirimi Anda file...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Terlihat</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Hentikan siaran</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 file diterima</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 file diterima</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Pratinjau semua %1 file</numerusform>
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
        <translation>Kecepatan</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Menyimpan file...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Menyimpan...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Anda membatalkan transfer ini.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Transfer berhenti sebelum semua file tiba.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>File diterima</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Disimpan di</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Waktu transfer</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transfer &lt; 1 dtk</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Data terpakai</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Nol</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Gagal menyimpan</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Gambar</translation>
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
        <translation>Arsip</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Tidak ada file yang ditemukan untuk dikirim.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Bagikan lewat tautan</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Dibagikan dari %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Unduh semua</translation>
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
        <translation>Sidik jari perangkat</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Bandingkan dengan sidik jari yang ditampilkan di perangkat yang membagikan.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Perangkat yang membagikan menampilkan PIN untuk tautan ini.</translation>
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
        <translation>Terlalu banyak PIN salah. Coba lagi dalam %1 dtk.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Berhenti membagikan</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Lindungi dengan PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Belum ada unduhan</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Buka tautan ini atau pindai kodenya di perangkat dalam jaringan yang sama.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Berbagi memerlukan server penerima, yang tidak berjalan.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Semua file (zip)</translation>
    </message>
</context>
</TS>
