<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>请在另一台设备上接受请求以继续。</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>出现提示时，请允许访问本地网络</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>应用信息</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>平均速度</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>返回主页</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>两台设备必须连接到同一 WiFi 网络。无需互联网，传输仅在本地进行。</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>两台设备必须连接到同一 Wi-Fi</translation>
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
        <translation>取消所有传输</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>这将停止所有正在进行的传输，并通知接收方。</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>取消所有传输？</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>接收方已取消传输。</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>取消请求</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>取消传输</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>取消传输？</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>选择文件、文件夹或文本以准备传输。</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>选择文件或文本以开始</translation>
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
        <translation>这将永久删除所有本地传输记录。</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>清除历史记录？</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>清除传输历史记录</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>连接超时。请确保两台设备连接到同一 WiFi。</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>无法连接到该设备。请确保另一台设备已打开 Lumaro。</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>无法打开文件夹。</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>无法打开链接。</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>默认保存位置</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>删除 (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>接下来将接入设备发现功能。</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>设备名称已保存。</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>附近有 %1 台设备</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>附近有 %1 台设备</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>文档和文件</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>用时</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>请确保所有设备连接到同一 WiFi 网络
并已打开 Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>剩余时间</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>第 %1 个文件，共 %2 个</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>文件已不存在。</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>不会从这里打开程序和脚本。请使用“在文件夹中显示”。</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>文件 %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>文件与存储</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>已从 %2 接收 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>已接收的文件</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>已选择 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>已发送的文件</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>已发送的文件</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>已向 %2 发送 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>指纹已复制</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>防火墙</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>来自 %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>隐藏传输历史记录</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>历史记录已清除</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>收到传输请求</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>项目已删除。</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>继续传输</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>本机设备证书</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>本地模式</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>本地传输</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>仅限本地传输</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>请确保其他设备已打开 Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>管理设备、存储和网络偏好设置。</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>附近的设备</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>近距离传输加密</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>网络与安全</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>网络不可用。请检查 WiFi 连接。</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 个文件</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>已删除 %1 个项目。</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>尚未发现设备</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>未找到传输记录</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>暂无传输记录</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>未在接收</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>已选择 %1 项</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>请确保另一台设备已打开 Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>打开保存文件夹</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>正在准备文件…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>随机名称</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>准备就绪，可以发送</translation>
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
        <translation>正在接收文件</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>正在接收文件</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>接收已关闭：端口 %1 已被占用。</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>接收已关闭：此系统不允许使用端口 %1。</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>接收已关闭：无法打开端口 %1。</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>在端口空出之前，其他设备无法向此设备发送。每 5 秒重试一次。</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>重命名设备</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>报告问题</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>同一 Wi-Fi / 热点</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>已保存</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>保存位置已更新。</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>正在扫描...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>正在扫描附近的设备...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>按名称或设备搜索…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>搜索语言…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>选择项目</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>选择附近的设备以继续</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>发送整个文件夹</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>发送方已取消此传输。</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>发送方</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>向附近的设备发送文件、文件夹和文本。</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>正在发送文件</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>正在发送文件…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>正在发送文件</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>正在发送到 %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>正在发送到 %1 台设备</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>与附近设备收发文件后，记录将显示在这里</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>发送文本</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>发送到 %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>会话</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>再显示 %1 项</translation>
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
        <translation>总计</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>停止</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>这将停止两台设备上的传输。</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>什么都能传，什么都不用连。</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>点按下方列表中的设备即可选择。</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>文本消息</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>此电脑</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>本周</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>剩余</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>提示</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS 已启用 ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>今天</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>总大小</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>传输已取消</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>传输完成！</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>传输完成</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>传输失败，请重试。</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>传输失败</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>传输已中断。接收方可能已断开连接。</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>通过 WiFi 传输文件 — 不消耗流量</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>接收完成！</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>请尝试其他搜索词或筛选条件。</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>输入或粘贴</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>在此输入或粘贴文本…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>正在等待 %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>正在等待响应…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>想要向你发送一个文件</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>想要向你发送 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>要发送什么？</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>Wi-Fi 直连</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>启用本地发现后，Windows 防火墙可能会请求网络访问权限。</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>昨天</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>你的网络</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>按地址添加</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>适用于阻止设备发现的网络：输入另一台设备的 IPv4 地址，如果端口不是 53318，也请一并输入。</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>正在询问 %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>请输入 IPv4 地址，例如 192.168.1.20，可在后面加上 :端口。</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1 没有响应。该设备上的 Lumaro 是否已打开，防火墙是否允许该端口？</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>请将此指纹与另一台设备“设置”中显示的指纹进行比较，一致时才添加。</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>名称（可选）</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>添加设备</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>自您上次传输以来，此设备的身份已更改</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 现在出示了不同的证书。仅在您预料到时才发送，例如在其上重新安装 Lumaro 之后。</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>身份已更改</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>之前的指纹</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>现在的指纹</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>仍然发送</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>已知设备</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>与您完成过传输的设备会记在这里。</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>按地址添加</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>接收文件</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>复制</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>代码已复制!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>已锁定</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>已加密</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>传输代码</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>到期时间</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>下载后</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>文件将被删除</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>保存到</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>选择保存位置</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>正在等待 Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>连接 Wi-Fi 后将自动开始下载</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>取消等待</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>等待 Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>正在下载 · 请保持应用打开</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>下载完成</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>文件已保存到你的设备</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>已保存 ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>已定时</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>定时传输</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>此文件暂不可用。
发送者将其定在了特定时间。</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>距可用还有</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>解锁时间 %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>准备好时通知我</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>你将收到通知</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>现已可用</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>通知已关闭 — 你不会收到提醒</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>请保持应用打开 — 传输解锁时会发出通知</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>文件可用时你将收到通知</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>传输已过期</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>此链接在下载前已过期。请让发送者创建新的传输。</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>文件已销毁</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>此文件设置为下载后销毁，现已永久删除。</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>已销毁</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>传输已取消</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>发送者取消了此传输。请让对方重新发送文件。</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>没有与此代码匹配的传输。请与发送者再次核对。</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>需要密码</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>此文件受密码保护</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>输入密码...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>传输已就绪</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>上传完成!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>把你的代码分享给接收者</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>点击复制</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>阅后即焚</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>分享代码</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>分享链接</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>开始新的传输</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>无法分享链接。请重试。</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>已复制 — 粘贴即可分享</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>扫码接收</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>将相机对准二维码</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>在 %1 打开</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>传输房间</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>传输房间列表</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>即将推出 — 在共享房间中与多人分享文件。</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>仅接收</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>正在等待有人向你发送文件...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>广播中</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>停止广播</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>已接收 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>已接收 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 个文件</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>预览全部 %1 个文件</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>正在保存文件...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>你已取消此传输。</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>传输在所有文件到达前停止了。</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>已接收文件</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>保存到</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>传输时间</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>传输用时不到 1 秒</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>使用流量</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>压缩包</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>未找到要发送的文件。</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>通过链接分享</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>来自 %1 的分享</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>全部下载</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>设备指纹</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>请与分享设备上显示的指纹进行比对。</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>输入 PIN 码</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>分享设备会显示此链接的 PIN 码。</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN 码错误。</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>错误的 PIN 码次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>停止分享</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>使用 PIN 码保护</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>下载记录</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>暂无下载</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>在同一网络中的设备上打开此链接或扫描二维码。</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>分享需要接收服务器，但它未在运行。</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>所有文件（zip）</translation>
    </message>
</context>
</TS>
