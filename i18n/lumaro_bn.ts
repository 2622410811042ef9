<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>গ্রহণ করুন</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>চালিয়ে যেতে অন্য ডিভাইসে অনুরোধটি গ্রহণ করুন।</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>টেক্সট যোগ করুন</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>জিজ্ঞাসা করা হলে লোকাল নেটওয়ার্ক অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>অ্যাপের তথ্য</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>গড় গতি</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>হোমে ফিরে যান</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>দুটি ডিভাইসকেই একই WiFi নেটওয়ার্কে থাকতে হবে। ইন্টারনেটের প্রয়োজন নেই — ট্রান্সফার লোকালেই থাকে।</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>দুটি ডিভাইসকেই একই Wi-Fi-এ থাকতে হবে</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>সব বাতিল করুন</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>সব ট্রান্সফার বাতিল করুন</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>এতে চলমান সব ট্রান্সফার বন্ধ হবে এবং প্রাপকদের জানানো হবে।</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>সব ট্রান্সফার বাতিল করবেন?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>প্রাপক ট্রান্সফারটি বাতিল করেছেন।</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>বাতিল হয়েছে</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>অনুরোধ বাতিল করুন</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>ট্রান্সফার বাতিল করুন</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>ট্রান্সফার বাতিল করবেন?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>ট্রান্সফার প্রস্তুত করতে একটি ফাইল, ফোল্ডার বা টেক্সট বেছে নিন।</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>শুরু করতে ফাইল বা টেক্সট বেছে নিন</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>মুছুন</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>সব মুছুন</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>এতে ট্রান্সফারের সব লোকাল রেকর্ড স্থায়ীভাবে মুছে যাবে।</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>ইতিহাস মুছবেন?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>ট্রান্সফারের ইতিহাস মুছুন</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>সম্পূর্ণ</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>সংযোগ</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>সংযোগের সময় শেষ হয়ে গেছে। দুটি ডিভাইসই একই WiFi-এ আছে কিনা নিশ্চিত করুন।</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>কপি</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>ডিভাইসের সাথে সংযোগ করা যায়নি। অন্য ডিভাইসে Lumaro খোলা আছে কিনা নিশ্চিত করুন।</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>ফাইলটি খোলা যায়নি।</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>ফোল্ডার খোলা যায়নি।</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>লিঙ্ক খোলা যায়নি।</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>ডেটা</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>প্রত্যাখ্যান করুন</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>ডিফল্ট সেভ করার জায়গা</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>মুছুন (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>ডিভাইস</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>ডিভাইস খোঁজার সুবিধা পরবর্তী ধাপে যুক্ত করা হবে।</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>ডিভাইসের নাম</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>ডিভাইসের নাম সেভ করা হয়েছে।</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>কাছাকাছি %1টি ডিভাইস</numerusform>
            <numerusform>কাছাকাছি %1টি ডিভাইস</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>কাছাকাছি %1টি ডিভাইস</numerusform>
            <numerusform>কাছাকাছি %1টি ডিভাইস</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>ডকুমেন্ট ও ফাইল</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>হয়ে গেছে</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>সময়কাল</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>আগের</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>সব ডিভাইস একই WiFi নেটওয়ার্কে আছে এবং
সেগুলোতে Lumaro খোলা আছে কিনা নিশ্চিত করুন</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>আনুমানিক সময়</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>ব্যর্থ হয়েছে</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>%2টির মধ্যে ফাইল %1</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>ফাইলটি আর সেখানে নেই।</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>প্রোগ্রাম ও স্ক্রিপ্ট এখান থেকে খোলা হয় না। ফোল্ডারে দেখান ব্যবহার করুন।</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>ফাইল %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>ফাইল ও স্টোরেজ</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%2 থেকে %1টি ফাইল পাওয়া গেছে</numerusform>
            <numerusform>%2 থেকে %1টি ফাইল পাওয়া গেছে</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>পাওয়া ফাইল</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1টি ফাইল বেছে নেওয়া হয়েছে</numerusform>
            <numerusform>%1টি ফাইল বেছে নেওয়া হয়েছে</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>পাঠানো ফাইল</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>পাঠানো ফাইল</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%2-কে %1টি ফাইল পাঠানো হয়েছে</numerusform>
            <numerusform>%2-কে %1টি ফাইল পাঠানো হয়েছে</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>ফিঙ্গারপ্রিন্ট কপি করা হয়েছে</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>ফায়ারওয়াল</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>%1 থেকে</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>ট্রান্সফারের ইতিহাস লুকান</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>ইতিহাস</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>ইতিহাস মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>আগত ট্রান্সফার</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>আইটেম মুছে ফেলা হয়েছে।</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>চলতে দিন</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>লোকাল</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>লোকাল ডিভাইস সার্টিফিকেট</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>লোকাল মোড</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>লোকাল ট্রান্সফার</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>শুধু লোকাল ট্রান্সফার</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>অন্য ডিভাইসগুলোতে Lumaro খোলা আছে কিনা নিশ্চিত করুন</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>আপনার ডিভাইস, স্টোরেজ ও নেটওয়ার্কের পছন্দগুলো পরিচালনা করুন।</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>ছোট করুন</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>কাছাকাছি ডিভাইস</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>কাছাকাছি ট্রান্সফার এনক্রিপশন</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>নেটওয়ার্ক ও নিরাপত্তা</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>নেটওয়ার্কে পৌঁছানো যাচ্ছে না। আপনার WiFi সংযোগ দেখুন।</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1টি ফাইল</numerusform>
            <numerusform>%1টি ফাইল</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1টি আইটেম মুছে ফেলা হয়েছে।</numerusform>
            <numerusform>%1টি আইটেম মুছে ফেলা হয়েছে।</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>এখনও কোনো ডিভাইস পাওয়া যায়নি</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>কোনো ফাইল নেই</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>কোনো ফলাফল নেই</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>কোনো ট্রান্সফার পাওয়া যায়নি</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>এখনও কোনো ট্রান্সফার নেই</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>গ্রহণ বন্ধ</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1টি বেছে নেওয়া হয়েছে</numerusform>
            <numerusform>%1টি বেছে নেওয়া হয়েছে</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>অনলাইন</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>অন্য ডিভাইসে Lumaro খোলা আছে কিনা নিশ্চিত করুন</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>সেভ ফোল্ডার খুলুন</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>ফাইল প্রস্তুত করা হচ্ছে…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>র‍্যান্ডম নাম</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>পাঠানোর জন্য প্রস্তুত</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>পাওয়া গেছে</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>প্রাপক</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>গ্রহণ করা হচ্ছে…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>ফাইল গ্রহণ করা হচ্ছে</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>ফাইলগুলো গ্রহণ করা হচ্ছে</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>গ্রহণ বন্ধ: পোর্ট %1 ব্যবহৃত হচ্ছে।</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>গ্রহণ বন্ধ: এই সিস্টেম পোর্ট %1 ব্যবহারের অনুমতি দেয় না।</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>গ্রহণ বন্ধ: পোর্ট %1 খোলা যায়নি।</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>পোর্টটি মুক্ত না হওয়া পর্যন্ত অন্য ডিভাইস এই ডিভাইসে পাঠাতে পারবে না। প্রতি ৫ সেকেন্ডে আবার চেষ্টা করা হচ্ছে।</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>রিলিজ নোট</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>ডিভাইসের নাম বদলান</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>সমস্যা রিপোর্ট করুন</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>আবার স্ক্যান করুন</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>একই Wi-Fi / হটস্পট</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>সেভ করুন</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>সেভ করা</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>সেভ করার জায়গা আপডেট করা হয়েছে।</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>স্ক্যান করা হচ্ছে...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>কাছাকাছি ডিভাইস খোঁজা হচ্ছে...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>নাম বা ডিভাইস দিয়ে খুঁজুন…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>ভাষা খুঁজুন…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>আইটেম বেছে নিন</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>ভাষা বেছে নিন</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>চালিয়ে যেতে কাছাকাছি একটি ডিভাইস বেছে নিন</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>পুরো ফোল্ডার পাঠান</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>প্রেরক এই ট্রান্সফারটি বাতিল করেছেন।</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>প্রেরক</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>কাছাকাছি ডিভাইসে ফাইল, ফোল্ডার ও টেক্সট পাঠান।</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>ফাইল পাঠানো হচ্ছে</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>ফাইল পাঠানো হচ্ছে…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>ফাইলগুলো পাঠানো হচ্ছে</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>%1-কে পাঠানো হচ্ছে...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>%1টি ডিভাইসে পাঠানো হচ্ছে</numerusform>
            <numerusform>%1টি ডিভাইসে পাঠানো হচ্ছে</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>কাছাকাছি ফাইল পাঠান বা গ্রহণ করুন, সেগুলো এখানে দেখা যাবে</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>টেক্সট পাঠান</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>%1-কে পাঠান</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>পাঠানো হয়েছে</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>সেশন</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>কম দেখান</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>আরও %1টি দেখান</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>সাইজ</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>সাউন্ড এফেক্ট</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>গতি</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>থামান</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>এতে দুটি ডিভাইসেই ট্রান্সফার বন্ধ হয়ে যাবে।</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>যেকোনো কিছু পাঠান। কোনো সংযোগ ছাড়াই।</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>বেছে নিতে নিচের তালিকার একটি ডিভাইসে ট্যাপ করুন।</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>পরিষেবার শর্তাবলী</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>টেক্সট মেসেজ</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>এই পিসি</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>এই সপ্তাহ</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>বাকি</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>পরামর্শ</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS চালু আছে ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>আজ</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>মোট সাইজ</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>ট্রান্সফার বাতিল হয়েছে</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>ট্রান্সফার সম্পূর্ণ!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>ট্রান্সফার সম্পূর্ণ</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>ট্রান্সফার ব্যর্থ হয়েছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>ট্রান্সফার ব্যর্থ হয়েছে</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>ট্রান্সফারে বাধা পড়েছে। প্রাপকের সংযোগ বিচ্ছিন্ন হয়ে থাকতে পারে।</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>WiFi-এর মাধ্যমে ফাইল পাঠান — কোনো ডেটা খরচ হয় না</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>ট্রান্সফার পাওয়া গেছে!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>অন্য কোনো সার্চ বা ফিল্টার ব্যবহার করে দেখুন।</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>টাইপ বা পেস্ট করুন</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>আপনার টেক্সট এখানে টাইপ বা পেস্ট করুন…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>আগের অবস্থায় ফিরুন</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>%1-এর জন্য অপেক্ষা করা হচ্ছে</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>উত্তরের জন্য অপেক্ষা করা হচ্ছে…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>আপনাকে একটি ফাইল পাঠাতে চায়</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>আপনাকে %1টি ফাইল পাঠাতে চায়</numerusform>
            <numerusform>আপনাকে %1টি ফাইল পাঠাতে চায়</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>আপনি কী পাঠাচ্ছেন?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>ওয়াই-ফাই ডাইরেক্ট</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>লোকাল ডিসকভারি চালু থাকলে Windows ফায়ারওয়াল নেটওয়ার্ক অ্যাক্সেসের অনুমতি চাইতে পারে।</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>গতকাল</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>আপনার নেটওয়ার্ক</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>খারিজ করুন</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>ঠিকানা দিয়ে যোগ করুন</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>যেসব নেটওয়ার্ক খোঁজা বন্ধ রাখে তাদের জন্য: অন্য ডিভাইসের IPv4 ঠিকানা লিখুন, আর পোর্ট 53318 না হলে সেটিও।</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1-কে জিজ্ঞাসা করা হচ্ছে…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>192.168.1.20-এর মতো একটি IPv4 ঠিকানা লিখুন, চাইলে পরে :পোর্ট।</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1 থেকে কোনো উত্তর নেই। ওই ডিভাইসে কি Lumaro খোলা আছে, আর তার ফায়ারওয়াল কি পোর্টটি অনুমোদন করে?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>এই ফিঙ্গারপ্রিন্টটি অন্য ডিভাইসের সেটিংসে দেখানো ফিঙ্গারপ্রিন্টের সাথে মিলিয়ে নিন। মিললে তবেই যোগ করুন।</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>নাম (ঐচ্ছিক)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>ডিভাইস যোগ করুন</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>যাচাই করুন</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>আপনার শেষ স্থানান্তরের পর এই ডিভাইসের পরিচয় বদলেছে</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 এখন একটি ভিন্ন সার্টিফিকেট দেখাচ্ছে। কেবল এটি প্রত্যাশিত হলে পাঠান, যেমন ডিভাইসে Lumaro আবার ইনস্টল করার পরে।</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>পরিচয় বদলেছে</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>আগের ফিঙ্গারপ্রিন্ট</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>এখনকার ফিঙ্গারপ্রিন্ট</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>তবুও পাঠান</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>পরিচিত ডিভাইস</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>যেসব ডিভাইসের সাথে আপনি স্থানান্তর সম্পন্ন করেন সেগুলো এখানে মনে রাখা হয়।</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>ভুলে যান</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>ঠিকানা দিয়ে যোগ করা</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>ফাইল গ্রহণ করুন</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>কপি করুন</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>কোড কপি হয়েছে!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>লক করা</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>এনক্রিপ্টেড</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>ট্রান্সফার কোড</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>বেনামী</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>মেয়াদ শেষ</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>ডাউনলোডের পরে</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>ফাইলটি মুছে যাবে</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>এখানে সংরক্ষণ</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>পরিবর্তন</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>সংরক্ষণের জায়গা বাছুন</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>ওয়াই-ফাইয়ের অপেক্ষায়…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>ওয়াই-ফাই যুক্ত হলে ডাউনলোড নিজে থেকেই শুরু হবে</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>অপেক্ষা বাতিল</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>এখনই ডাউনলোড</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>ওয়াই-ফাইয়ের অপেক্ষা করুন</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>ডাউনলোড হচ্ছে · অ্যাপ খোলা রাখুন</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>গতি</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>ডাউনলোড সম্পন্ন</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>ফাইল আপনার ডিভাইসে সংরক্ষিত হয়েছে</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>সংরক্ষিত ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>নির্ধারিত</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>নির্ধারিত ট্রান্সফার</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>এই ফাইলটি এখনও পাওয়া যাচ্ছে না।
প্রেরক এটি একটি নির্দিষ্ট সময়ের জন্য নির্ধারণ করেছেন।</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>পাওয়া যাবে</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>আনলক %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>কোড</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>প্রস্তুত হলে জানান</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>আপনাকে জানানো হবে</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>এখন পাওয়া যাচ্ছে</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>মেয়াদোত্তীর্ণ</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>বিজ্ঞপ্তি বন্ধ — আপনাকে মনে করানো হবে না</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>অ্যাপ খোলা রাখুন — ট্রান্সফার আনলক হলে বিজ্ঞপ্তি আসবে</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>ফাইল পাওয়া গেলে আপনাকে জানানো হবে</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>ট্রান্সফারের মেয়াদ শেষ</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>ডাউনলোডের আগেই এই লিঙ্কের মেয়াদ শেষ হয়েছে। প্রেরককে নতুন ট্রান্সফার তৈরি করতে বলুন।</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>ফাইল পুড়ে গেছে</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>এই ফাইলটি ডাউনলোডের পরে পুড়ে যাওয়ার জন্য সেট ছিল। এটি স্থায়ীভাবে মুছে ফেলা হয়েছে।</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>পুড়ে গেছে</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>ট্রান্সফার বাতিল</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>প্রেরক এই ট্রান্সফার বাতিল করেছেন। তাঁকে ফাইলটি আবার পাঠাতে বলুন।</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>বাতিল</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>পাওয়া যায়নি</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>এই কোডের সঙ্গে কোনো ট্রান্সফার মেলেনি। প্রেরকের সঙ্গে আবার মিলিয়ে নিন।</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>পাওয়া যায়নি</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>পাসওয়ার্ড প্রয়োজন</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>এই ফাইলটি পাসওয়ার্ড দিয়ে সুরক্ষিত</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>পাসওয়ার্ড লিখুন...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>আনলক করুন</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>ট্রান্সফার প্রস্তুত</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>আপলোড সম্পন্ন!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>প্রাপকের সঙ্গে আপনার কোড শেয়ার করুন</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>কপি করতে ক্লিক করুন</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>পোড়ানো</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>কিছু নেই</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>কোড শেয়ার করুন</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>লিঙ্ক শেয়ার করুন</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>নতুন ট্রান্সফার</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>লিঙ্ক শেয়ার করা যায়নি। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>কপি হয়েছে — শেয়ার করতে পেস্ট করুন</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>গ্রহণ করতে স্ক্যান করুন</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>ক্যামেরা QR কোডের দিকে ধরুন</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>%1-এ খোলে</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>ট্রান্সফার রুম</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>ট্রান্সফার রুমগুলো</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>শীঘ্রই আসছে — একটি শেয়ার্ড রুমে একাধিক মানুষের সঙ্গে ফাইল শেয়ার করুন।</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>শুধু গ্রহণ</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>শুরু হচ্ছে...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>কেউ আপনাকে ফাইল পাঠানোর অপেক্ষায়...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>সম্প্রচার চলছে</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>সম্প্রচার বন্ধ করুন</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1টি ফাইল পাওয়া গেছে</numerusform>
            <numerusform>%1টি ফাইল পাওয়া গেছে</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1টি ফাইল পাওয়া গেছে</numerusform>
            <numerusform>%1টি ফাইল পাওয়া গেছে</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1টি ফাইল</numerusform>
            <numerusform>%1টি ফাইল</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1টি ফাইল দেখুন</numerusform>
            <numerusform>সব %1টি ফাইল দেখুন</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>আমি</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>অগ্রগতি</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>গতি</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>ফাইল সংরক্ষণ হচ্ছে...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>সংরক্ষণ হচ্ছে...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>আপনি এই স্থানান্তর বাতিল করেছেন।</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>সব ফাইল আসার আগেই স্থানান্তর থেমে গেছে।</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>প্রাপ্ত ফাইল</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>সংরক্ষিত স্থান</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>স্থানান্তরের সময়</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>&lt; ১ সে. স্থানান্তর</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>ব্যবহৃত ডেটা</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>শূন্য</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>সংরক্ষণ ব্যর্থ</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>ভিডিও</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>নথি</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>আর্কাইভ</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>অন্যান্য</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>পাঠানোর মতো কোনো ফাইল পাওয়া যায়নি।</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>লিংকের মাধ্যমে শেয়ার করুন</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>%1 থেকে শেয়ার করা</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>সব ডাউনলোড করুন</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>কপি হয়েছে</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>ডিভাইসের ফিঙ্গারপ্রিন্ট</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>শেয়ারকারী ডিভাইসে দেখানো ফিঙ্গারপ্রিন্টের সাথে মিলিয়ে নিন।</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN লিখুন</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>শেয়ারকারী ডিভাইস এই লিংকের PIN দেখায়।</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>ভুল PIN।</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>অনেকবার ভুল PIN। %1 সেকেন্ড পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>শেয়ার করা বন্ধ করুন</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>PIN দিয়ে সুরক্ষিত করুন</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>এখনও কোনো ডাউনলোড নেই</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>একই নেটওয়ার্কের কোনো ডিভাইসে এই লিংক খুলুন বা কোডটি স্ক্যান করুন।</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>শেয়ার করতে রিসিভ সার্ভার দরকার, যা চলছে না।</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>সব ফাইল (zip)</translation>
    </message>
</context>
</TS>
