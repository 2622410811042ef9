<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Chấp nhận yêu cầu trên thiết bị kia để tiếp tục.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Thêm văn bản</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Cho phép truy cập mạng cục bộ khi được hỏi</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Thông tin ứng dụng</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Tốc độ trung bình</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Về trang chủ</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Cả hai thiết bị phải dùng cùng một mạng WiFi. Không cần Internet — dữ liệu chỉ truyền trong mạng cục bộ.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Cả hai thiết bị phải dùng cùng mạng Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Hủy tất cả</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Hủy tất cả lượt chuyển</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Thao tác này sẽ dừng mọi lượt chuyển đang diễn ra và thông báo cho người nhận.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Hủy tất cả lượt chuyển?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Người nhận đã hủy lượt chuyển.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Hủy yêu cầu</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Hủy chuyển</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Hủy lượt chuyển?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Chọn tệp, thư mục hoặc văn bản để chuẩn bị chuyển.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Chọn tệp hoặc văn bản để bắt đầu</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Thao tác này sẽ xóa vĩnh viễn mọi bản ghi chuyển tệp trên máy.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Xóa lịch sử?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Xóa lịch sử chuyển</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Hoàn tất</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Hết thời gian kết nối. Hãy đảm bảo cả hai thiết bị dùng cùng mạng WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Không thể kết nối với thiết bị. Hãy đảm bảo Lumaro đang mở trên thiết bị kia.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Không thể mở thư mục.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Không thể mở liên kết.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Vị trí lưu mặc định</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Xóa (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Tính năng dò tìm thiết bị sẽ được kết nối ở bước tiếp theo.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Đã lưu tên thiết bị.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 thiết bị ở gần</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 thiết bị ở gần</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Tài liệu và tệp</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Trước đó</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Hãy đảm bảo mọi thiết bị dùng cùng mạng WiFi
và đang mở Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>CÒN LẠI</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Tệp %1 trong số %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Tệp không còn ở đó.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Chương trình và tập lệnh không được mở từ đây. Hãy dùng Hiện trong thư mục.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Tệp %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Tệp và bộ nhớ</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>Đã nhận %1 tệp từ %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>TỆP ĐÃ NHẬN</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>Đã chọn %1 tệp</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Tệp đã gửi</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>TỆP ĐÃ GỬI</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>Đã gửi %1 tệp tới %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Đã sao chép dấu vân tay</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Tường lửa</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Từ %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Ẩn lịch sử chuyển</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Đã xóa lịch sử</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Lượt chuyển đến</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Đã xóa mục.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Tiếp tục chuyển</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Cục bộ</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Chứng chỉ thiết bị cục bộ</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Chế độ cục bộ</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Chuyển cục bộ</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Chỉ chuyển cục bộ</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Hãy đảm bảo các thiết bị khác đang mở Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Quản lý tùy chọn thiết bị, bộ nhớ và mạng của bạn.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>THIẾT BỊ Ở GẦN</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Mã hóa chuyển tệp lân cận</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Mạng và bảo mật</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Không thể truy cập mạng. Hãy kiểm tra kết nối WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 tệp</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Đã xóa %1 mục.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Chưa tìm thấy thiết bị nào</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Không có tệp</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Không tìm thấy lượt chuyển nào</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Chưa có lượt chuyển nào</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Không nhận</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>Đã chọn %1</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Hãy đảm bảo thiết bị kia đang mở Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Mở thư mục lưu</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Đang chuẩn bị tệp…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Tên ngẫu nhiên</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Sẵn sàng gửi</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Người nhận</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Đang nhận…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Đang nhận tệp</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Đang nhận các tệp</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Đã tắt nhận: cổng %1 đang được sử dụng.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Đã tắt nhận: hệ thống này không cho phép dùng cổng %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Đã tắt nhận: không thể mở cổng %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Các thiết bị khác không thể gửi đến thiết bị này cho đến khi cổng được giải phóng. Đang thử lại sau mỗi 5 giây.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Ghi chú phát hành</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Đổi tên thiết bị</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Quét lại</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Cùng Wi-Fi / điểm phát sóng</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ĐÃ LƯU</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Đã cập nhật vị trí lưu.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Đang quét...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Đang quét thiết bị ở gần...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Tìm theo tên hoặc thiết bị…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Tìm ngôn ngữ…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Chọn mục</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Chọn một thiết bị ở gần để tiếp tục</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Gửi cả thư mục</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Người gửi đã hủy lượt chuyển này.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Người gửi</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Gửi tệp, thư mục và văn bản tới các thiết bị ở gần.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Đang gửi tệp</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Đang gửi tệp…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Đang gửi các tệp</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Đang gửi tới %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Đang gửi tới %1 thiết bị</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Gửi hoặc nhận tệp ở gần, chúng sẽ xuất hiện tại đây</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Gửi văn bản</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Gửi tới %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>PHIÊN</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Ẩn bớt</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Hiện thêm %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Hiệu ứng âm thanh</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>TỐC ĐỘ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Dừng lại</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Thao tác này sẽ dừng lượt chuyển trên cả hai thiết bị.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Chuyển mọi thứ. Không cần kết nối.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Nhấn vào một thiết bị trong danh sách bên dưới để chọn.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Tin nhắn văn bản</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>PC này</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>TUẦN NÀY</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>còn lại</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>MẸO</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS đang bật ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>HÔM NAY</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Tổng dung lượng</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Đã hủy chuyển</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Chuyển hoàn tất!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Chuyển hoàn tất</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Chuyển không thành công. Vui lòng thử lại.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Chuyển không thành công</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Quá trình chuyển bị gián đoạn. Có thể người nhận đã mất kết nối.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Chuyển tệp qua WiFi — không tốn dữ liệu di động</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Đã nhận xong!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Hãy thử từ khóa hoặc bộ lọc khác.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Nhập hoặc dán</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Nhập hoặc dán văn bản vào đây…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Đang chờ %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Đang chờ phản hồi…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>muốn gửi cho bạn một tệp</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>muốn gửi cho bạn %1 tệp</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>BẠN MUỐN GỬI GÌ?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Tường lửa Windows có thể yêu cầu quyền truy cập mạng khi bật tính năng dò tìm cục bộ.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>HÔM QUA</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>MẠNG CỦA BẠN</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Thêm bằng địa chỉ</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Cho các mạng chặn tính năng dò tìm: nhập địa chỉ IPv4 của thiết bị kia, và cổng nếu không phải 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Đang hỏi %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Nhập địa chỉ IPv4 như 192.168.1.20, có thể kèm :cổng.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Không có phản hồi từ %1. Lumaro có đang mở trên thiết bị đó không, và tường lửa có cho phép cổng không?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Hãy so sánh vân tay này với vân tay hiển thị trong Cài đặt của thiết bị kia. Chỉ thêm khi chúng khớp nhau.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Tên (không bắt buộc)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Thêm thiết bị</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Danh tính của thiết bị này đã thay đổi kể từ lần truyền gần nhất của bạn</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 hiện trình một chứng chỉ khác. Chỉ gửi nếu bạn đã biết trước, ví dụ sau khi cài lại Lumaro trên thiết bị đó.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Danh tính đã đổi</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Vân tay trước đây</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Vân tay hiện tại</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Vẫn gửi</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Thiết bị đã biết</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Các thiết bị bạn hoàn tất việc truyền sẽ được ghi nhớ ở đây.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Quên</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Đã thêm bằng địa chỉ</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Nhận tệp</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>SAO CHÉP</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Đã sao chép mã!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ĐÃ KHÓA</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ĐÃ MÃ HÓA</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Mã chuyển</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Ẩn danh</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Hết hạn sau</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Sau khi tải xuống</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Tệp sẽ bị xóa</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>LƯU VÀO</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Chọn nơi lưu</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Đang chờ Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Tải xuống tự bắt đầu khi có Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Hủy chờ</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Tải xuống ngay</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Chờ Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Đang tải xuống · Vui lòng giữ ứng dụng mở</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Đã tải xuống xong</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Đã lưu tệp vào thiết bị</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Mở tệp</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Đã lưu ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ĐÃ LÊN LỊCH</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Lượt chuyển đã lên lịch</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Tệp này chưa có sẵn.
Người gửi đã lên lịch cho một thời điểm cụ thể.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>CÓ SẴN SAU</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Mở khóa %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Báo khi sẵn sàng</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Bạn sẽ được báo</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Có sẵn ngay</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Đã hết hạn</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Đã tắt thông báo — bạn sẽ không được nhắc</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Giữ ứng dụng mở — thông báo đến khi lượt chuyển mở khóa</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Bạn sẽ được báo khi tệp có sẵn</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Lượt chuyển đã hết hạn</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Liên kết đã hết hạn trước khi được tải xuống. Hãy nhờ người gửi tạo lượt chuyển mới.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Tệp đã bị hủy</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Tệp này được đặt để hủy sau khi tải xuống. Tệp đã bị xóa vĩnh viễn.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Đã hủy tệp</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Lượt chuyển đã bị hủy</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Người gửi đã hủy lượt chuyển này. Hãy nhờ họ gửi lại tệp.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Không tìm thấy</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Không có lượt chuyển nào khớp với mã này. Hãy kiểm tra lại với người gửi.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Không tìm thấy</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Tệp này được bảo vệ bằng mật khẩu</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Nhập mật khẩu...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Lượt chuyển đã sẵn sàng</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Tải lên hoàn tất!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Chia sẻ mã cho người nhận</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Nhấp để sao chép</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Tự hủy</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Chia sẻ mã</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Chia sẻ liên kết</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Lượt chuyển mới</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Không chia sẻ được liên kết. Vui lòng thử lại.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Đã sao chép — dán để chia sẻ</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Quét để nhận</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Hướng máy ảnh vào mã QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Mở tại %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Phòng chuyển tệp</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Các phòng chuyển tệp</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Sắp ra mắt — chia sẻ tệp với nhiều người trong một phòng chung.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Chỉ nhận</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Đang khởi động...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Đang chờ ai đó gửi tệp cho bạn...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Đang phát</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Dừng phát</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Đã nhận %1 tệp</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Đã nhận %1 tệp</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 tệp</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Xem trước cả %1 tệp</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Tôi</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Tiến độ</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Đang lưu tệp...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Đang lưu...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Bạn đã hủy lần truyền này.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Quá trình truyền dừng trước khi nhận đủ tệp.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Tệp đã nhận</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Đã lưu vào</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Thời gian truyền</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Truyền &lt; 1 giây</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dữ liệu đã dùng</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Không</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Tệp nén</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Không tìm thấy tệp nào để gửi.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Chia sẻ qua liên kết</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Được chia sẻ từ %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Tải xuống tất cả</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Dấu vân tay thiết bị</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Hãy so sánh với dấu vân tay hiển thị trên thiết bị chia sẻ.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Nhập mã PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Thiết bị chia sẻ hiển thị mã PIN cho liên kết này.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Mã PIN sai.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Nhập sai mã PIN quá nhiều lần. Hãy thử lại sau %1 giây.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Bảo vệ bằng mã PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Lượt tải xuống</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Chưa có lượt tải xuống nào</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Mở liên kết này hoặc quét mã trên một thiết bị trong cùng mạng.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Chia sẻ cần máy chủ nhận, nhưng máy chủ này không chạy.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Tất cả tệp (zip)</translation>
    </message>
</context>
</TS>
