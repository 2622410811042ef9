<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>ยอมรับคำขอบนอุปกรณ์อีกเครื่องเพื่อดำเนินการต่อ</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>เพิ่มข้อความ</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>อนุญาตการเข้าถึงเครือข่ายภายในเมื่อระบบถาม</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>ข้อมูลแอป</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>ความเร็วเฉลี่ย</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>กลับไปหน้าแรก</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>อุปกรณ์ทั้งสองต้องอยู่ในเครือข่าย WiFi เดียวกัน ไม่ต้องใช้อินเทอร์เน็ต — การโอนจะอยู่ภายในเครือข่ายเท่านั้น</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>อุปกรณ์ทั้งสองต้องอยู่ใน Wi-Fi เดียวกัน</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>ยกเลิกทั้งหมด</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>ยกเลิกการโอนทั้งหมด</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>การดำเนินการนี้จะหยุดการโอนที่กำลังดำเนินอยู่ทั้งหมดและแจ้งให้ผู้รับทราบ</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>ยกเลิกการโอนทั้งหมดใช่ไหม</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>ผู้รับยกเลิกการโอนแล้ว</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>ยกเลิกคำขอ</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>ยกเลิกการโอน</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>ยกเลิกการโอนใช่ไหม</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>เลือกไฟล์ โฟลเดอร์ หรือข้อความเพื่อเตรียมการโอน</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>เลือกไฟล์หรือข้อความเพื่อเริ่มต้น</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>การดำเนินการนี้จะลบบันทึกการโอนทั้งหมดในเครื่องอย่างถาวร</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>ล้างประวัติใช่ไหม</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>ล้างประวัติการโอน</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>การเชื่อมต่อหมดเวลา ตรวจสอบว่าอุปกรณ์ทั้งสองอยู่ใน WiFi เดียวกัน</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>เชื่อมต่อกับอุปกรณ์ไม่ได้ ตรวจสอบว่าได้เปิด Lumaro บนอุปกรณ์อีกเครื่องแล้ว</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>เปิดโฟลเดอร์ไม่ได้</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>เปิดลิงก์ไม่ได้</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>ข้อมูล</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>ตำแหน่งบันทึกเริ่มต้น</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>ลบ (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>ระบบค้นหาอุปกรณ์จะเชื่อมต่อในขั้นตอนถัดไป</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>ชื่ออุปกรณ์</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>บันทึกชื่ออุปกรณ์แล้ว</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>อุปกรณ์ใกล้เคียง %1 เครื่อง</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>อุปกรณ์ใกล้เคียง %1 เครื่อง</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>เอกสารและไฟล์</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>ก่อนหน้านี้</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>ตรวจสอบว่าอุปกรณ์ทั้งหมดอยู่ในเครือข่าย WiFi เดียวกัน
และเปิด Lumaro ไว้</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>เวลาโดยประมาณ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>ไฟล์ที่ %1 จาก %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>ไม่มีไฟล์นี้แล้ว</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>โปรแกรมและสคริปต์จะไม่ถูกเปิดจากที่นี่ ใช้ แสดงในโฟลเดอร์</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>ไฟล์ %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>ไฟล์และพื้นที่เก็บข้อมูล</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>ได้รับ %1 ไฟล์จาก %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ไฟล์ที่ได้รับ</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>เลือกแล้ว %1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>ไฟล์ที่ส่ง</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ไฟล์ที่ส่ง</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>ส่ง %1 ไฟล์ไปยัง %2 แล้ว</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>คัดลอกลายนิ้วมือแล้ว</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>ไฟร์วอลล์</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>จาก %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>ซ่อนประวัติการโอน</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>ล้างประวัติแล้ว</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>การโอนขาเข้า</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>ลบรายการแล้ว</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>โอนต่อ</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>ภายใน</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>ใบรับรองของอุปกรณ์นี้</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>การโอนภายในเครือข่าย</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>โอนภายในเครือข่ายเท่านั้น</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>ตรวจสอบว่าอุปกรณ์อื่นเปิด Lumaro ไว้</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>จัดการการตั้งค่าอุปกรณ์ พื้นที่เก็บข้อมูล และเครือข่ายของคุณ</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>อุปกรณ์ใกล้เคียง</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>การเข้ารหัสการโอนระยะใกล้</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>เครือข่ายและความปลอดภัย</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>เข้าถึงเครือข่ายไม่ได้ ตรวจสอบการเชื่อมต่อ WiFi ของคุณ</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>ลบ %1 รายการแล้ว</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>ยังไม่พบอุปกรณ์</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>ไม่มีไฟล์</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>ไม่พบการโอน</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>ยังไม่มีการโอน</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>ไม่ได้รับ</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>เลือกแล้ว %1 รายการ</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>ตรวจสอบว่าอุปกรณ์อีกเครื่องเปิด Lumaro ไว้</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>เปิดโฟลเดอร์ที่บันทึก</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>กำลังเตรียมไฟล์…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>ชื่อแบบสุ่ม</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>พร้อมส่ง</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>ได้รับแล้ว</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>ผู้รับ</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>กำลังรับ…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>กำลังรับไฟล์</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>กำลังรับไฟล์หลายรายการ</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>ปิดการรับอยู่: พอร์ต %1 ถูกใช้งานอยู่</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>ปิดการรับอยู่: ระบบนี้ไม่อนุญาตให้ใช้พอร์ต %1</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>ปิดการรับอยู่: ไม่สามารถเปิดพอร์ต %1 ได้</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>อุปกรณ์อื่นจะส่งมายังอุปกรณ์นี้ไม่ได้จนกว่าพอร์ตจะว่าง กำลังลองใหม่ทุก 5 วินาที</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>บันทึกประจำรุ่น</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>เปลี่ยนชื่ออุปกรณ์</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>รายงานข้อบกพร่อง</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>สแกนอีกครั้ง</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Wi-Fi / ฮอตสปอตเดียวกัน</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>อัปเดตตำแหน่งบันทึกแล้ว</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>กำลังสแกน...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>กำลังสแกนหาอุปกรณ์ใกล้เคียง...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>ค้นหาตามชื่อหรืออุปกรณ์…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>ค้นหาภาษา…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>เลือกรายการ</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>เลือกภาษา</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>เลือกอุปกรณ์ใกล้เคียงเพื่อดำเนินการต่อ</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>ส่งทั้งโฟลเดอร์</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>ผู้ส่งยกเลิกการโอนนี้แล้ว</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>ผู้ส่ง</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>ส่งไฟล์ โฟลเดอร์ และข้อความไปยังอุปกรณ์ใกล้เคียง</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>กำลังส่งไฟล์</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>กำลังส่งไฟล์…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>กำลังส่งไฟล์หลายรายการ</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>กำลังส่งไปยัง %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>กำลังส่งไปยังอุปกรณ์ %1 เครื่อง</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>ส่งหรือรับไฟล์กับอุปกรณ์ใกล้เคียง แล้วรายการจะแสดงที่นี่</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>ส่งข้อความ</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>ส่งไปยัง %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>ส่งแล้ว</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>เซสชัน</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>แสดงน้อยลง</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>แสดงเพิ่มอีก %1 รายการ</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>เอฟเฟกต์เสียง</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>ความเร็ว</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>รวม</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>หยุด</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>การดำเนินการนี้จะหยุดการโอนบนอุปกรณ์ทั้งสองเครื่อง</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>โอนได้ทุกอย่าง ไม่ต้องเชื่อมต่ออะไรเลย</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>แตะอุปกรณ์ในรายการด้านล่างเพื่อเลือก</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>ข้อความตัวอักษร</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>พีซีเครื่องนี้</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>สัปดาห์นี้</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>คงเหลือ</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>เคล็ดลับ</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS ทำงานอยู่ ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>วันนี้</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>ขนาดรวม</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>ยกเลิกการโอนแล้ว</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>โอนเสร็จสมบูรณ์!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>โอนเสร็จสมบูรณ์</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>การโอนล้มเหลว โปรดลองอีกครั้ง</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>การโอนล้มเหลว</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>การโอนหยุดชะงัก ผู้รับอาจขาดการเชื่อมต่อ</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>โอนไฟล์ผ่าน WiFi — ไม่เปลืองดาต้าเลย</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>ได้รับการโอนแล้ว!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>ลองใช้คำค้นหาหรือตัวกรองอื่น</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>พิมพ์หรือวาง</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>พิมพ์หรือวางข้อความของคุณที่นี่…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>กำลังรอ %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>กำลังรอการตอบกลับ…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>ต้องการส่งไฟล์ให้คุณ</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>ต้องการส่ง %1 ไฟล์ให้คุณ</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>คุณจะส่งอะไร</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>ไฟร์วอลล์ของ Windows อาจขอสิทธิ์เข้าถึงเครือข่ายเมื่อเปิดการค้นหาภายในเครือข่าย</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>เมื่อวาน</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>เครือข่ายของคุณ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>เพิ่มด้วยที่อยู่</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>สำหรับเครือข่ายที่บล็อกการค้นหา: ป้อนที่อยู่ IPv4 ของอุปกรณ์อีกเครื่อง และพอร์ตหากไม่ใช่ 53318</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>กำลังสอบถาม %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>ป้อนที่อยู่ IPv4 เช่น 192.168.1.20 ตามด้วย :พอร์ต ได้</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>ไม่มีการตอบกลับจาก %1 Lumaro เปิดอยู่บนอุปกรณ์นั้นหรือไม่ และไฟร์วอลล์อนุญาตพอร์ตนั้นหรือไม่</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>เปรียบเทียบลายนิ้วมือนี้กับที่แสดงในการตั้งค่าของอุปกรณ์อีกเครื่อง เพิ่มเฉพาะเมื่อตรงกันเท่านั้น</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>ชื่อ (ไม่บังคับ)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>ตัวตนของอุปกรณ์นี้เปลี่ยนไปตั้งแต่การถ่ายโอนครั้งล่าสุดของคุณ</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 แสดงใบรับรองที่ต่างออกไปแล้ว ส่งเฉพาะเมื่อคุณคาดไว้ เช่น หลังจากติดตั้ง Lumaro ใหม่บนเครื่องนั้น</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>ตัวตนเปลี่ยน</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>ลายนิ้วมือก่อนหน้า</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>ลายนิ้วมือปัจจุบัน</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>ส่งต่อไป</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>อุปกรณ์ที่รู้จัก</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>อุปกรณ์ที่คุณถ่ายโอนสำเร็จด้วยจะถูกจดจำไว้ที่นี่</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>ลืม</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>เพิ่มด้วยที่อยู่แล้ว</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>รับไฟล์</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>คัดลอกรหัสแล้ว!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ล็อกอยู่</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>เข้ารหัส</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>รหัสการโอน</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>ไม่ระบุชื่อ</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>หมดอายุใน</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>หลังดาวน์โหลด</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>ไฟล์จะถูกลบ</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>บันทึกไปที่</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>เลือกที่บันทึก</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>กำลังรอ Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>การดาวน์โหลดจะเริ่มเองเมื่อเชื่อมต่อ Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>เลิกรอ</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>ดาวน์โหลดเลย</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>รอ Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>กำลังดาวน์โหลด · โปรดเปิดแอปค้างไว้</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>ดาวน์โหลดเสร็จแล้ว</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>บันทึกไฟล์ลงในอุปกรณ์แล้ว</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>บันทึกแล้ว ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ตั้งเวลาไว้</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>การโอนที่ตั้งเวลาไว้</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>ไฟล์นี้ยังไม่พร้อมใช้งาน
ผู้ส่งตั้งเวลาไว้ตามเวลาที่กำหนด</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>พร้อมในอีก</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>ปลดล็อก %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>รหัส</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>แจ้งเตือนเมื่อพร้อม</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>คุณจะได้รับการแจ้งเตือน</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>พร้อมแล้ว</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>หมดอายุ</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>ปิดการแจ้งเตือนแล้ว — คุณจะไม่ได้รับการเตือน</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>เปิดแอปค้างไว้ — การแจ้งเตือนจะมาเมื่อการโอนปลดล็อก</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>คุณจะได้รับการแจ้งเตือนเมื่อไฟล์พร้อม</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>การโอนหมดอายุ</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>ลิงก์นี้หมดอายุก่อนถูกดาวน์โหลด ขอให้ผู้ส่งสร้างการโอนใหม่</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>ไฟล์ถูกทำลาย</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>ไฟล์นี้ตั้งให้ทำลายหลังดาวน์โหลด และถูกลบถาวรแล้ว</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>ถูกทำลาย</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>ยกเลิกการโอนแล้ว</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>ผู้ส่งยกเลิกการโอนนี้ ขอให้ส่งไฟล์อีกครั้ง</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>ไม่พบ</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>ไม่มีการโอนที่ตรงกับรหัสนี้ ตรวจสอบกับผู้ส่งอีกครั้ง</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>ไม่พบ</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>ต้องใช้รหัสผ่าน</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>ไฟล์นี้ป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>ป้อนรหัสผ่าน...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>การโอนพร้อมแล้ว</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>อัปโหลดเสร็จแล้ว!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>แชร์รหัสให้ผู้รับ</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>คลิกเพื่อคัดลอก</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>ทำลาย</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>แชร์รหัส</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>แชร์ลิงก์</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>เริ่มการโอนใหม่</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>แชร์ลิงก์ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>คัดลอกแล้ว — วางเพื่อแชร์</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>สแกนเพื่อรับ</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>เล็งกล้องไปที่คิวอาร์โค้ด</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>เปิดที่ %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>ห้องโอนไฟล์</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>ห้องโอนไฟล์ทั้งหมด</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>เร็ว ๆ นี้ — แชร์ไฟล์กับหลายคนในห้องเดียวกัน</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>รับอย่างเดียว</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>กำลังเริ่ม...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>กำลังรอให้มีคนส่งไฟล์ถึงคุณ...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>กำลังประกาศ</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>หยุดประกาศ</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>ได้รับ %1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>ได้รับ %1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>ดูตัวอย่างทั้ง %1 ไฟล์</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>ฉัน</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>กำลังบันทึกไฟล์...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>คุณยกเลิกการโอนนี้แล้ว</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>การโอนหยุดก่อนที่ไฟล์ทั้งหมดจะมาถึง</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>ไฟล์ที่ได้รับ</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>บันทึกไว้ที่</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>เวลาในการโอน</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>โอนใน &lt; 1 วิ</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>ข้อมูลที่ใช้</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>ศูนย์</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>เอกสาร</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>ไม่พบไฟล์ที่จะส่ง</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>แชร์ผ่านลิงก์</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>แชร์จาก %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>ดาวน์โหลดทั้งหมด</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>ลายนิ้วมือของอุปกรณ์</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>เปรียบเทียบกับลายนิ้วมือที่แสดงบนอุปกรณ์ที่แชร์</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>ป้อน PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>อุปกรณ์ที่แชร์จะแสดง PIN ของลิงก์นี้</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN ไม่ถูกต้อง</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>ป้อน PIN ผิดหลายครั้งเกินไป ลองอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>หยุดแชร์</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>ป้องกันด้วย PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>การดาวน์โหลด</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>ยังไม่มีการดาวน์โหลด</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>เปิดลิงก์นี้หรือสแกนโค้ดบนอุปกรณ์ในเครือข่ายเดียวกัน</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>การแชร์ต้องใช้เซิร์ฟเวอร์รับไฟล์ ซึ่งไม่ได้ทำงานอยู่</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>ไฟล์ทั้งหมด (zip)</translation>
    </message>
</context>
</TS>
