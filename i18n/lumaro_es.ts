<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Acepta la solicitud en el otro dispositivo para continuar.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Permite el acceso a la red local cuando se solicite</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Información de la app</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Vel. media</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Ambos dispositivos deben estar en la misma red WiFi. No se necesita internet — las transferencias no salen de tu red.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Ambos dispositivos deben estar en la misma Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Cancelar todas las transferencias</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Se detendrán todas las transferencias en curso y se avisará a los destinatarios.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>¿Cancelar todas las transferencias?</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>El destinatario canceló la transferencia.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Cancelar solicitud</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Cancelar transferencia</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>¿Cancelar la transferencia?</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Elige un archivo, una carpeta o un texto para preparar una transferencia.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Elige archivos o texto para empezar</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Se eliminarán de forma permanente todos los registros de transferencias locales.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Borrar historial de transferencias</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Completada</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Se agotó el tiempo de conexión. Asegúrate de que ambos dispositivos estén en la misma WiFi.</translation>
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
        <translation>No se pudo conectar con el dispositivo. Asegúrate de que Lumaro esté abierto en el otro dispositivo.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>No se pudo abrir la carpeta.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>No se pudo abrir el enlace.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Ubicación de guardado predeterminada</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Eliminar (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>La detección de dispositivos se conectará a continuación.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Nombre del dispositivo guardado.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 dispositivo cerca</numerusform>
            <numerusform>%1 dispositivo cerca</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 dispositivo cerca</numerusform>
            <numerusform>%1 dispositivos cerca</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Documentos y archivos</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Asegúrate de que todos los dispositivos estén en la misma red WiFi
y tengan Lumaro abierto</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>TIEMPO RESTANTE</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Archivo %1 de %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>El archivo ya no está.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Los programas y scripts no se abren desde aquí. Usa Mostrar en la carpeta.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Archivo %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Archivos y almacenamiento</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>%1 archivo recibido de %2</numerusform>
            <numerusform>%1 archivos recibidos de %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ARCHIVOS RECIBIDOS</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 archivo seleccionado</numerusform>
            <numerusform>%1 archivos seleccionados</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Archivos enviados</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ARCHIVOS ENVIADOS</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>%1 archivo enviado a %2</numerusform>
            <numerusform>%1 archivos enviados a %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Huella digital copiada</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Cortafuegos</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Ocultar historial de transferencias</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Historial borrado</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Transferencia entrante</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Elemento eliminado.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Seguir</translation>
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
        <translation>Certificado del dispositivo local</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Modo local</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Transferencia local</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Solo transferencias locales</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Asegúrate de que los demás dispositivos tengan Lumaro abierto</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Gestiona las preferencias de dispositivo, almacenamiento y red.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>DISPOSITIVOS CERCANOS</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Cifrado de transferencias cercanas</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Red y seguridad</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Red inaccesible. Comprueba tu conexión WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>%1 elemento eliminado.</numerusform>
            <numerusform>%1 elementos eliminados.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Aún no se han encontrado dispositivos</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Sin archivos</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>No se encontraron transferencias</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Aún no hay transferencias</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>No recibe</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 seleccionado</numerusform>
            <numerusform>%1 seleccionados</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Asegúrate de que el otro dispositivo tenga Lumaro abierto</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Abrir carpeta de destino</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Preparando archivos…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nombre aleatorio</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Listo para enviar</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Recibiendo…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Recibiendo archivo</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Recibiendo archivos</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>La recepción está desactivada: el puerto %1 está en uso.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>La recepción está desactivada: este sistema no permite usar el puerto %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>La recepción está desactivada: no se pudo abrir el puerto %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Otros dispositivos no pueden enviar a este hasta que el puerto quede libre. Reintentando cada 5 segundos.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Cambiar nombre del dispositivo</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Misma Wi-Fi / punto de acceso</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>GUARDADO</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Ubicación de guardado actualizada.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Buscando...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Buscando dispositivos cercanos...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Buscar por nombre o dispositivo…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Buscar idiomas…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Seleccionar elementos</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Selecciona un dispositivo cercano para continuar</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Enviar una carpeta completa</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>El remitente canceló esta transferencia.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Envía archivos, carpetas y texto a dispositivos cercanos.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Enviando archivo</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Enviando archivo…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Enviando archivos</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Enviando a %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Enviando a %1 dispositivo</numerusform>
            <numerusform>Enviando a %1 dispositivos</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Los archivos que envíes o recibas cerca aparecerán aquí</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Enviar a %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>SESIÓN</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Mostrar %1 más</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Total</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Detener</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Se detendrá la transferencia en ambos dispositivos.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Transfiere lo que sea. Sin conectar nada.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Toca un dispositivo de la lista de abajo para seleccionarlo.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Este equipo</translation>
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
        <translation>CONSEJO</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS activo ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>HOY</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>¡Transferencia completada!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Transferencia completada</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Error en la transferencia. Inténtalo de nuevo.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Error en la transferencia</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Se interrumpió la transferencia. Es posible que el destinatario haya perdido la conexión.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Transfiere archivos por WiFi — sin consumir datos</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>¡Transferencia recibida!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Prueba con otra búsqueda u otro filtro.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Escribe o pega</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Escribe o pega tu texto aquí…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Esperando respuesta…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>quiere enviarte un archivo</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>quiere enviarte %1 archivo</numerusform>
            <numerusform>quiere enviarte %1 archivos</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>¿QUÉ VAS A ENVIAR?</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Es posible que el Firewall de Windows solicite acceso a la red al activar la detección local.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>AYER</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>TU RED</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Añadir por dirección</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Para redes que bloquean la detección: introduce la dirección IPv4 del otro dispositivo y su puerto si no es 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Consultando %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Introduce una dirección IPv4 como 192.168.1.20, opcionalmente seguida de :puerto.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Sin respuesta de %1. ¿Está Lumaro abierto en ese dispositivo y su cortafuegos permite el puerto?</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Compara esta huella con la que aparece en los Ajustes del otro dispositivo. Añádelo solo si coinciden.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>La identidad de este dispositivo ha cambiado desde tu última transferencia</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>%1 presenta ahora un certificado distinto. Envía solo si lo esperabas, por ejemplo tras reinstalar Lumaro en él.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Identidad cambiada</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Huella anterior</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Huella actual</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Enviar de todos modos</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Dispositivos conocidos</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Aquí se recuerdan los dispositivos con los que completas una transferencia.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Añadido por dirección</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Recibir archivo</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>¡Código copiado!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>CIFRADO</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Código de transferencia</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Caduca en</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Tras la descarga</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>El archivo se eliminará</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>GUARDAR EN</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Elegir ubicación</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Esperando wifi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>La descarga empieza automáticamente cuando se conecte el wifi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Dejar de esperar</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Esperar al wifi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Descargando · Mantén la app abierta</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Archivo guardado en tu dispositivo</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Guardado ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>PROGRAMADO</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Transferencia programada</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Este archivo aún no está disponible.
El remitente lo programó para una hora concreta.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>DISPONIBLE EN</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Se desbloquea %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Avisarme cuando esté listo</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Te avisaremos</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Disponible ya</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Caducado</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Notificación desactivada — no recibirás el aviso</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Mantén la app abierta — el aviso llega cuando se desbloquee la transferencia</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Te avisaremos cuando el archivo esté disponible</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Transferencia caducada</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Este enlace caducó antes de descargarse. Pide al remitente que cree una transferencia nueva.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Archivo destruido</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Este archivo estaba configurado para destruirse tras la descarga. Se ha eliminado para siempre.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Destruido</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>El remitente canceló esta transferencia. Pídele que vuelva a enviar el archivo.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Ninguna transferencia coincide con este código. Compruébalo con el remitente.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Contraseña necesaria</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Este archivo está protegido con contraseña</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Introduce la contraseña...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Transferencia lista</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>¡Subida completada!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Comparte tu código con el destinatario</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Haz clic para copiar</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Destruir</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Compartir código</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Nueva transferencia</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>No se pudo compartir el enlace. Inténtalo de nuevo.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Copiado — pégalo para compartir</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Escanea para recibir</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Apunta la cámara al código QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Se abre en %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Sala de transferencia</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Salas de transferencia</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Próximamente — comparte archivos con varias personas en una sala común.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Solo recibir</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Esperando a que alguien te envíe archivos...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Visible</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Dejar de emitir</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>%1 archivo recibido</numerusform>
            <numerusform>%1 archivo recibido</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>%1 archivo recibido</numerusform>
            <numerusform>%1 archivos recibidos</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivo</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Ver %1 archivo</numerusform>
            <numerusform>Ver los %1 archivos</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Guardando archivos...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Cancelaste esta transferencia.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>La transferencia se detuvo antes de que llegaran todos los archivos.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Guardado en</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Tiempo de transferencia</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Transferencia &lt; 1 s</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Datos usados</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>Audio</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>No se encontraron archivos para enviar.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Compartir mediante enlace</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Compartido desde %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Descargar todo</translation>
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
        <translation>Huella del dispositivo</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Compárala con la huella que muestra el dispositivo que comparte.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Introduce el PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>El dispositivo que comparte muestra el PIN de este enlace.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>PIN incorrecto.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Demasiados PIN incorrectos. Vuelve a intentarlo en %1 s.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Proteger con un PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Aún no hay descargas</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Abre este enlace o escanea el código en un dispositivo de la misma red.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Para compartir hace falta el servidor de recepción, que no está en marcha.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Todos los archivos (zip)</translation>
    </message>
</context>
</TS>
