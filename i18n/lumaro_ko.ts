<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>계속하려면 상대 기기에서 요청을 수락하세요.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>메시지가 표시되면 로컬 네트워크 액세스를 허용하세요</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>앱 정보</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>평균 속도</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>두 기기가 같은 WiFi 네트워크에 연결되어 있어야 합니다. 인터넷은 필요 없으며 전송은 로컬에서만 이루어집니다.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>두 기기가 같은 Wi-Fi에 연결되어 있어야 합니다</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>모든 전송 취소</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>진행 중인 모든 전송이 중지되고 수신자에게 알림이 전송됩니다.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>모든 전송을 취소할까요?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>수신자가 전송을 취소했습니다.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>요청 취소</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>전송 취소</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>전송을 취소할까요?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>파일, 폴더 또는 텍스트를 선택해 전송을 준비하세요.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>시작하려면 파일 또는 텍스트를 선택하세요</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>로컬 전송 기록이 모두 영구적으로 삭제됩니다.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>기록을 지울까요?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>전송 기록 지우기</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>연결 시간이 초과되었습니다. 두 기기가 같은 WiFi에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>기기에 연결할 수 없습니다. 상대 기기에서 Lumaro가 실행 중인지 확인하세요.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>폴더를 열 수 없습니다.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>링크를 열 수 없습니다.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>기본 저장 위치</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>삭제(%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>기기 검색 기능은 다음 단계에서 연결됩니다.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>기기 이름</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>기기 이름을 저장했습니다.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>주변 기기 %1대</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>주변 기기 %1대</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>문서 및 파일</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>모든 기기가 같은 WiFi 네트워크에 연결되어 있고
Lumaro가 실행 중인지 확인하세요</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>남은 시간</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>%2개 중 %1번째 파일</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>파일이 더 이상 없습니다.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>프로그램과 스크립트는 여기서 열지 않습니다. 폴더에서 보기를 사용하세요.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>파일 %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>파일 및 저장공간</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%2에서 파일 %1개를 받았습니다</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>받은 파일</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>파일 %1개 선택됨</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>보낸 파일</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>보낸 파일</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%2에 파일 %1개를 보냈습니다</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>지문을 복사했습니다</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>방화벽</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>보낸 사람: %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>전송 기록 숨기기</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>기록을 지웠습니다</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>수신 요청</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>항목을 삭제했습니다.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>계속 전송</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>로컬 기기 인증서</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>로컬 모드</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>로컬 전송</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>로컬 전송만 지원</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>다른 기기에서 Lumaro가 실행 중인지 확인하세요</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>기기, 저장공간 및 네트워크 환경설정을 관리합니다.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>주변 기기</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>근거리 전송 암호화</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>네트워크 및 보안</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>네트워크에 연결할 수 없습니다. WiFi 연결을 확인하세요.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>파일 %1개</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>항목 %1개를 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>아직 찾은 기기가 없습니다</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>파일 없음</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>전송 내역을 찾을 수 없습니다</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>아직 전송 내역이 없습니다</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>수신 안 함</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1개 선택됨</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>상대 기기에서 Lumaro가 실행 중인지 확인하세요</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>저장 폴더 열기</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>파일 준비 중…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>무작위 이름</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>보낼 준비 완료</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>수신자</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>받는 중…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>파일 받는 중</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>파일 받는 중</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>수신이 꺼져 있습니다: 포트 %1이(가) 사용 중입니다.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>수신이 꺼져 있습니다: 이 시스템은 포트 %1 사용을 허용하지 않습니다.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>수신이 꺼져 있습니다: 포트 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>포트가 비워질 때까지 다른 기기에서 이 기기로 보낼 수 없습니다. 5초마다 다시 시도합니다.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>기기 이름 변경</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>버그 신고</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>다시 검색</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>같은 Wi-Fi / 핫스팟</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>저장됨</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>저장 위치를 업데이트했습니다.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>검색 중...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>주변 기기를 검색하는 중...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>이름 또는 기기로 검색…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>언어 검색…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>항목 선택</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>계속하려면 주변 기기를 선택하세요</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>폴더 전체 보내기</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>발신자가 이 전송을 취소했습니다.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>발신자</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>파일, 폴더, 텍스트를 주변 기기로 보내세요.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>파일 보내는 중</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>파일 보내는 중…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>파일 보내는 중</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>%1에 보내는 중...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>기기 %1대에 보내는 중</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>주변 기기와 파일을 주고받으면 여기에 표시됩니다</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>텍스트 보내기</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>%1에 보내기</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>세션</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>%1개 더 보기</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>효과음</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>중지</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>두 기기 모두에서 전송이 중지됩니다.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>무엇이든 전송하세요. 연결은 필요 없습니다.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>아래 목록에서 기기를 탭하여 선택하세요.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>텍스트 메시지</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>이 PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>이번 주</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>남음</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>팁</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS 활성 ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>오늘</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>전체 크기</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>전송 취소됨</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>전송 완료!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>전송 완료</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>전송에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>전송 실패</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>전송이 중단되었습니다. 수신자의 연결이 끊겼을 수 있습니다.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>WiFi로 파일 전송 — 데이터 사용량 0</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>수신 완료!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>다른 검색어나 필터를 사용해 보세요.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>입력 또는 붙여넣기</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>여기에 텍스트를 입력하거나 붙여넣으세요…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>%1의 응답 대기 중</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>응답 대기 중…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>파일을 보내려고 합니다</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>파일 %1개를 보내려고 합니다</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>무엇을 보내시겠어요?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translation>Wi-Fi 다이렉트</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>로컬 검색을 사용하면 Windows 방화벽에서 네트워크 액세스 허용을 요청할 수 있습니다.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>어제</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>내 네트워크</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>주소로 추가</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>검색을 차단하는 네트워크용: 다른 기기의 IPv4 주소와, 53318이 아니라면 포트를 입력하세요.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>%1에 묻는 중…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>192.168.1.20 같은 IPv4 주소를 입력하세요. 뒤에 :포트를 붙일 수 있습니다.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>%1에서 응답이 없습니다. 그 기기에서 Lumaro가 열려 있고 방화벽이 포트를 허용하나요?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>이 지문을 다른 기기의 설정에 표시된 지문과 비교하세요. 일치할 때만 추가하세요.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>이름(선택 사항)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>기기 추가</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>마지막 전송 이후 이 기기의 신원이 바뀌었습니다</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1이(가) 이제 다른 인증서를 제시합니다. Lumaro를 다시 설치한 경우처럼 예상한 일일 때만 보내세요.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>신원 변경됨</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>이전 지문</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>현재 지문</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>그래도 보내기</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>알려진 기기</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>전송을 완료한 기기가 여기에 기억됩니다.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>잊기</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>주소로 추가됨</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>파일 받기</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>복사</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>코드를 복사했습니다!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>잠김</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>암호화됨</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>전송 코드</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>만료까지</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>다운로드 후</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>파일이 삭제됩니다</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>저장 위치</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Wi-Fi 기다리는 중…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Wi-Fi에 연결되면 다운로드가 자동으로 시작됩니다</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>대기 취소</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Wi-Fi 기다리기</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>다운로드 중 · 앱을 열어 두세요</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>파일을 기기에 저장했습니다</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>저장됨 ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>예약됨</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>예약된 전송</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>이 파일은 아직 받을 수 없습니다.
보낸 사람이 특정 시간으로 예약했습니다.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>남은 시간</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>잠금 해제 %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>준비되면 알림</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>알림을 보내 드립니다</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>지금 받을 수 있음</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>알림이 꺼졌습니다 — 알림을 받지 않습니다</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>앱을 열어 두세요 — 전송 잠금이 풀리면 알림이 옵니다</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>파일을 받을 수 있게 되면 알려 드립니다</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>전송 만료</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>이 링크는 다운로드되기 전에 만료되었습니다. 보낸 사람에게 새 전송을 요청하세요.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>파일 소각됨</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>이 파일은 다운로드 후 소각되도록 설정되어 있었습니다. 영구 삭제되었습니다.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>소각됨</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>전송 취소됨</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>보낸 사람이 이 전송을 취소했습니다. 파일을 다시 보내 달라고 요청하세요.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>이 코드와 일치하는 전송이 없습니다. 보낸 사람에게 다시 확인하세요.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>비밀번호 필요</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>이 파일은 비밀번호로 보호되어 있습니다</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>비밀번호 입력...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>전송 준비 완료</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>업로드 완료!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>받는 사람에게 코드를 공유하세요</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>클릭하여 복사</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>소각</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>코드 공유</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>링크 공유</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>새 전송 시작</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>링크를 공유하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>복사됨 — 붙여 넣어 공유하세요</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>스캔하여 받기</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>카메라를 QR 코드에 맞추세요</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>%1에서 열림</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>전송 룸</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>전송 룸 목록</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>곧 제공 — 공유 룸에서 여러 사람과 파일을 나누세요.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>받기 전용</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>누군가 파일을 보내기를 기다리는 중...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>공개 중</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>공개 중지</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>파일 %1개 받음</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>파일 %1개 받음</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>파일 %1개</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>파일 %1개 모두 미리 보기</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>파일 저장 중...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>저장 중...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>이 전송을 취소했습니다.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>모든 파일이 도착하기 전에 전송이 중단되었습니다.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>받은 파일</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>저장 위치</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>전송 시간</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>1초 미만 전송</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>사용한 데이터</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>없음</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>압축 파일</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>보낼 파일을 찾을 수 없습니다.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>링크로 공유</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>%1에서 공유됨</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>모두 다운로드</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>기기 지문</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>공유하는 기기에 표시된 지문과 비교하세요.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>PIN 입력</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>공유하는 기기에 이 링크의 PIN이 표시됩니다.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN이 틀렸습니다.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>틀린 PIN이 너무 많습니다. %1초 후에 다시 시도하세요.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>PIN으로 보호</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>아직 다운로드가 없습니다</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>같은 네트워크의 기기에서 이 링크를 열거나 코드를 스캔하세요.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>공유하려면 수신 서버가 필요하지만 실행 중이 아닙니다.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>모든 파일(zip)</translation>
    </message>
</context>
</TS>
