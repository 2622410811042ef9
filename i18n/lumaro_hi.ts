<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>जारी रखने के लिए दूसरे डिवाइस पर अनुरोध स्वीकार करें।</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>टेक्स्ट जोड़ें</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>पूछे जाने पर लोकल नेटवर्क ऐक्सेस की अनुमति दें</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>ऐप की जानकारी</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>औसत स्पीड</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>होम पर वापस जाएं</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>दोनों डिवाइस एक ही WiFi नेटवर्क पर होने चाहिए। इंटरनेट की ज़रूरत नहीं — ट्रांसफ़र लोकल ही रहते हैं।</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>दोनों डिवाइस एक ही Wi-Fi पर होने चाहिए</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>सभी रद्द करें</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>सभी ट्रांसफ़र रद्द करें</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>इससे चल रहे सभी ट्रांसफ़र रुक जाएंगे और पाने वालों को सूचना भेजी जाएगी।</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>सभी ट्रांसफ़र रद्द करें?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>पाने वाले ने ट्रांसफ़र रद्द कर दिया।</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>अनुरोध रद्द करें</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>ट्रांसफ़र रद्द करें</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>ट्रांसफ़र रद्द करें?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>ट्रांसफ़र तैयार करने के लिए कोई फ़ाइल, फ़ोल्डर या टेक्स्ट चुनें।</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>शुरू करने के लिए फ़ाइलें या टेक्स्ट चुनें</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>सभी साफ़ करें</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>इससे ट्रांसफ़र के सभी लोकल रिकॉर्ड हमेशा के लिए मिट जाएंगे।</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>इतिहास साफ़ करें?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>ट्रांसफ़र इतिहास साफ़ करें</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>कनेक्शन का समय खत्म हो गया। पक्का करें कि दोनों डिवाइस एक ही WiFi पर हैं।</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>डिवाइस से कनेक्ट नहीं हो सका। पक्का करें कि दूसरे डिवाइस पर Lumaro खुला है।</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>फ़ाइल खोली नहीं जा सकी।</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>फ़ोल्डर नहीं खुल सका।</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>लिंक नहीं खुल सका।</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>सेव करने की डिफ़ॉल्ट जगह</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>मिटाएं (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>डिवाइस खोजने की सुविधा अगले चरण में जोड़ी जाएगी।</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>डिवाइस का नाम</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>डिवाइस का नाम सेव हो गया।</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>आस-पास %1 डिवाइस</numerusform>
            <numerusform>आस-पास %1 डिवाइस</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>आस-पास %1 डिवाइस</numerusform>
            <numerusform>आस-पास %1 डिवाइस</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>दस्तावेज़ और फ़ाइलें</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>पहले के</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>पक्का करें कि सभी डिवाइस एक ही WiFi नेटवर्क पर हों
और उन पर Lumaro खुला हो</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>अनुमानित समय</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>%2 में से फ़ाइल %1</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>फ़ाइल अब वहाँ नहीं है।</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>प्रोग्राम और स्क्रिप्ट यहाँ से नहीं खोले जाते। फ़ोल्डर में दिखाएँ का उपयोग करें।</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>फ़ाइल %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>फ़ाइलें और स्टोरेज</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%2 से %1 फ़ाइल मिली</numerusform>
            <numerusform>%2 से %1 फ़ाइलें मिलीं</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>मिली फ़ाइलें</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 फ़ाइल चुनी गई</numerusform>
            <numerusform>%1 फ़ाइलें चुनी गईं</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>भेजी गई फ़ाइलें</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>भेजी गई फ़ाइलें</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%2 को %1 फ़ाइल भेजी गई</numerusform>
            <numerusform>%2 को %1 फ़ाइलें भेजी गईं</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>फ़िंगरप्रिंट कॉपी किया गया</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>फ़ायरवॉल</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>%1 से</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>वापस जाएं</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>ट्रांसफ़र इतिहास छिपाएं</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>इतिहास साफ़ किया गया</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>आने वाला ट्रांसफ़र</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>आइटम मिटाया गया।</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>चलने दें</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>लोकल</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>लोकल डिवाइस सर्टिफ़िकेट</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>लोकल मोड</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>लोकल ट्रांसफ़र</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>सिर्फ़ लोकल ट्रांसफ़र</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>पक्का करें कि दूसरे डिवाइस पर Lumaro खुला हो</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>अपने डिवाइस, स्टोरेज और नेटवर्क की प्राथमिकताएं मैनेज करें।</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>आस-पास के डिवाइस</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>नज़दीकी ट्रांसफ़र एन्क्रिप्शन</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>नेटवर्क और सुरक्षा</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>नेटवर्क तक नहीं पहुंच सके। अपना WiFi कनेक्शन जांचें।</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 फ़ाइल</numerusform>
            <numerusform>%1 फ़ाइलें</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 आइटम मिटाया गया।</numerusform>
            <numerusform>%1 आइटम मिटाए गए।</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>अभी तक कोई डिवाइस नहीं मिला</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>कोई फ़ाइल नहीं</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>कोई नतीजा नहीं मिला</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>सूचनाएं</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>कोई ट्रांसफ़र नहीं मिला</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>अभी तक कोई ट्रांसफ़र नहीं</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>प्राप्त नहीं कर रहा</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 चुना गया</numerusform>
            <numerusform>%1 चुने गए</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>पक्का करें कि दूसरे डिवाइस पर Lumaro खुला हो</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>सेव फ़ोल्डर खोलें</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>फ़ाइलें तैयार की जा रही हैं…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>रैंडम नाम</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>भेजने के लिए तैयार</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>प्राप्त</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>पाने वाला</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>मिल रहा है…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>फ़ाइल मिल रही है</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>फ़ाइलें मिल रही हैं</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>प्राप्त करना बंद है: पोर्ट %1 उपयोग में है।</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>प्राप्ति बंद है: यह सिस्टम पोर्ट %1 के उपयोग की अनुमति नहीं देता।</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>प्राप्ति बंद है: पोर्ट %1 खोला नहीं जा सका।</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>पोर्ट खाली होने तक अन्य डिवाइस इस डिवाइस पर नहीं भेज सकते। हर 5 सेकंड में फिर से कोशिश की जा रही है।</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>रिलीज़ नोट</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>डिवाइस का नाम बदलें</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>गड़बड़ी की शिकायत करें</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>फिर से स्कैन करें</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>एक ही Wi-Fi / हॉटस्पॉट</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>सेव किया गया</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>सेव करने की जगह अपडेट हो गई।</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>स्कैन हो रहा है...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>आस-पास के डिवाइस खोजे जा रहे हैं...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>नाम या डिवाइस से खोजें…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>भाषाएं खोजें…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>आइटम चुनें</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>जारी रखने के लिए आस-पास का कोई डिवाइस चुनें</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>पूरा फ़ोल्डर भेजें</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>भेजने वाले ने यह ट्रांसफ़र रद्द कर दिया।</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>भेजने वाला</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>आस-पास के डिवाइस पर फ़ाइलें, फ़ोल्डर और टेक्स्ट भेजें।</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>फ़ाइल भेजी जा रही है</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>फ़ाइल भेजी जा रही है…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>फ़ाइलें भेजी जा रही हैं</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>%1 को भेजा जा रहा है...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>%1 डिवाइस पर भेजा जा रहा है</numerusform>
            <numerusform>%1 डिवाइस पर भेजा जा रहा है</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>आस-पास फ़ाइलें भेजें या पाएं, वे यहां दिखेंगी</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>टेक्स्ट भेजें</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>%1 को भेजें</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>भेजे गए</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>सेशन</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>कम दिखाएं</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>%1 और दिखाएं</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>साइज़</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>साउंड इफ़ेक्ट</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>स्पीड</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>रोकें</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>इससे दोनों डिवाइस पर ट्रांसफ़र रुक जाएगा।</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>कुछ भी भेजें। बिना किसी कनेक्शन के।</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>चुनने के लिए नीचे दी गई सूची में किसी डिवाइस पर टैप करें।</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>टेक्स्ट मैसेज</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>यह पीसी</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>इस हफ़्ते</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>बाकी</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>सुझाव</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS चालू है ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>आज</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>कुल साइज़</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>ट्रांसफ़र रद्द किया गया</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>ट्रांसफ़र पूरा हुआ!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>ट्रांसफ़र पूरा हुआ</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>ट्रांसफ़र नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>ट्रांसफ़र नहीं हो सका</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>ट्रांसफ़र बीच में रुक गया। हो सकता है पाने वाले का कनेक्शन टूट गया हो।</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>WiFi से फ़ाइलें भेजें — ज़रा भी डेटा खर्च नहीं</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>ट्रांसफ़र मिल गया!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>कोई दूसरा खोज शब्द या फ़िल्टर आज़माएं।</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>टाइप या पेस्ट करें</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>अपना टेक्स्ट यहां टाइप या पेस्ट करें…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पहले जैसा करें</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>%1 का इंतज़ार है</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>जवाब का इंतज़ार है…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>आपको एक फ़ाइल भेजना चाहता है</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>आपको %1 फ़ाइल भेजना चाहता है</numerusform>
            <numerusform>आपको %1 फ़ाइलें भेजना चाहता है</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>आप क्या भेज रहे हैं?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>वाई-फ़ाई डायरेक्ट</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>लोकल डिस्कवरी चालू होने पर Windows फ़ायरवॉल नेटवर्क ऐक्सेस की अनुमति मांग सकता है।</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>कल</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>आपका नेटवर्क</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>पते से जोड़ें</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>जो नेटवर्क खोज रोकते हैं उनके लिए: दूसरे डिवाइस का IPv4 पता दर्ज करें, और पोर्ट भी अगर वह 53318 नहीं है।</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 से पूछा जा रहा है…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>192.168.1.20 जैसा IPv4 पता दर्ज करें, चाहें तो उसके बाद :पोर्ट।</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1 से कोई उत्तर नहीं। क्या उस डिवाइस पर Lumaro खुला है, और क्या उसका फ़ायरवॉल पोर्ट की अनुमति देता है?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>इस फ़िंगरप्रिंट की तुलना दूसरे डिवाइस की सेटिंग में दिखाए गए फ़िंगरप्रिंट से करें। मेल खाने पर ही जोड़ें।</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>नाम (वैकल्पिक)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>डिवाइस जोड़ें</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>जाँचें</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>आपके पिछले स्थानांतरण के बाद इस डिवाइस की पहचान बदल गई है</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 अब अलग प्रमाणपत्र दिखा रहा है। केवल तभी भेजें जब आपको इसकी उम्मीद थी, जैसे उस पर Lumaro दोबारा इंस्टॉल होने के बाद।</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>पहचान बदली</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>पहले का फ़िंगरप्रिंट</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>अब का फ़िंगरप्रिंट</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>फिर भी भेजें</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>ज्ञात डिवाइस</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>जिन डिवाइस के साथ आप स्थानांतरण पूरा करते हैं, वे यहाँ याद रखे जाते हैं।</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>भूल जाएँ</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>पते से जोड़ा गया</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>फ़ाइल प्राप्त करें</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>कोड कॉपी हो गया!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>लॉक है</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>एन्क्रिप्टेड</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>ट्रांसफ़र कोड</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>अज्ञात प्रेषक</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>समाप्ति</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>डाउनलोड के बाद</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>फ़ाइल हटा दी जाएगी</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>यहाँ सहेजें</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>सहेजने की जगह चुनें</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>वाई-फ़ाई की प्रतीक्षा…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>वाई-फ़ाई जुड़ते ही डाउनलोड अपने-आप शुरू होगा</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>प्रतीक्षा रद्द करें</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>अभी डाउनलोड करें</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>वाई-फ़ाई की प्रतीक्षा करें</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>डाउनलोड हो रहा है · कृपया ऐप खुला रखें</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>डाउनलोड पूरा हुआ</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>फ़ाइल आपके डिवाइस पर सहेजी गई</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>सहेजा गया ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>शेड्यूल किया गया</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>शेड्यूल किया गया ट्रांसफ़र</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>यह फ़ाइल अभी उपलब्ध नहीं है।
भेजने वाले ने इसे एक तय समय के लिए शेड्यूल किया है।</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>उपलब्ध होने में</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>अनलॉक %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>तैयार होने पर सूचित करें</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>आपको सूचित किया जाएगा</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>अभी उपलब्ध</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>समाप्त</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>सूचना बंद — आपको याद नहीं दिलाया जाएगा</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>ऐप खुला रखें — ट्रांसफ़र अनलॉक होने पर सूचना आएगी</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>फ़ाइल उपलब्ध होने पर आपको सूचित किया जाएगा</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>ट्रांसफ़र समाप्त हो गया</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>यह लिंक डाउनलोड होने से पहले ही समाप्त हो गया। भेजने वाले से नया ट्रांसफ़र बनाने को कहें।</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>फ़ाइल नष्ट हो गई</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>यह फ़ाइल डाउनलोड के बाद नष्ट होने के लिए सेट थी। इसे स्थायी रूप से हटा दिया गया है।</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>नष्ट</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>ट्रांसफ़र रद्द हुआ</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>भेजने वाले ने यह ट्रांसफ़र रद्द कर दिया। उनसे फ़ाइल फिर से भेजने को कहें।</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>नहीं मिला</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>इस कोड से कोई ट्रांसफ़र मेल नहीं खाता। भेजने वाले से दोबारा जाँचें।</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>नहीं मिला</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>पासवर्ड आवश्यक</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>यह फ़ाइल पासवर्ड से सुरक्षित है</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>पासवर्ड डालें...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>ट्रांसफ़र तैयार</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>अपलोड पूरा हुआ!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>अपना कोड प्राप्तकर्ता के साथ साझा करें</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>कॉपी करने के लिए क्लिक करें</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>नष्ट करें</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>कोड साझा करें</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>लिंक साझा करें</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>नया ट्रांसफ़र शुरू करें</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>लिंक साझा नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>कॉपी हो गया — साझा करने के लिए पेस्ट करें</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>प्राप्त करने के लिए स्कैन करें</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>कैमरे को QR कोड की ओर करें</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>%1 पर खुलता है</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>ट्रांसफ़र रूम</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>ट्रांसफ़र रूम्स</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>जल्द आ रहा है — एक साझा रूम में कई लोगों के साथ फ़ाइलें साझा करें।</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>केवल प्राप्त करें</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>शुरू हो रहा है...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>किसी के आपको फ़ाइलें भेजने की प्रतीक्षा...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>प्रसारण जारी</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>प्रसारण बंद करें</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 फ़ाइल प्राप्त हुई</numerusform>
            <numerusform>%1 फ़ाइल प्राप्त हुई</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 फ़ाइल प्राप्त हुई</numerusform>
            <numerusform>%1 फ़ाइलें प्राप्त हुईं</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 फ़ाइल</numerusform>
            <numerusform>%1 फ़ाइल</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1 फ़ाइल देखें</numerusform>
            <numerusform>सभी %1 फ़ाइलें देखें</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>फ़ाइलें सहेजी जा रही हैं...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>सहेजा जा रहा है...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>आपने यह स्थानांतरण रद्द किया।</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>सभी फ़ाइलें आने से पहले स्थानांतरण रुक गया।</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>प्राप्त फ़ाइलें</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>यहाँ सहेजा गया</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>स्थानांतरण समय</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>&lt; 1 से. स्थानांतरण</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>उपयोग किया गया डेटा</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>शून्य</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>सहेजना विफल</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>चित्र</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>आर्काइव</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>भेजने के लिए कोई फ़ाइल नहीं मिली।</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>लिंक से साझा करें</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>%1 से साझा किया गया</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>सभी डाउनलोड करें</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>डिवाइस फ़िंगरप्रिंट</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>इसे साझा करने वाले डिवाइस पर दिखाए गए फ़िंगरप्रिंट से मिलाएँ।</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN डालें</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>साझा करने वाला डिवाइस इस लिंक का PIN दिखाता है।</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>गलत PIN।</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>बहुत सारे गलत PIN। %1 सेकंड बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>साझा करना बंद करें</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>PIN से सुरक्षित करें</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>अभी तक कोई डाउनलोड नहीं</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>इसी नेटवर्क के किसी डिवाइस पर यह लिंक खोलें या कोड स्कैन करें।</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>साझा करने के लिए रिसीव सर्वर चाहिए, जो नहीं चल रहा है।</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>सभी फ़ाइलें (zip)</translation>
    </message>
</context>
</TS>
