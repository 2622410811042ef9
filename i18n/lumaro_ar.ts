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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>تعذّر الاتصال بالجهاز. تأكد من أن Lumaro مفتوح على الجهاز الآخر.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 جهاز قريب</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>أجهزة قريبة: %1</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>تم استلام %1 ملف(ات) من %2</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>الملفات المستلمة</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>الملفات المحددة: %1</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>الملفات المرسلة</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>الملفات المرسلة</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>تم إرسال %1 ملف(ات) إلى %2</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 ملف</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>تم حذف %1 من العناصر.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>لم يتم العثور على أجهزة بعد</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>لم يتم العثور على ملفات لإرسالها.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>تم تحديد %1</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>متصل</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>جارٍ الإرسال إلى %1 من الأجهزة</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>يريد إرسال %1 من الملفات إليك</translation>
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
</context>
</TS>
