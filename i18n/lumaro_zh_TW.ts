<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>請在另一台裝置上接受要求以繼續。</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>新增文字</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>出現提示時，請允許存取區域網路</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>應用程式資訊</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>平均速度</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>返回首頁</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>兩台裝置必須連上同一個 WiFi 網路。不需要網際網路，傳輸只在區域網路內進行。</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>兩台裝置必須連上同一個 Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>取消所有傳輸</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>這會停止所有進行中的傳輸，並通知接收方。</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>要取消所有傳輸嗎？</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>接收方已取消傳輸。</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>取消要求</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>取消傳輸</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>要取消傳輸嗎？</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>選擇檔案、資料夾或文字以準備傳輸。</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>選擇檔案或文字即可開始</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>這會永久刪除所有本機傳輸紀錄。</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>要清除紀錄嗎？</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>清除傳輸紀錄</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>連線逾時。請確認兩台裝置連上同一個 WiFi。</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>無法連線到裝置。請確認另一台裝置已開啟 Lumaro。</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>無法開啟資料夾。</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>無法開啟連結。</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>預設儲存位置</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>刪除 (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>接下來將串接裝置探索功能。</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>已儲存裝置名稱。</translation>
    </message>
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>附近有 %1 台裝置</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>附近有 %1 台裝置</translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>文件與檔案</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>耗時</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>請確認所有裝置都連上同一個 WiFi 網路
並已開啟 Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>剩餘時間</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>第 %1 個檔案，共 %2 個</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>檔案 %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>檔案與儲存空間</translation>
    </message>
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>已從 %2 接收 %1 個檔案</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>已接收的檔案</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>已選取 %1 個檔案</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>已傳送的檔案</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>已傳送的檔案</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>已傳送 %1 個檔案給 %2</translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>已複製指紋</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>防火牆</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>來自 %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>隱藏傳輸紀錄</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>紀錄</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>已清除紀錄</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>收到傳輸要求</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>已刪除項目。</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>繼續傳輸</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>區域網路</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>本機裝置憑證</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>區域網路模式</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>區域網路傳輸</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>僅限區域網路傳輸</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>請確認其他裝置已開啟 Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>管理裝置、儲存空間和網路偏好設定。</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>附近的裝置</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>近距離傳輸加密</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>網路與安全性</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>無法連上網路。請檢查 WiFi 連線。</translation>
    </message>
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 個檔案</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>已刪除 %1 個項目。</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>尚未找到裝置</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>沒有檔案</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>找不到要傳送的檔案。</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>找不到傳輸紀錄</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>尚無傳輸紀錄</translation>
    </message>
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>已選取 %1 項</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>請確認另一台裝置已開啟 Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>開啟儲存資料夾</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>正在準備檔案…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>隨機名稱</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>已準備好傳送</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>接收方</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>正在接收…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>正在接收檔案</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>正在接收檔案</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>接收已關閉：連接埠 %1 已被占用。</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>在連接埠空出之前，其他裝置無法傳送到此裝置。每 5 秒重試一次。</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>版本資訊</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>重新命名裝置</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>回報錯誤</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>同一個 Wi-Fi / 熱點</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>已儲存</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>已更新儲存位置。</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>正在掃描...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>正在掃描附近的裝置...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>依名稱或裝置搜尋…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>搜尋語言…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>選取項目</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>選擇語言</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>選擇附近的裝置以繼續</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>傳送整個資料夾</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>傳送方已取消此傳輸。</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>傳送方</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>將檔案、資料夾和文字傳送到附近的裝置。</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>正在傳送檔案</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>正在傳送檔案…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>正在傳送檔案</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>正在傳送到 %1...</translation>
    </message>
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>正在傳送到 %1 台裝置</translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>與附近裝置傳送或接收檔案後，紀錄會顯示在這裡</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>傳送文字</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>傳送到 %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>工作階段</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>顯示較少</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>再顯示 %1 項</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>停止</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>這會停止兩台裝置上的傳輸。</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>什麼都能傳，什麼都不用連。</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>點選下方清單中的裝置即可選取。</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>文字訊息</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>本機</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>本週</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>後完成</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>提示</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS 已啟用 ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>今天</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>總大小</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>已取消傳輸</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>傳輸完成！</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>傳輸完成</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>傳輸失敗，請再試一次。</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>傳輸失敗</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>傳輸已中斷。接收方可能已中斷連線。</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>透過 WiFi 傳輸檔案 — 不耗用行動數據</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>接收完成！</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>請試試其他搜尋字詞或篩選條件。</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>輸入或貼上</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>在此輸入或貼上文字…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>正在等待 %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>正在等待回應…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>想傳送一個檔案給你</translation>
    </message>
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>想傳送 %1 個檔案給你</translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>要傳送什麼？</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>Wi-Fi 直連</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>啟用區域網路探索後，Windows 防火牆可能會要求網路存取權限。</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>昨天</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>你的網路</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
