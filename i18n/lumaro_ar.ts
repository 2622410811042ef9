<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>اقبل الطلب على الجهاز الآخر للمتابعة.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>إضافة نص</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>اسمح بالوصول إلى الشبكة المحلية عند المطالبة</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>معلومات التطبيق</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>متوسط السرعة</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>يجب أن يكون الجهازان على شبكة WiFi نفسها. لا حاجة إلى الإنترنت — تبقى عمليات النقل محلية.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>يجب أن يكون الجهازان على شبكة Wi-Fi نفسها</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>إلغاء كل عمليات النقل</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>سيؤدي هذا إلى إيقاف كل عمليات النقل الجارية وإبلاغ المستلمين.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>إلغاء كل عمليات النقل؟</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>ألغى المستلم عملية النقل.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>إلغاء الطلب</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>إلغاء النقل</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>إلغاء النقل؟</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>اختر ملفًا أو مجلدًا أو نصًا لتجهيز عملية نقل.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>اختر ملفات أو نصًا للبدء</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>سيؤدي هذا إلى حذف كل سجلات النقل المحلية نهائيًا.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>مسح السجل؟</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>مسح سجل النقل</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>انتهت مهلة الاتصال. تأكد من أن الجهازين على شبكة WiFi نفسها.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>تعذّر الاتصال بالجهاز. تأكد من أن Lumaro مفتوح على الجهاز الآخر.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>تعذّر فتح المجلد.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>تعذّر فتح الرابط.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>البيانات</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>موقع الحفظ الافتراضي</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>حذف (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>سيتم تفعيل اكتشاف الأجهزة في الخطوة التالية.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>تم حفظ اسم الجهاز.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
            <numerusform>%1 جهازان قريبان</numerusform>
            <numerusform>%1 أجهزة قريبة</numerusform>
            <numerusform>%1 جهازًا قريبًا</numerusform>
            <numerusform>%1 جهاز قريب</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>المستندات والملفات</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>أقدم</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>تأكد من أن كل الأجهزة على شبكة WiFi نفسها
وأن Lumaro مفتوح عليها</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>الملف %1 من %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>الملف لم يعد موجودًا.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>لا تُفتح البرامج والنصوص البرمجية من هنا. استخدم «إظهار في المجلد».</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>الملف %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>الملفات والتخزين</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>تم استلام %1 ملف من %2</numerusform>
            <numerusform>تم استلام %1 ملف من %2</numerusform>
            <numerusform>تم استلام %1 ملفين من %2</numerusform>
            <numerusform>تم استلام %1 ملفات من %2</numerusform>
            <numerusform>تم استلام %1 ملفًا من %2</numerusform>
            <numerusform>تم استلام %1 ملف من %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>الملفات المستلمة</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>تم تحديد %1 ملف</numerusform>
            <numerusform>تم تحديد %1 ملف</numerusform>
            <numerusform>تم تحديد %1 ملفين</numerusform>
            <numerusform>تم تحديد %1 ملفات</numerusform>
            <numerusform>تم تحديد %1 ملفًا</numerusform>
            <numerusform>تم تحديد %1 ملف</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>الملفات المرسلة</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>الملفات المرسلة</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>تم إرسال %1 ملف إلى %2</numerusform>
            <numerusform>تم إرسال %1 ملف إلى %2</numerusform>
            <numerusform>تم إرسال %1 ملفين إلى %2</numerusform>
            <numerusform>تم إرسال %1 ملفات إلى %2</numerusform>
            <numerusform>تم إرسال %1 ملفًا إلى %2</numerusform>
            <numerusform>تم إرسال %1 ملف إلى %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>تم نسخ البصمة</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>جدار الحماية</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>من %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>إخفاء سجل النقل</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>تم مسح السجل</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>نقل وارد</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>تم حذف العنصر.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>مواصلة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>شهادة الجهاز المحلي</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>الوضع المحلي</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>نقل محلي</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>النقل المحلي فقط</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>تأكد من أن Lumaro مفتوح على الأجهزة الأخرى</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>إدارة تفضيلات الجهاز والتخزين والشبكة.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>الأجهزة القريبة</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>تشفير النقل القريب</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>الشبكة والأمان</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>تعذّر الوصول إلى الشبكة. تحقق من اتصال WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملفان</numerusform>
            <numerusform>%1 ملفات</numerusform>
            <numerusform>%1 ملفًا</numerusform>
            <numerusform>%1 ملف</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>تم حذف %1 عنصر.</numerusform>
            <numerusform>تم حذف %1 عنصر.</numerusform>
            <numerusform>تم حذف %1 عنصرين.</numerusform>
            <numerusform>تم حذف %1 عناصر.</numerusform>
            <numerusform>تم حذف %1 عنصرًا.</numerusform>
            <numerusform>تم حذف %1 عنصر.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>لم يتم العثور على أجهزة بعد</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>لم يتم العثور على عمليات نقل</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>لا توجد عمليات نقل بعد</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>لا يستقبل</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>تم تحديد %1</numerusform>
            <numerusform>تم تحديد %1</numerusform>
            <numerusform>تم تحديد %1</numerusform>
            <numerusform>تم تحديد %1</numerusform>
            <numerusform>تم تحديد %1</numerusform>
            <numerusform>تم تحديد %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>تأكد من أن Lumaro مفتوح على الجهاز الآخر</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>فتح مجلد الحفظ</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>جارٍ تجهيز الملفات…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>اسم عشوائي</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>جاهز للإرسال</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>تم الاستلام</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>المستلم</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>جارٍ الاستلام…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>جارٍ استلام الملف</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>جارٍ استلام الملفات</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>الاستلام متوقف: المنفذ %1 قيد الاستخدام.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>الاستقبال متوقف: هذا النظام لا يسمح باستخدام المنفذ %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>الاستقبال متوقف: تعذّر فتح المنفذ %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>لا يمكن للأجهزة الأخرى الإرسال إلى هذا الجهاز حتى يتحرر المنفذ. إعادة المحاولة كل 5 ثوانٍ.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>إعادة تسمية الجهاز</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>إعادة البحث</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>شبكة Wi-Fi / نقطة اتصال واحدة</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>محفوظ</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>تم تحديث موقع الحفظ.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>جارٍ البحث عن أجهزة قريبة...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>ابحث بالاسم أو الجهاز…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>ابحث عن لغة…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>تحديد العناصر</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>اختر جهازًا قريبًا للمتابعة</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>إرسال مجلد كامل</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>ألغى المرسل عملية النقل هذه.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>المرسل</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>أرسل الملفات والمجلدات والنصوص إلى الأجهزة القريبة.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>جارٍ إرسال الملف</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>جارٍ إرسال الملف…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>جارٍ إرسال الملفات</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>جارٍ الإرسال إلى %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>جارٍ الإرسال إلى %1 جهاز</numerusform>
            <numerusform>جارٍ الإرسال إلى %1 جهاز</numerusform>
            <numerusform>جارٍ الإرسال إلى %1 جهازين</numerusform>
            <numerusform>جارٍ الإرسال إلى %1 أجهزة</numerusform>
            <numerusform>جارٍ الإرسال إلى %1 جهازًا</numerusform>
            <numerusform>جارٍ الإرسال إلى %1 جهاز</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>أرسل ملفات أو استلمها من الأجهزة القريبة وستظهر هنا</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>إرسال نص</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>إرسال إلى %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>تم الإرسال</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>الجلسة</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>عرض %1 أخرى</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>السرعة</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>إيقاف</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>سيؤدي هذا إلى إيقاف النقل على كلا الجهازين.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>انقل أي شيء. دون أي توصيل.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>اضغط على جهاز في القائمة أدناه لتحديده.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>هذا الكمبيوتر</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>متبقية</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>نصيحة</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS نشط ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>اليوم</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>الحجم الإجمالي</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>تم إلغاء النقل</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>اكتمل النقل!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>اكتمل النقل</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>فشل النقل. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>فشل النقل</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>انقطع النقل. ربما فقد المستلم الاتصال.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>انقل الملفات عبر WiFi — دون استهلاك أي بيانات</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>تم الاستلام بنجاح!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>جرّب بحثًا أو عامل تصفية مختلفًا.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>اكتب أو الصق</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>اكتب نصك أو الصقه هنا…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>في انتظار %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>في انتظار الرد…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>يريد إرسال ملف إليك</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>يريد إرسال %1 ملف إليك</numerusform>
            <numerusform>يريد إرسال %1 ملف إليك</numerusform>
            <numerusform>يريد إرسال %1 ملفين إليك</numerusform>
            <numerusform>يريد إرسال %1 ملفات إليك</numerusform>
            <numerusform>يريد إرسال %1 ملفًا إليك</numerusform>
            <numerusform>يريد إرسال %1 ملف إليك</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>ماذا تريد أن ترسل؟</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>Wi-Fi المباشر</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>قد يطلب جدار حماية Windows الوصول إلى الشبكة عند تفعيل الاكتشاف المحلي.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>أمس</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>شبكتك</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>إضافة بالعنوان</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>للشبكات التي تحظر الاكتشاف: أدخل عنوان IPv4 للجهاز الآخر، ومنفذه إن لم يكن 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>جارٍ سؤال %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>أدخل عنوان IPv4 مثل 192.168.1.20، ويمكن أن يليه :المنفذ.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>لا رد من %1. هل Lumaro مفتوح على ذلك الجهاز، وهل يسمح جداره الناري بالمنفذ؟</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>قارن هذه البصمة بالبصمة المعروضة في إعدادات الجهاز الآخر. أضفه فقط إذا تطابقتا.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>الاسم (اختياري)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>إضافة الجهاز</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>تحقق</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>تغيّرت هوية هذا الجهاز منذ آخر نقل لك</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>يعرض %1 الآن شهادة مختلفة. أرسل فقط إذا كنت تتوقع ذلك، مثلًا بعد إعادة تثبيت Lumaro عليه.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>تغيّرت الهوية</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>البصمة السابقة</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>البصمة الحالية</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>أرسل على أي حال</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>الأجهزة المعروفة</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>تُحفظ هنا الأجهزة التي تُكمل معها عملية نقل.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>نسيان</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>مضاف بالعنوان</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>استلام ملف</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>نسخ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>تم نسخ الرمز!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>مقفل</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>مشفّر</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>رمز النقل</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>مجهول</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>ينتهي خلال</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>بعد التنزيل</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>سيُحذف الملف</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>الحفظ في</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>اختر مكان الحفظ</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>في انتظار Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>يبدأ التنزيل تلقائيًا عند الاتصال بشبكة Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>إلغاء الانتظار</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>تنزيل الآن</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>انتظار Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>جارٍ التنزيل · يُرجى إبقاء التطبيق مفتوحًا</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>تم حفظ الملف على جهازك</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>فتح الملف</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>تم الحفظ ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>مجدول</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>نقل مجدول</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>هذا الملف غير متاح بعد.
جدوله المرسل لوقت محدد.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>متاح خلال</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>يُفتح %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>أبلغني عند الجاهزية</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>سيتم إبلاغك</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>متاح الآن</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>تم إيقاف الإشعار — لن يتم تذكيرك</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>أبقِ التطبيق مفتوحًا — يصل الإشعار عند فتح النقل</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>سيتم إبلاغك عندما يصبح الملف متاحًا</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>انتهت صلاحية النقل</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>انتهت صلاحية هذا الرابط قبل تنزيله. اطلب من المرسل إنشاء نقل جديد.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>تم إتلاف الملف</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>كان هذا الملف مضبوطًا للإتلاف بعد التنزيل. تم حذفه نهائيًا.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>مُتلف</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>تم إلغاء النقل</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>ألغى المرسل هذا النقل. اطلب منه إرسال الملف مرة أخرى.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>لا يوجد نقل يطابق هذا الرمز. تحقق منه مع المرسل.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>هذا الملف محمي بكلمة مرور</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>أدخل كلمة المرور...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>النقل جاهز</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>اكتمل الرفع!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>شارك رمزك مع المستلم</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>انقر للنسخ</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>إتلاف</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>مشاركة الرمز</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>مشاركة الرابط</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>نقل جديد</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>تعذرت مشاركة الرابط. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>تم النسخ — الصقه للمشاركة</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>امسح للاستلام</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>وجّه الكاميرا نحو رمز QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>يُفتح على %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>غرفة النقل</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>غرف النقل</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>قريبًا — شارك الملفات مع عدة أشخاص في غرفة مشتركة.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>الاستلام فقط</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>في انتظار أن يرسل إليك أحدهم ملفات...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>قيد البث</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>إيقاف البث</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
            <numerusform>تم استلام %1 ملفين</numerusform>
            <numerusform>تم استلام %1 ملفات</numerusform>
            <numerusform>تم استلام %1 ملفًا</numerusform>
            <numerusform>تم استلام %1 ملف</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
            <numerusform>%1 ملف</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>معاينة الملفات (%1)</numerusform>
            <numerusform>معاينة الملف (%1)</numerusform>
            <numerusform>معاينة الملفين (%1)</numerusform>
            <numerusform>معاينة جميع الملفات (%1)</numerusform>
            <numerusform>معاينة جميع الملفات (%1)</numerusform>
            <numerusform>معاينة جميع الملفات (%1)</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>أنا</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>جارٍ حفظ الملفات...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>لقد ألغيت هذا النقل.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>توقّف النقل قبل وصول جميع الملفات.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>الملفات المستلمة</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>حُفظت في</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>مدة النقل</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>نقل في أقل من ثانية</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>البيانات المستخدمة</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>صفر</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>الأرشيفات</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>لم يتم العثور على ملفات لإرسالها.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>المشاركة عبر رابط</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>تمت المشاركة من %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>تنزيل الكل</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>بصمة الجهاز</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>قارنها بالبصمة المعروضة على الجهاز المُشارِك.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>يعرض الجهاز المُشارِك رمز PIN لهذا الرابط.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>رمز PIN خاطئ.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>محاولات خاطئة كثيرة. حاول مرة أخرى بعد %1 ث.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>الحماية برمز PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>لا توجد تنزيلات بعد</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>افتح هذا الرابط أو امسح الرمز على جهاز في الشبكة نفسها.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>تحتاج المشاركة إلى خادم الاستقبال، وهو لا يعمل.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>كل الملفات (zip)</translation>
    </message>
</context>
</TS>
