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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Không thể kết nối với thiết bị. Hãy đảm bảo Lumaro đang mở trên thiết bị kia.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 thiết bị ở gần</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>%1 thiết bị ở gần</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>Đã nhận %1 tệp từ %2</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>TỆP ĐÃ NHẬN</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>Đã chọn %1 tệp</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Tệp đã gửi</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>TỆP ĐÃ GỬI</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>Đã gửi %1 tệp tới %2</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 tệp</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>Đã xóa %1 mục.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Chưa tìm thấy thiết bị nào</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Không có tệp</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Không tìm thấy tệp nào để gửi.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>Đã chọn %1</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Trực tuyến</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Đang gửi tới %1 thiết bị</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>muốn gửi cho bạn %1 tệp</translation>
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
</context>
</TS>
