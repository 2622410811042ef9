<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>続行するには、相手のデバイスでリクエストを承諾してください。</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>確認が表示されたら、ローカルネットワークへのアクセスを許可してください</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>アプリ情報</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>平均速度</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>両方のデバイスを同じ WiFi ネットワークに接続してください。インターネットは不要で、転送はローカルで完結します。</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>両方のデバイスを同じ Wi-Fi に接続してください</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>すべての転送をキャンセル</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>進行中のすべての転送を停止し、受信者に通知します。</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>すべての転送をキャンセルしますか？</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>受信者が転送をキャンセルしました。</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>リクエストをキャンセル</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>転送をキャンセル</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>転送をキャンセルしますか？</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>ファイル、フォルダー、またはテキストを選んで転送を準備します。</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>ファイルまたはテキストを選んで開始</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>ローカルの転送記録がすべて完全に削除されます。</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>履歴を消去しますか？</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>転送履歴を消去</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>接続がタイムアウトしました。両方のデバイスが同じ WiFi に接続されていることを確認してください。</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>デバイスに接続できませんでした。相手のデバイスで Lumaro が開いていることを確認してください。</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>フォルダーを開けませんでした。</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>リンクを開けませんでした。</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>デフォルトの保存先</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>削除 (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>デバイス検出は次の段階で接続されます。</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>デバイス名を保存しました。</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>近くに %1 台のデバイス</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>近くに %1 台のデバイス</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>ドキュメントとファイル</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>すべてのデバイスが同じ WiFi ネットワークに接続され、
Lumaro が開いていることを確認してください</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>残り時間</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>ファイル %1 / %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>ファイルはもうありません。</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>プログラムやスクリプトはここからは開きません。「フォルダーに表示」を使ってください。</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>ファイル %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>ファイルとストレージ</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%2 から %1 件のファイルを受信しました</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>受信したファイル</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 件のファイルを選択中</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>送信したファイル</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>送信したファイル</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%2 に %1 件のファイルを送信しました</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>フィンガープリントをコピーしました</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>ファイアウォール</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>%1 から</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>転送履歴を非表示</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>履歴を消去しました</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>受信リクエスト</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>項目を削除しました。</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>続ける</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>ローカルデバイス証明書</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>ローカルモード</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>ローカル転送</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>ローカル転送のみ</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>他のデバイスで Lumaro が開いていることを確認してください</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>デバイス、ストレージ、ネットワークの設定を管理します。</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>近くのデバイス</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>近距離転送の暗号化</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>ネットワークとセキュリティ</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>ネットワークに接続できません。WiFi 接続を確認してください。</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 件のファイル</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 件の項目を削除しました。</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>デバイスはまだ見つかっていません</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>結果なし</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>転送が見つかりません</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>転送はまだありません</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>受信停止中</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 件を選択中</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>相手のデバイスで Lumaro が開いていることを確認してください</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>保存フォルダーを開く</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>ファイルを準備しています…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>ランダムな名前</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>送信準備完了</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>受信済み</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>受信者</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>受信中…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>ファイルを受信中</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>ファイルを受信中</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>受信はオフです：ポート %1 は使用中です。</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>受信はオフです：このシステムではポート %1 を使用できません。</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>受信はオフです：ポート %1 を開けませんでした。</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>ポートが空くまで、他のデバイスからこのデバイスへ送信できません。5 秒ごとに再試行します。</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>デバイス名を変更</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>バグを報告</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>同じ Wi-Fi / ホットスポット</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>保存済み</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>保存先を更新しました。</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>スキャン中...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>近くのデバイスをスキャンしています...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>名前またはデバイスで検索…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>言語を検索…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>項目を選択</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>言語を選択</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>続行するには近くのデバイスを選択してください</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>フォルダーごと送信</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>送信者がこの転送をキャンセルしました。</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>送信者</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>ファイル、フォルダー、テキストを近くのデバイスに送信できます。</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>ファイルを送信中</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>ファイルを送信中…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>ファイルを送信中</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>%1 に送信中...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>%1 台のデバイスに送信中</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>近くのデバイスとファイルを送受信すると、ここに表示されます</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>テキストを送信</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>%1 に送信</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>セッション</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>さらに %1 件を表示</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>効果音</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>中止する</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>両方のデバイスで転送が停止されます。</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>何でも送れる。面倒な接続は不要。</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>下のリストでデバイスをタップして選択してください。</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>テキストメッセージ</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>この PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>今週</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>残り</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>ヒント</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS 有効 ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>今日</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>転送がキャンセルされました</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>転送完了！</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>転送完了</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>転送に失敗しました。もう一度お試しください。</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>転送失敗</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>転送が中断されました。受信者の接続が切断された可能性があります。</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>WiFi でファイルを転送 — データ通信量ゼロ</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>受信完了！</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>別のキーワードまたはフィルターをお試しください。</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>入力または貼り付け</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>ここにテキストを入力または貼り付け…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>%1 の応答を待っています</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>応答を待っています…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>ファイルを送信しようとしています</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>%1 件のファイルを送信しようとしています</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>何を送信しますか？</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>Wi-Fi ダイレクト</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>ローカル検出を有効にすると、Windows ファイアウォールがネットワーク アクセスの許可を求める場合があります。</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>昨日</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>お使いのネットワーク</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>アドレスで追加</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>検出をブロックするネットワーク向け: 相手のデバイスの IPv4 アドレスと、53318 以外ならポートを入力してください。</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1 に問い合わせ中…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>192.168.1.20 のような IPv4 アドレスを入力してください（:ポート を付けても構いません）。</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1 から応答がありません。そのデバイスで Lumaro が開いていて、ファイアウォールがポートを許可しているか確認してください。</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>このフィンガープリントを相手のデバイスの設定に表示されているものと比べ、一致する場合のみ追加してください。</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>名前（任意）</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>前回の転送以降、このデバイスの ID が変わりました</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 は現在、別の証明書を提示しています。Lumaro の再インストール後など、想定している場合にのみ送信してください。</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>ID が変更済み</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>以前のフィンガープリント</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>現在のフィンガープリント</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>それでも送信</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>既知のデバイス</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>転送を完了したデバイスはここに記憶されます。</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>削除</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>取り除く</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>アドレスで追加済み</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>ファイルを受け取る</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>コードをコピーしました!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ロック中</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>暗号化</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>転送コード</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>ダウンロード後</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>ファイルは削除されます</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>保存先</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>保存先を選択</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Wi-Fi を待っています…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Wi-Fi に接続すると自動でダウンロードが始まります</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>待機をキャンセル</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Wi-Fi を待つ</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>ダウンロード中 · アプリを開いたままにしてください</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>ファイルをデバイスに保存しました</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>保存済み ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>予約済み</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>予約された転送</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>このファイルはまだ利用できません。
送信者が特定の時刻に予約しています。</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>利用可能まで</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>ロック解除 %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>準備できたら通知</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>通知します</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>利用可能です</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>通知をオフにしました — リマインドされません</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>アプリを開いたままにしてください — 転送のロックが解除されると通知します</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>ファイルが利用可能になったら通知します</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>転送の期限切れ</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>このリンクはダウンロード前に期限切れになりました。送信者に新しい転送を作成してもらってください。</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>ファイルは消去済み</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>このファイルはダウンロード後に消去される設定でした。完全に削除されています。</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>消去済み</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>転送はキャンセルされました</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>送信者がこの転送をキャンセルしました。もう一度送ってもらってください。</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>見つかりません</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>このコードに一致する転送はありません。送信者に確認してください。</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>パスワードが必要です</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>このファイルはパスワードで保護されています</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>パスワードを入力...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>転送の準備完了</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>アップロード完了!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>受信者にコードを共有しましょう</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>消去</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>コードを共有</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>リンクを共有</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>新しい転送</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>リンクを共有できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>コピーしました — 貼り付けて共有</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>スキャンして受け取る</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>カメラを QR コードに向けてください</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>%1 で開きます</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>転送ルーム</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>転送ルーム一覧</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>近日公開 — 共有ルームで複数の人とファイルを共有できます。</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>受信のみ</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>起動中...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>ファイルが送られてくるのを待っています...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>公開中</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>公開を停止</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 件のファイルを受信</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 件のファイルを受信</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 件のファイル</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>%1 件のファイルをすべて表示</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>ファイルを保存中...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>保存中...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>この転送をキャンセルしました。</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>すべてのファイルが届く前に転送が止まりました。</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>受信したファイル</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>保存先</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>転送時間</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>1 秒未満の転送</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>データ使用量</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>送信するファイルが見つかりません。</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>リンクで共有</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>%1 から共有</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>デバイスのフィンガープリント</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>共有元のデバイスに表示されているフィンガープリントと比べてください。</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN を入力</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>このリンクの PIN は共有元のデバイスに表示されています。</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN が違います。</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>PIN の誤りが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>PIN で保護</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>まだダウンロードはありません</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>同じネットワーク上のデバイスでこのリンクを開くか、コードをスキャンしてください。</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>共有には受信サーバーが必要ですが、動作していません。</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>すべてのファイル（zip）</translation>
    </message>
</context>
</TS>
