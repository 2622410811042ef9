<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Aceite a solicitação no outro dispositivo para continuar.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Permita o acesso à rede local quando solicitado</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Informações do app</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Vel. média</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Voltar ao início</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Os dois dispositivos precisam estar na mesma rede WiFi. Não é preciso internet — as transferências ficam na rede local.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Os dois dispositivos precisam estar na mesma Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Cancelar todas as transferências</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Todas as transferências em andamento serão interrompidas e os destinatários serão notificados.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Cancelar todas as transferências?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>A transferência foi cancelada pelo destinatário.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Cancelar solicitação</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Cancelar a transferência?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Escolha um arquivo, uma pasta ou um texto para preparar uma transferência.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Escolha arquivos ou texto para começar</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Todos os registros de transferências locais serão excluídos permanentemente.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Limpar histórico de transferências</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Concluída</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>A conexão expirou. Verifique se os dois dispositivos estão na mesma WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Não foi possível conectar ao dispositivo. Verifique se o Lumaro está aberto no outro dispositivo.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Não foi possível abrir o ficheiro.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Não foi possível abrir a pasta.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Não foi possível abrir o link.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Local padrão para salvar</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Excluir (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>A descoberta de dispositivos será conectada na próxima etapa.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nome do dispositivo salvo.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 dispositivo por perto</numerusform>
            <numerusform>%1 dispositivo por perto</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 dispositivo por perto</numerusform>
            <numerusform>%1 dispositivos por perto</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documentos e arquivos</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Verifique se todos os dispositivos estão na mesma rede WiFi
com o Lumaro aberto</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>TEMPO RESTANTE</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Arquivo %1 de %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>O ficheiro já não existe.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Programas e scripts não são abertos daqui. Use Mostrar na pasta.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Arquivo %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Arquivos e armazenamento</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 arquivo recebido de %2</numerusform>
            <numerusform>%1 arquivos recebidos de %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ARQUIVOS RECEBIDOS</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 arquivo selecionado</numerusform>
            <numerusform>%1 arquivos selecionados</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Arquivos enviados</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ARQUIVOS ENVIADOS</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 arquivo enviado para %2</numerusform>
            <numerusform>%1 arquivos enviados para %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Impressão digital copiada</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Firewall</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Ocultar histórico de transferências</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Histórico limpo</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transferência de entrada</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Item excluído.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Prosseguir</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Local</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Certificado do dispositivo local</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Modo local</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transferência local</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Somente transferências locais</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Verifique se os outros dispositivos estão com o Lumaro aberto</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Gerencie as preferências de dispositivo, armazenamento e rede.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>DISPOSITIVOS POR PERTO</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Criptografia de transferências por proximidade</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Rede e segurança</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Rede inacessível. Verifique sua conexão WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 arquivo</numerusform>
            <numerusform>%1 arquivos</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 item excluído.</numerusform>
            <numerusform>%1 itens excluídos.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Nenhum dispositivo encontrado ainda</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Nenhuma transferência encontrada</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Nenhuma transferência ainda</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Não está a receber</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 selecionado</numerusform>
            <numerusform>%1 selecionados</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Verifique se o outro dispositivo está com o Lumaro aberto</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Preparando arquivos…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nome aleatório</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Pronto para enviar</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Destinatário</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Recebendo…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Recebendo arquivo</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Recebendo arquivos</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>O recebimento está desligado: a porta %1 está em uso.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>A receção está desligada: este sistema não permite usar a porta %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>A receção está desligada: não foi possível abrir a porta %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Outros dispositivos não podem enviar para este até a porta ficar livre. Tentando novamente a cada 5 segundos.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Renomear dispositivo</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Relatar um problema</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Buscar novamente</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Mesma Wi-Fi / ponto de acesso</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>SALVO</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Local para salvar atualizado.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Buscando...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Buscando dispositivos por perto...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Pesquisar por nome ou dispositivo…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Pesquisar idiomas…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Selecionar itens</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Selecione um dispositivo por perto para continuar</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Enviar uma pasta inteira</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>O remetente cancelou esta transferência.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Envie arquivos, pastas e textos para dispositivos por perto.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Enviando arquivo</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Enviando arquivo…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Enviando arquivos</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Enviando para %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Enviando para %1 dispositivo</numerusform>
            <numerusform>Enviando para %1 dispositivos</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Os arquivos que você enviar ou receber por perto aparecerão aqui</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Enviar para %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESSÃO</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Mostrar mais %1</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Total</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Interromper</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>A transferência será interrompida nos dois dispositivos.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Transfira tudo. Sem conectar nada.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Toque em um dispositivo na lista abaixo para selecioná-lo.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Este PC</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>ESTA SEMANA</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>restantes</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>DICA</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS ativo ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>HOJE</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Tamanho total</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Transferência concluída!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Falha na transferência. Tente novamente.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>A transferência foi interrompida. O destinatário pode ter perdido a conexão.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transfira arquivos por WiFi — sem gastar dados</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Transferência recebida!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Tente outra pesquisa ou outro filtro.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Digite ou cole</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Digite ou cole seu texto aqui…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Aguardando %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Aguardando resposta…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>quer enviar um arquivo para você</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>quer enviar %1 arquivo para você</numerusform>
            <numerusform>quer enviar %1 arquivos para você</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>O QUE VOCÊ VAI ENVIAR?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>O Firewall do Windows pode pedir acesso à rede quando a descoberta local estiver ativada.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>ONTEM</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>SUA REDE</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Adicionar por endereço</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Para redes que bloqueiam a descoberta: introduza o endereço IPv4 do outro dispositivo e a porta, se não for 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>A consultar %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Introduza um endereço IPv4 como 192.168.1.20, opcionalmente seguido de :porta.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Sem resposta de %1. O Lumaro está aberto nesse dispositivo e a firewall permite a porta?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Compare esta impressão digital com a que aparece nas Definições do outro dispositivo. Adicione-o apenas se coincidirem.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>A identidade deste dispositivo mudou desde a sua última transferência</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 apresenta agora um certificado diferente. Envie apenas se o esperava, por exemplo depois de reinstalar o Lumaro nele.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identidade alterada</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Impressão digital anterior</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Impressão digital atual</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Enviar mesmo assim</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Dispositivos conhecidos</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Os dispositivos com que conclui uma transferência ficam memorizados aqui.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Esquecer</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Adicionado por endereço</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Receber arquivo</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Código copiado!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>CRIPTOGRAFADO</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Código de transferência</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Expira em</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Após o download</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>O arquivo será excluído</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>SALVAR EM</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Escolher local</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Aguardando Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>O download começa sozinho quando o Wi-Fi conectar</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Parar de aguardar</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Baixar agora</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Aguardar Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Baixando · Mantenha o app aberto</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Download concluído</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Arquivo salvo no seu dispositivo</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Salvo ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>AGENDADO</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Transferência agendada</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Este arquivo ainda não está disponível.
O remetente o agendou para um horário específico.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DISPONÍVEL EM</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Desbloqueia %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Avisar quando estiver pronto</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Você será avisado</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Disponível agora</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Expirado</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notificação desativada — você não será lembrado</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Mantenha o app aberto — o aviso chega quando a transferência for desbloqueada</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Você será avisado quando o arquivo estiver disponível</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transferência expirada</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Este link expirou antes do download. Peça ao remetente para criar uma nova transferência.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Arquivo destruído</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Este arquivo estava configurado para ser destruído após o download. Ele foi excluído para sempre.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Destruído</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>O remetente cancelou esta transferência. Peça para enviar o arquivo de novo.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Nenhuma transferência corresponde a este código. Confira com o remetente.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Senha necessária</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Este arquivo é protegido por senha</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Digite a senha...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transferência pronta</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Compartilhe seu código com o destinatário</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Clique para copiar</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Destruir</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Compartilhar código</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Compartilhar link</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nova transferência</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Não foi possível compartilhar o link. Tente novamente.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copiado — cole para compartilhar</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Escaneie para receber</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Aponte a câmera para o código QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Abre em %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Sala de transferência</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Salas de transferência</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Em breve — compartilhe arquivos com várias pessoas em uma sala comum.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Apenas receber</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Aguardando alguém enviar arquivos para você...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Visível</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Parar de transmitir</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 arquivo recebido</numerusform>
            <numerusform>%1 arquivo recebido</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 arquivo recebido</numerusform>
            <numerusform>%1 arquivos recebidos</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 arquivo</numerusform>
            <numerusform>%1 arquivo</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Ver %1 arquivo</numerusform>
            <numerusform>Ver todos os %1 arquivos</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Salvando arquivos...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Você cancelou esta transferência.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>A transferência parou antes de chegarem todos os arquivos.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Salvo em</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Tempo de transferência</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transferência &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Dados usados</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Zero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Nenhum arquivo encontrado para enviar.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Partilhar por link</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Partilhado a partir de %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Transferir tudo</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Impressão digital do dispositivo</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Compare-a com a impressão digital mostrada no dispositivo que partilha.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Introduza o PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>O dispositivo que partilha mostra o PIN deste link.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN errado.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Demasiados PINs errados. Tente novamente dentro de %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Parar de partilhar</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Proteger com um PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Ainda sem transferências</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Abra este link ou leia o código num dispositivo da mesma rede.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>A partilha precisa do servidor de receção, que não está a funcionar.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Todos os ficheiros (zip)</translation>
    </message>
</context>
</TS>
