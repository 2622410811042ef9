<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>lumaro</name>
    <message id="accept">
        <source>Accept</source>
        <translation>Αποδοχή</translation>
    </message>
    <message id="acceptOnOtherDevice">
        <source>Accept the request on the other device to continue.</source>
        <translation>Αποδεχτείτε το αίτημα στην άλλη συσκευή για να συνεχίσετε.</translation>
    </message>
    <message id="addText">
        <source>Add Text</source>
        <translation>Προσθήκη κειμένου</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="allowLocalNetworkAccess">
        <source>Allow local network access when prompted</source>
        <translation>Επιτρέψτε την πρόσβαση στο τοπικό δίκτυο όταν σας ζητηθεί</translation>
    </message>
    <message id="appInfo">
        <source>App Info</source>
        <translation>Πληροφορίες εφαρμογής</translation>
    </message>
    <message id="avgSpeed">
        <source>Avg Speed</source>
        <translation>Μέση ταχύτητα</translation>
    </message>
    <message id="backToHome">
        <source>Back to Home</source>
        <translation>Επιστροφή στην αρχή</translation>
    </message>
    <message id="bothDevicesSameWifi">
        <source>Both devices must be on the same WiFi network. No internet required — transfers stay local.</source>
        <translation>Και οι δύο συσκευές πρέπει να είναι στο ίδιο δίκτυο WiFi. Δεν απαιτείται σύνδεση στο διαδίκτυο — οι μεταφορές παραμένουν τοπικές.</translation>
    </message>
    <message id="bothDevicesSameWiFi">
        <source>Both devices must be on the same Wi-Fi</source>
        <translation>Και οι δύο συσκευές πρέπει να είναι στο ίδιο Wi-Fi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cancelAll">
        <source>Cancel All</source>
        <translation>Ακύρωση όλων</translation>
    </message>
    <message id="cancelAllTransfers">
        <source>Cancel All Transfers</source>
        <translation>Ακύρωση όλων των μεταφορών</translation>
    </message>
    <message id="cancelAllTransfersDesc">
        <source>This will stop all ongoing transfers and notify the receivers.</source>
        <translation>Όλες οι μεταφορές σε εξέλιξη θα διακοπούν και οι παραλήπτες θα ειδοποιηθούν.</translation>
    </message>
    <message id="cancelAllTransfersTitle">
        <source>Cancel All Transfers?</source>
        <translation>Ακύρωση όλων των μεταφορών;</translation>
    </message>
    <message id="cancelledByReceiver">
        <source>Transfer was cancelled by the receiver.</source>
        <translation>Η μεταφορά ακυρώθηκε από τον παραλήπτη.</translation>
    </message>
    <message id="cancelledLabel">
        <source>Cancelled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message id="cancelRequest">
        <source>Cancel request</source>
        <translation>Ακύρωση αιτήματος</translation>
    </message>
    <message id="cancelTransfer">
        <source>Cancel Transfer</source>
        <translation>Ακύρωση μεταφοράς</translation>
    </message>
    <message id="cancelTransferTitle">
        <source>Cancel Transfer?</source>
        <translation>Ακύρωση μεταφοράς;</translation>
    </message>
    <message id="chooseFileFolderOrText">
        <source>Choose a file, folder, or text to prepare a transfer.</source>
        <translation>Επιλέξτε ένα αρχείο, έναν φάκελο ή ένα κείμενο για να προετοιμάσετε μια μεταφορά.</translation>
    </message>
    <message id="chooseFilesOrText">
        <source>Choose files or text to start</source>
        <translation>Επιλέξτε αρχεία ή κείμενο για να ξεκινήσετε</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
    <message id="clearHistoryDesc">
        <source>This permanently deletes all local transfer records.</source>
        <translation>Όλες οι τοπικές εγγραφές μεταφορών θα διαγραφούν οριστικά.</translation>
    </message>
    <message id="clearHistoryTitle">
        <source>Clear History?</source>
        <translation>Απαλοιφή ιστορικού;</translation>
    </message>
    <message id="clearTransferHistory">
        <source>Clear Transfer History</source>
        <translation>Απαλοιφή ιστορικού μεταφορών</translation>
    </message>
    <message id="complete">
        <source>Complete</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message id="connectionLabel">
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="connectionTimedOut">
        <source>Connection timed out. Make sure both devices are on the same WiFi.</source>
        <translation>Λήξη χρονικού ορίου σύνδεσης. Βεβαιωθείτε ότι και οι δύο συσκευές είναι στο ίδιο WiFi.</translation>
    </message>
    <message id="continueLabel">
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τη συσκευή. Βεβαιωθείτε ότι το Lumaro είναι ανοιχτό στην άλλη συσκευή.</translation>
    </message>
    <message id="couldNotOpenFile">
        <source>Could not open the file.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει το αρχείο.</translation>
    </message>
    <message id="couldNotOpenFolder">
        <source>Could not open folder.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φακέλου.</translation>
    </message>
    <message id="couldNotOpenLink">
        <source>Could not open link.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του συνδέσμου.</translation>
    </message>
    <message id="data">
        <source>Data</source>
        <translation>Δεδομένα</translation>
    </message>
    <message id="decline">
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message id="defaultSaveLocation">
        <source>Default Save Location</source>
        <translation>Προεπιλεγμένη θέση αποθήκευσης</translation>
    </message>
    <message id="deleteCount">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Delete (%1)</source>
        <translation>Διαγραφή (%1)</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message id="deviceDiscoveryNext">
        <source>Device discovery will be connected next.</source>
        <translation>Η ανίχνευση συσκευών θα συνδεθεί στο επόμενο βήμα.</translation>
    </message>
    <message id="deviceName">
        <source>Device Name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message id="deviceNameSaved">
        <source>Device name saved.</source>
        <translation>Το όνομα της συσκευής αποθηκεύτηκε.</translation>
    </message>
    <message id="deviceNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>
            <numerusform>%1 συσκευή κοντά</numerusform>
            <numerusform>%1 συσκευή κοντά</numerusform>
        </translation>
    </message>
    <message id="devicesNearby" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>
            <numerusform>%1 συσκευή κοντά</numerusform>
            <numerusform>%1 συσκευές κοντά</numerusform>
        </translation>
    </message>
    <message id="documentsAndFiles">
        <source>Documents &amp; files</source>
        <translation>Έγγραφα και αρχεία</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Τέλος</translation>
    </message>
    <message id="duration">
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message id="earlier">
        <source>Earlier</source>
        <translation>Παλαιότερα</translation>
    </message>
    <message id="ensureDevicesSameWifi">
        <source>Ensure all devices are on the same WiFi network
with Lumaro open</source>
        <translation>Βεβαιωθείτε ότι όλες οι συσκευές είναι στο ίδιο δίκτυο WiFi
και έχουν ανοιχτό το Lumaro</translation>
    </message>
    <message id="etaLabel">
        <source>ETA</source>
        <translation>ΑΠΟΜΕΝΕΙ</translation>
    </message>
    <message id="failedLabel">
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message id="fileNOfTotal">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1 of %2</source>
        <translation>Αρχείο %1 από %2</translation>
    </message>
    <message id="fileNoLongerThere">
        <source>The file is no longer there.</source>
        <translation>Το αρχείο δεν υπάρχει πια.</translation>
    </message>
    <message id="fileNotOpenedForSafety">
        <source>Programs and scripts are not opened from here. Use Show in folder.</source>
        <translation>Τα προγράμματα και τα σενάρια δεν ανοίγουν από εδώ. Χρησιμοποιήστε την Εμφάνιση στον φάκελο.</translation>
    </message>
    <message id="fileOfCount">
        <extracomment>Arguments: %1 = current, %2 = total</extracomment>
        <source>File %1/%2</source>
        <translation>Αρχείο %1/%2</translation>
    </message>
    <message id="files">
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message id="filesAndStorage">
        <source>Files &amp; Storage</source>
        <translation>Αρχεία και αποθήκευση</translation>
    </message>
    <message id="filesReceivedFrom" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>
            <numerusform>Ελήφθη %1 αρχείο από %2</numerusform>
            <numerusform>Ελήφθησαν %1 αρχεία από %2</numerusform>
        </translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ΛΗΦΘΕΝΤΑ ΑΡΧΕΙΑ</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>
            <numerusform>%1 επιλεγμένο αρχείο</numerusform>
            <numerusform>%1 επιλεγμένα αρχεία</numerusform>
        </translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Απεσταλμένα αρχεία</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ΑΠΕΣΤΑΛΜΕΝΑ ΑΡΧΕΙΑ</translation>
    </message>
    <message id="filesSentTo" numerus="yes">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>
            <numerusform>Στάλθηκε %1 αρχείο προς %2</numerusform>
            <numerusform>Στάλθηκαν %1 αρχεία προς %2</numerusform>
        </translation>
    </message>
    <message id="fingerprintCopied">
        <source>Fingerprint copied</source>
        <translation>Το αποτύπωμα αντιγράφηκε</translation>
    </message>
    <message id="firewallLabel">
        <source>Firewall</source>
        <translation>Τείχος προστασίας</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="fromName">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>From %1</source>
        <translation>Από %1</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="hideTransferHistory">
        <source>Hide Transfer History</source>
        <translation>Απόκρυψη ιστορικού μεταφορών</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message id="historyCleared">
        <source>History cleared</source>
        <translation>Το ιστορικό διαγράφηκε</translation>
    </message>
    <message id="historyTypeFile">
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message id="incomingTransfer">
        <source>Incoming Transfer</source>
        <translation>Εισερχόμενη μεταφορά</translation>
    </message>
    <message id="itemDeleted">
        <source>Item deleted.</source>
        <translation>Το στοιχείο διαγράφηκε.</translation>
    </message>
    <message id="keepGoing">
        <source>Keep Going</source>
        <translation>Συνέχιση</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message id="localDeviceCertificate">
        <source>Local Device Certificate</source>
        <translation>Πιστοποιητικό τοπικής συσκευής</translation>
    </message>
    <message id="localMode">
        <source>Local Mode</source>
        <translation>Τοπική λειτουργία</translation>
    </message>
    <message id="localTransfer">
        <source>Local Transfer</source>
        <translation>Τοπική μεταφορά</translation>
    </message>
    <message id="localTransfersOnly">
        <source>Local transfers only</source>
        <translation>Μόνο τοπικές μεταφορές</translation>
    </message>
    <message id="makeSureOthersOpen">
        <source>Make sure other devices have Lumaro open</source>
        <translation>Βεβαιωθείτε ότι οι άλλες συσκευές έχουν ανοιχτό το Lumaro</translation>
    </message>
    <message id="managePreferences">
        <source>Manage your device, storage, and network preferences.</source>
        <translation>Διαχειριστείτε τις προτιμήσεις συσκευής, αποθήκευσης και δικτύου.</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message id="nearbyDevices">
        <source>NEARBY DEVICES</source>
        <translation>ΚΟΝΤΙΝΕΣ ΣΥΣΚΕΥΕΣ</translation>
    </message>
    <message id="nearbyTransferEncryption">
        <source>Nearby Transfer Encryption</source>
        <translation>Κρυπτογράφηση κοντινών μεταφορών</translation>
    </message>
    <message id="networkAndSecurity">
        <source>Network &amp; Security</source>
        <translation>Δίκτυο και ασφάλεια</translation>
    </message>
    <message id="networkUnreachable">
        <source>Network unreachable. Check your WiFi connection.</source>
        <translation>Το δίκτυο δεν είναι προσβάσιμο. Ελέγξτε τη σύνδεση WiFi.</translation>
    </message>
    <message id="nFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>
            <numerusform>%1 αρχείο</numerusform>
            <numerusform>%1 αρχεία</numerusform>
        </translation>
    </message>
    <message id="nItemsDeleted" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>
            <numerusform>Διαγράφηκε %1 στοιχείο.</numerusform>
            <numerusform>Διαγράφηκαν %1 στοιχεία.</numerusform>
        </translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Δεν βρέθηκαν ακόμα συσκευές</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message id="noResults">
        <source>No results</source>
        <translation>Κανένα αποτέλεσμα</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message id="noTransfersFound">
        <source>No transfers found</source>
        <translation>Δεν βρέθηκαν μεταφορές</translation>
    </message>
    <message id="noTransfersYet">
        <source>No transfers yet</source>
        <translation>Δεν υπάρχουν ακόμα μεταφορές</translation>
    </message>
    <message id="notReceiving">
        <source>Not receiving</source>
        <translation>Δεν λαμβάνει</translation>
    </message>
    <message id="nSelected" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 επιλεγμένο</numerusform>
            <numerusform>%1 επιλεγμένα</numerusform>
        </translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message id="openFile">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="openLumaroOnOtherDevice">
        <source>Make sure the other device has Lumaro open</source>
        <translation>Βεβαιωθείτε ότι η άλλη συσκευή έχει ανοιχτό το Lumaro</translation>
    </message>
    <message id="openSaveFolder">
        <source>Open save folder</source>
        <translation>Άνοιγμα φακέλου αποθήκευσης</translation>
    </message>
    <message id="preparingFiles">
        <source>Preparing files…</source>
        <translation>Προετοιμασία αρχείων…</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Τυχαίο όνομα</translation>
    </message>
    <message id="readyToSend">
        <source>Ready to send</source>
        <translation>Έτοιμο για αποστολή</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Ελήφθη</translation>
    </message>
    <message id="receiverLabel">
        <source>Receiver</source>
        <translation>Παραλήπτης</translation>
    </message>
    <message id="receivingEllipsis">
        <source>Receiving…</source>
        <translation>Λήψη…</translation>
    </message>
    <message id="receivingFile">
        <source>Receiving file</source>
        <translation>Λήψη αρχείου</translation>
    </message>
    <message id="receivingFiles">
        <source>Receiving files</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message id="receivingOffPortInUse">
        <source>Receiving is off: port %1 is in use.</source>
        <translation>Η λήψη είναι ανενεργή: η θύρα %1 χρησιμοποιείται.</translation>
    </message>
    <message id="receivingOffPortNotAllowed">
        <source>Receiving is off: this system does not allow the use of port %1.</source>
        <translation>Η λήψη είναι ανενεργή: αυτό το σύστημα δεν επιτρέπει τη χρήση της θύρας %1.</translation>
    </message>
    <message id="receivingOffPortUnavailable">
        <source>Receiving is off: port %1 could not be opened.</source>
        <translation>Η λήψη είναι ανενεργή: δεν ήταν δυνατό να ανοίξει η θύρα %1.</translation>
    </message>
    <message id="receivingOffRetrying">
        <source>Other devices cannot send to this one until the port is free. Retrying every 5 seconds.</source>
        <translation>Άλλες συσκευές δεν μπορούν να στείλουν σε αυτή μέχρι να ελευθερωθεί η θύρα. Νέα προσπάθεια κάθε 5 δευτερόλεπτα.</translation>
    </message>
    <message id="releaseNotes">
        <source>Release Notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message id="renameDevice">
        <source>Rename Device</source>
        <translation>Μετονομασία συσκευής</translation>
    </message>
    <message id="reportABug">
        <source>Report a Bug</source>
        <translation>Αναφορά σφάλματος</translation>
    </message>
    <message id="rescan">
        <source>Rescan</source>
        <translation>Νέα σάρωση</translation>
    </message>
    <message id="sameWifiHotspot">
        <source>Same Wi-Fi / Hotspot</source>
        <translation>Ίδιο Wi-Fi / σημείο πρόσβασης</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="savedBadge">
        <source>SAVED</source>
        <translation>ΑΠΟΘΗΚΕΥΤΗΚΕ</translation>
    </message>
    <message id="saveLocationUpdated">
        <source>Save location updated.</source>
        <translation>Η θέση αποθήκευσης ενημερώθηκε.</translation>
    </message>
    <message id="scanning">
        <source>Scanning...</source>
        <translation>Σάρωση...</translation>
    </message>
    <message id="scanningForDevices">
        <source>Scanning for nearby devices...</source>
        <translation>Αναζήτηση κοντινών συσκευών...</translation>
    </message>
    <message id="searchByName">
        <source>Search by name or device…</source>
        <translation>Αναζήτηση με όνομα ή συσκευή…</translation>
    </message>
    <message id="searchLanguages">
        <source>Search languages…</source>
        <translation>Αναζήτηση γλωσσών…</translation>
    </message>
    <message id="selectItems">
        <source>Select items</source>
        <translation>Επιλογή στοιχείων</translation>
    </message>
    <message id="selectLanguage">
        <source>Select Language</source>
        <translation>Επιλογή γλώσσας</translation>
    </message>
    <message id="selectNearbyDevice">
        <source>Select a nearby device to continue</source>
        <translation>Επιλέξτε μια κοντινή συσκευή για να συνεχίσετε</translation>
    </message>
    <message id="sendAnEntireFolder">
        <source>Send an entire folder</source>
        <translation>Αποστολή ολόκληρου φακέλου</translation>
    </message>
    <message id="senderCancelledTransfer">
        <source>The sender cancelled this transfer.</source>
        <translation>Ο αποστολέας ακύρωσε αυτή τη μεταφορά.</translation>
    </message>
    <message id="senderLabel">
        <source>Sender</source>
        <translation>Αποστολέας</translation>
    </message>
    <message id="sendFilesText">
        <source>Send files, folders, and text to nearby devices.</source>
        <translation>Στείλτε αρχεία, φακέλους και κείμενο σε κοντινές συσκευές.</translation>
    </message>
    <message id="sendingFile">
        <source>Sending file</source>
        <translation>Αποστολή αρχείου</translation>
    </message>
    <message id="sendingFileEllipsis">
        <source>Sending file…</source>
        <translation>Αποστολή αρχείου…</translation>
    </message>
    <message id="sendingFiles">
        <source>Sending files</source>
        <translation>Αποστολή αρχείων</translation>
    </message>
    <message id="sendingTo">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Sending to %1...</source>
        <translation>Αποστολή σε %1...</translation>
    </message>
    <message id="sendingToDevices" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>
            <numerusform>Αποστολή σε %1 συσκευή</numerusform>
            <numerusform>Αποστολή σε %1 συσκευές</numerusform>
        </translation>
    </message>
    <message id="sendOrReceiveToSeeHere">
        <source>Send or receive files nearby and they'll appear here</source>
        <translation>Τα αρχεία που στέλνετε ή λαμβάνετε κοντά σας θα εμφανίζονται εδώ</translation>
    </message>
    <message id="sendTextTitle">
        <source>Send Text</source>
        <translation>Αποστολή κειμένου</translation>
    </message>
    <message id="sendToDevice">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Send to %1</source>
        <translation>Αποστολή σε %1</translation>
    </message>
    <message id="sent">
        <source>Sent</source>
        <translation>Εστάλη</translation>
    </message>
    <message id="sessionLabel">
        <source>SESSION</source>
        <translation>ΣΥΝΕΔΡΙΑ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message id="showLess">
        <source>Show less</source>
        <translation>Εμφάνιση λιγότερων</translation>
    </message>
    <message id="showNMore">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Show %1 more</source>
        <translation>Εμφάνιση %1 ακόμα</translation>
    </message>
    <message id="sizeLabel">
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message id="soundEffects">
        <source>Sound Effects</source>
        <translation>Ηχητικά εφέ</translation>
    </message>
    <message id="speedLabel">
        <source>SPEED</source>
        <translation>ΤΑΧΥΤΗΤΑ</translation>
    </message>
    <message id="statTotal">
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message id="stopIt">
        <source>Stop it</source>
        <translation>Διακοπή</translation>
    </message>
    <message id="stopTransferBothDevices">
        <source>This will stop the transfer for both devices.</source>
        <translation>Η μεταφορά θα διακοπεί και στις δύο συσκευές.</translation>
    </message>
    <message id="tagline">
        <source>Transfer anything. Connect nothing.</source>
        <translation>Μεταφέρετε τα πάντα. Χωρίς καμία σύνδεση.</translation>
    </message>
    <message id="tapDeviceToSelect">
        <source>Tap a device in the list below to select it.</source>
        <translation>Πατήστε μια συσκευή στην παρακάτω λίστα για να την επιλέξετε.</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Όροι παροχής υπηρεσιών</translation>
    </message>
    <message id="text">
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message id="textMessage">
        <source>Text message</source>
        <translation>Μήνυμα κειμένου</translation>
    </message>
    <message id="thisPC">
        <source>This PC</source>
        <translation>Αυτός ο υπολογιστής</translation>
    </message>
    <message id="thisWeek">
        <source>THIS WEEK</source>
        <translation>ΑΥΤΗ ΤΗΝ ΕΒΔΟΜΑΔΑ</translation>
    </message>
    <message id="timeLeft">
        <source>left</source>
        <translation>απομένουν</translation>
    </message>
    <message id="tipLabel">
        <source>TIP</source>
        <translation>ΣΥΜΒΟΥΛΗ</translation>
    </message>
    <message id="tlsActive">
        <source>TLS Active ✓</source>
        <translation>TLS ενεργό ✓</translation>
    </message>
    <message id="today">
        <source>TODAY</source>
        <translation>ΣΗΜΕΡΑ</translation>
    </message>
    <message id="totalSize">
        <source>Total Size</source>
        <translation>Συνολικό μέγεθος</translation>
    </message>
    <message id="transferCancelled">
        <source>Transfer Cancelled</source>
        <translation>Η μεταφορά ακυρώθηκε</translation>
    </message>
    <message id="transferComplete">
        <source>Transfer Complete!</source>
        <translation>Η μεταφορά ολοκληρώθηκε!</translation>
    </message>
    <message id="transferCompleteTitle">
        <source>Transfer Complete</source>
        <translation>Η μεταφορά ολοκληρώθηκε</translation>
    </message>
    <message id="transferFailed">
        <source>Transfer failed. Please try again.</source>
        <translation>Η μεταφορά απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="transferFailedTitle">
        <source>Transfer Failed</source>
        <translation>Η μεταφορά απέτυχε</translation>
    </message>
    <message id="transferInterrupted">
        <source>Transfer was interrupted. The receiver may have lost connection.</source>
        <translation>Η μεταφορά διακόπηκε. Ο παραλήπτης ίσως έχασε τη σύνδεση.</translation>
    </message>
    <message id="transferOverWifiSubtitle">
        <source>Transfer files over WiFi — zero data used</source>
        <translation>Μεταφορά αρχείων μέσω WiFi — χωρίς χρήση δεδομένων</translation>
    </message>
    <message id="transferReceived">
        <source>Transfer Received!</source>
        <translation>Η μεταφορά ελήφθη!</translation>
    </message>
    <message id="tryDifferentSearchOrFilter">
        <source>Try a different search or filter.</source>
        <translation>Δοκιμάστε διαφορετική αναζήτηση ή φίλτρο.</translation>
    </message>
    <message id="typeOrPaste">
        <source>Type or paste</source>
        <translation>Πληκτρολόγηση ή επικόλληση</translation>
    </message>
    <message id="typeOrPasteHere">
        <source>Type or paste your text here…</source>
        <translation>Πληκτρολογήστε ή επικολλήστε το κείμενό σας εδώ…</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message id="waitingFor">
        <extracomment>Arguments: %1 = name</extracomment>
        <source>Waiting for %1</source>
        <translation>Αναμονή για %1</translation>
    </message>
    <message id="waitingForResponse">
        <source>Waiting for response…</source>
        <translation>Αναμονή για απάντηση…</translation>
    </message>
    <message id="wantsToSendAFile">
        <source>wants to send you a file</source>
        <translation>θέλει να σας στείλει ένα αρχείο</translation>
    </message>
    <message id="wantsToSendNFiles" numerus="yes">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>
            <numerusform>θέλει να σας στείλει %1 αρχείο</numerusform>
            <numerusform>θέλει να σας στείλει %1 αρχεία</numerusform>
        </translation>
    </message>
    <message id="whatAreYouSending">
        <source>WHAT ARE YOU SENDING?</source>
        <translation>ΤΙ ΘΑ ΣΤΕΙΛΕΤΕ;</translation>
    </message>
    <message id="wifiDirect">
        <source>WiFi Direct</source>
        <translatorcomment>same-as-source</translatorcomment>
        <translation>WiFi Direct</translation>
    </message>
    <message id="windowsFirewallHint">
        <source>Windows Firewall may ask for network access when local discovery is enabled.</source>
        <translation>Το Τείχος προστασίας των Windows μπορεί να ζητήσει πρόσβαση στο δίκτυο όταν είναι ενεργή η τοπική ανίχνευση.</translation>
    </message>
    <message id="yesterday">
        <source>YESTERDAY</source>
        <translation>ΧΘΕΣ</translation>
    </message>
    <message id="yourNetwork">
        <source>YOUR NETWORK</source>
        <translation>ΤΟ ΔΙΚΤΥΟ ΣΑΣ</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message id="addByAddress">
        <source>Add by address</source>
        <translation>Προσθήκη με διεύθυνση</translation>
    </message>
    <message id="addByAddressHint">
        <source>For networks that block discovery: enter the other device&apos;s IPv4 address, and its port if it is not 53318.</source>
        <translation>Για δίκτυα που εμποδίζουν τον εντοπισμό: εισαγάγετε τη διεύθυνση IPv4 της άλλης συσκευής και τη θύρα της, αν δεν είναι 53318.</translation>
    </message>
    <message id="checkingAddress">
        <source>Asking %1…</source>
        <translation>Ερώτηση προς %1…</translation>
    </message>
    <message id="invalidAddress">
        <source>Enter an IPv4 address such as 192.168.1.20, optionally followed by :port.</source>
        <translation>Εισαγάγετε μια διεύθυνση IPv4, π.χ. 192.168.1.20, προαιρετικά με :θύρα.</translation>
    </message>
    <message id="noAnswerAtAddress">
        <source>No answer at %1. Is Lumaro open on that device, and does its firewall allow the port?</source>
        <translation>Καμία απάντηση από %1. Είναι ανοιχτό το Lumaro σε εκείνη τη συσκευή και επιτρέπει το τείχος προστασίας της τη θύρα;</translation>
    </message>
    <message id="compareFingerprint">
        <source>Compare this fingerprint with the one shown in the other device&apos;s Settings. Add it only if they match.</source>
        <translation>Συγκρίνετε αυτό το αποτύπωμα με εκείνο που εμφανίζεται στις Ρυθμίσεις της άλλης συσκευής. Προσθέστε την μόνο αν ταιριάζουν.</translation>
    </message>
    <message id="deviceNameOptional">
        <source>Name (optional)</source>
        <translation>Όνομα (προαιρετικό)</translation>
    </message>
    <message id="addDevice">
        <source>Add device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message id="checkAddress">
        <source>Check</source>
        <translation>Έλεγχος</translation>
    </message>
    <message id="identityChanged">
        <source>This device&apos;s identity changed since your last transfer</source>
        <translation>Η ταυτότητα αυτής της συσκευής άλλαξε από την τελευταία σας μεταφορά</translation>
    </message>
    <message id="identityChangedBody">
        <source>%1 now presents a different certificate. Send only if you expected this, for example after Lumaro was reinstalled on it.</source>
        <translation>Η %1 παρουσιάζει πλέον διαφορετικό πιστοποιητικό. Στείλτε μόνο αν το περιμένατε, π.χ. μετά από επανεγκατάσταση του Lumaro σε αυτήν.</translation>
    </message>
    <message id="identityChangedShort">
        <source>Identity changed</source>
        <translation>Η ταυτότητα άλλαξε</translation>
    </message>
    <message id="fingerprintBefore">
        <source>Fingerprint before</source>
        <translation>Αποτύπωμα πριν</translation>
    </message>
    <message id="fingerprintNow">
        <source>Fingerprint now</source>
        <translation>Αποτύπωμα τώρα</translation>
    </message>
    <message id="sendAnyway">
        <source>Send anyway</source>
        <translation>Αποστολή παρ&apos; όλα αυτά</translation>
    </message>
    <message id="knownDevices">
        <source>Known devices</source>
        <translation>Γνωστές συσκευές</translation>
    </message>
    <message id="knownDevicesEmpty">
        <source>Devices you complete a transfer with are remembered here.</source>
        <translation>Εδώ απομνημονεύονται οι συσκευές με τις οποίες ολοκληρώνετε μια μεταφορά.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Διαγραφή από τη μνήμη</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message id="addedByAddress">
        <source>Added by address</source>
        <translation>Προστέθηκε με διεύθυνση</translation>
    </message>
    <message id="cloudReceiveFile">
        <source>Receive File</source>
        <translation>Λήψη αρχείου</translation>
    </message>
    <message id="cloudCopy">
        <source>COPY</source>
        <translation>ΑΝΤΙΓΡΑΦΗ</translation>
    </message>
    <message id="cloudCodeCopied">
        <source>Code copied!</source>
        <translation>Ο κωδικός αντιγράφηκε!</translation>
    </message>
    <message id="cloudUnknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="cloudLocked">
        <source>LOCKED</source>
        <translation>ΚΛΕΙΔΩΜΕΝΟ</translation>
    </message>
    <message id="cloudEncrypted">
        <source>ENCRYPTED</source>
        <translation>ΚΡΥΠΤΟΓΡΑΦΗΜΕΝΟ</translation>
    </message>
    <message id="cloudTransferCode">
        <source>Transfer code</source>
        <translation>Κωδικός μεταφοράς</translation>
    </message>
    <message id="cloudAnonymous">
        <source>Anonymous</source>
        <translation>Ανώνυμος</translation>
    </message>
    <message id="cloudExpires">
        <source>Expires</source>
        <translation>Λήγει σε</translation>
    </message>
    <message id="cloudAfterDownload">
        <source>After download</source>
        <translation>Μετά τη λήψη</translation>
    </message>
    <message id="cloudFileWillBeDeleted">
        <source>File will be deleted</source>
        <translation>Το αρχείο θα διαγραφεί</translation>
    </message>
    <message id="cloudSaveTo">
        <source>SAVE TO</source>
        <translation>ΑΠΟΘΗΚΕΥΣΗ ΣΕ</translation>
    </message>
    <message id="cloudChange">
        <source>Change</source>
        <translation>Αλλαγή</translation>
    </message>
    <message id="cloudChooseSaveLocation">
        <source>Choose save location</source>
        <translation>Επιλογή θέσης αποθήκευσης</translation>
    </message>
    <message id="cloudWaitingForWifi">
        <source>Waiting for WiFi…</source>
        <translation>Αναμονή για Wi-Fi…</translation>
    </message>
    <message id="cloudDownloadStartsOnWifi">
        <source>Download starts automatically when WiFi connects</source>
        <translation>Η λήψη ξεκινά αυτόματα μόλις συνδεθεί το Wi-Fi</translation>
    </message>
    <message id="cloudCancelWaiting">
        <source>Cancel waiting</source>
        <translation>Ακύρωση αναμονής</translation>
    </message>
    <message id="cloudDownloadNow">
        <source>Download Now</source>
        <translation>Λήψη τώρα</translation>
    </message>
    <message id="cloudWaitForWifi">
        <source>Wait for WiFi</source>
        <translation>Αναμονή για Wi-Fi</translation>
    </message>
    <message id="cloudDownloadingKeepOpen">
        <source>Downloading · Please keep app open</source>
        <translation>Λήψη · Κρατήστε την εφαρμογή ανοιχτή</translation>
    </message>
    <message id="cloudSpeed">
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message id="cloudDownloadComplete">
        <source>Download Complete</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message id="cloudFileSaved">
        <source>File saved to your device</source>
        <translation>Το αρχείο αποθηκεύτηκε στη συσκευή σας</translation>
    </message>
    <message id="cloudOpenFile">
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message id="cloudFile">
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message id="cloudStatus">
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message id="cloudSaved">
        <source>Saved ✓</source>
        <translation>Αποθηκεύτηκε ✓</translation>
    </message>
    <message id="cloudScheduled">
        <source>SCHEDULED</source>
        <translation>ΠΡΟΓΡΑΜΜΑΤΙΣΜΕΝΟ</translation>
    </message>
    <message id="cloudScheduledTransfer">
        <source>Scheduled Transfer</source>
        <translation>Προγραμματισμένη μεταφορά</translation>
    </message>
    <message id="cloudNotAvailableYet">
        <source>This file isn't available yet.
The sender scheduled it for a specific time.</source>
        <translation>Αυτό το αρχείο δεν είναι ακόμη διαθέσιμο.
Ο αποστολέας το προγραμμάτισε για συγκεκριμένη ώρα.</translation>
    </message>
    <message id="cloudAvailableIn">
        <source>AVAILABLE IN</source>
        <translation>ΔΙΑΘΕΣΙΜΟ ΣΕ</translation>
    </message>
    <message id="cloudUnlocks">
        <source>Unlocks %1</source>
        <translation>Ξεκλειδώνει %1</translation>
    </message>
    <message id="cloudCode">
        <source>Code</source>
        <translation>Κωδικός</translation>
    </message>
    <message id="cloudNotifyMe">
        <source>Notify Me When Ready</source>
        <translation>Ειδοποίηση όταν είναι έτοιμο</translation>
    </message>
    <message id="cloudWillNotify">
        <source>You'll be notified</source>
        <translation>Θα ειδοποιηθείτε</translation>
    </message>
    <message id="cloudAvailableNow">
        <source>Available now</source>
        <translation>Διαθέσιμο τώρα</translation>
    </message>
    <message id="cloudExpired">
        <source>Expired</source>
        <translation>Έληξε</translation>
    </message>
    <message id="cloudNotifyDisabled">
        <source>Notification disabled — you won't be reminded</source>
        <translation>Η ειδοποίηση απενεργοποιήθηκε — δεν θα λάβετε υπενθύμιση</translation>
    </message>
    <message id="cloudNotifyKeepOpen">
        <source>Keep the app open — notification fires when the transfer unlocks</source>
        <translation>Κρατήστε την εφαρμογή ανοιχτή — η ειδοποίηση έρχεται όταν ξεκλειδώσει η μεταφορά</translation>
    </message>
    <message id="cloudNotifyWhenAvailable">
        <source>You'll be notified when the file is available</source>
        <translation>Θα ειδοποιηθείτε όταν το αρχείο είναι διαθέσιμο</translation>
    </message>
    <message id="cloudExpiredTitle">
        <source>Transfer Expired</source>
        <translation>Η μεταφορά έληξε</translation>
    </message>
    <message id="cloudExpiredText">
        <source>This link expired before it was downloaded. Ask the sender to create a new transfer.</source>
        <translation>Ο σύνδεσμος έληξε πριν γίνει λήψη. Ζητήστε από τον αποστολέα νέα μεταφορά.</translation>
    </message>
    <message id="cloudBurnedTitle">
        <source>File Burned</source>
        <translation>Το αρχείο καταστράφηκε</translation>
    </message>
    <message id="cloudBurnedText">
        <source>This file was set to burn after download. It has been permanently deleted.</source>
        <translation>Το αρχείο είχε οριστεί να καταστραφεί μετά τη λήψη. Διαγράφηκε οριστικά.</translation>
    </message>
    <message id="cloudBurnedStatus">
        <source>Burned</source>
        <translation>Καταστράφηκε</translation>
    </message>
    <message id="cloudCancelledTitle">
        <source>Transfer Cancelled</source>
        <translation>Η μεταφορά ακυρώθηκε</translation>
    </message>
    <message id="cloudCancelledText">
        <source>The sender cancelled this transfer. Ask them to send the file again.</source>
        <translation>Ο αποστολέας ακύρωσε αυτή τη μεταφορά. Ζητήστε του να στείλει ξανά το αρχείο.</translation>
    </message>
    <message id="cloudCancelledStatus">
        <source>Cancelled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message id="cloudNotFoundTitle">
        <source>Not Found</source>
        <translation>Δεν βρέθηκε</translation>
    </message>
    <message id="cloudNotFoundText">
        <source>No transfer matched this code. Double-check it with the sender.</source>
        <translation>Καμία μεταφορά δεν αντιστοιχεί σε αυτόν τον κωδικό. Ελέγξτε τον με τον αποστολέα.</translation>
    </message>
    <message id="cloudNotFoundStatus">
        <source>Not found</source>
        <translation>Δεν βρέθηκε</translation>
    </message>
    <message id="cloudTryAgain">
        <source>Try Again</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message id="cloudPasswordRequired">
        <source>Password Required</source>
        <translation>Απαιτείται κωδικός πρόσβασης</translation>
    </message>
    <message id="cloudPasswordProtected">
        <source>This file is password protected</source>
        <translation>Αυτό το αρχείο προστατεύεται με κωδικό</translation>
    </message>
    <message id="cloudEnterPassword">
        <source>Enter password...</source>
        <translation>Εισαγάγετε κωδικό...</translation>
    </message>
    <message id="cloudUnlock">
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message id="cloudTransferReady">
        <source>Transfer Ready</source>
        <translation>Η μεταφορά είναι έτοιμη</translation>
    </message>
    <message id="cloudUploadComplete">
        <source>Upload Complete!</source>
        <translation>Η αποστολή ολοκληρώθηκε!</translation>
    </message>
    <message id="cloudShareYourCode">
        <source>Share your code with the receiver</source>
        <translation>Μοιραστείτε τον κωδικό με τον παραλήπτη</translation>
    </message>
    <message id="cloudClickToCopy">
        <source>Click to copy</source>
        <translation>Κάντε κλικ για αντιγραφή</translation>
    </message>
    <message id="cloudBurnLabel">
        <source>Burn</source>
        <translation>Καταστροφή</translation>
    </message>
    <message id="cloudOff">
        <source>Off</source>
        <translation>Όχι</translation>
    </message>
    <message id="cloudPassword">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="cloudNone">
        <source>None</source>
        <translation>Κανένας</translation>
    </message>
    <message id="cloudShareCode">
        <source>Share Code</source>
        <translation>Κοινοποίηση κωδικού</translation>
    </message>
    <message id="cloudShareLink">
        <source>Share Link</source>
        <translation>Κοινοποίηση συνδέσμου</translation>
    </message>
    <message id="cloudStartNewTransfer">
        <source>Start New Transfer</source>
        <translation>Νέα μεταφορά</translation>
    </message>
    <message id="cloudShareFailed">
        <source>Failed to share link. Please try again.</source>
        <translation>Η κοινοποίηση του συνδέσμου απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="cloudSharedToClipboard">
        <source>Copied — paste it to share</source>
        <translation>Αντιγράφηκε — επικολλήστε για κοινοποίηση</translation>
    </message>
    <message id="cloudScanToReceive">
        <source>Scan to Receive</source>
        <translation>Σάρωση για λήψη</translation>
    </message>
    <message id="cloudPointCamera">
        <source>Point the camera at the QR code</source>
        <translation>Στρέψτε την κάμερα στον κωδικό QR</translation>
    </message>
    <message id="cloudOpensAt">
        <source>Opens at %1</source>
        <translation>Ανοίγει στο %1</translation>
    </message>
    <message id="cloudTransferRoom">
        <source>Transfer Room</source>
        <translation>Αίθουσα μεταφοράς</translation>
    </message>
    <message id="cloudTransferRooms">
        <source>Transfer Rooms</source>
        <translation>Αίθουσες μεταφοράς</translation>
    </message>
    <message id="cloudRoomsComingSoon">
        <source>Coming soon — share files with multiple people in a shared room.</source>
        <translation>Σύντομα — μοιραστείτε αρχεία με πολλά άτομα σε κοινή αίθουσα.</translation>
    </message>
    <message id="receiveOnly">
        <source>Receive Only</source>
        <translation>Μόνο λήψη</translation>
    </message>
    <message id="startingEllipsis">
        <source>Starting...</source>
        <translation>Εκκίνηση...</translation>
    </message>
    <message id="waitingForSenders">
        <source>Waiting for someone to send you files...</source>
        <translation>Αναμονή για κάποιον να σας στείλει αρχεία...</translation>
    </message>
    <message id="broadcasting">
        <source>Broadcasting</source>
        <translation>Ορατό</translation>
    </message>
    <message id="stopBroadcasting">
        <source>Stop Broadcasting</source>
        <translation>Διακοπή μετάδοσης</translation>
    </message>
    <message id="oneFileReceived" numerus="yes">
        <source>%1 file received</source>
        <translation>
            <numerusform>Ελήφθη %1 αρχείο</numerusform>
            <numerusform>Ελήφθη %1 αρχείο</numerusform>
        </translation>
    </message>
    <message id="nFilesReceived" numerus="yes">
        <source>%1 files received</source>
        <translation>
            <numerusform>Ελήφθη %1 αρχείο</numerusform>
            <numerusform>Ελήφθησαν %1 αρχεία</numerusform>
        </translation>
    </message>
    <message id="oneFile" numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 αρχείο</numerusform>
            <numerusform>%1 αρχείο</numerusform>
        </translation>
    </message>
    <message id="previewAllNFiles" numerus="yes">
        <source>Preview all %1 files</source>
        <translation>
            <numerusform>Προεπισκόπηση %1 αρχείου</numerusform>
            <numerusform>Προεπισκόπηση όλων των %1 αρχείων</numerusform>
        </translation>
    </message>
    <message id="meLabel">
        <source>Me</source>
        <translation>Εγώ</translation>
    </message>
    <message id="progressLabel">
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message id="savingFiles">
        <source>Saving files...</source>
        <translation>Αποθήκευση αρχείων...</translation>
    </message>
    <message id="savingEllipsis">
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message id="youCancelledTransfer">
        <source>You cancelled this transfer.</source>
        <translation>Ακυρώσατε αυτή τη μεταφορά.</translation>
    </message>
    <message id="transferStoppedEarly">
        <source>The transfer stopped before all files arrived.</source>
        <translation>Η μεταφορά σταμάτησε πριν φτάσουν όλα τα αρχεία.</translation>
    </message>
    <message id="filesReceivedLabel">
        <source>Files Received</source>
        <translation>Ληφθέντα αρχεία</translation>
    </message>
    <message id="savedTo">
        <source>Saved to</source>
        <translation>Αποθηκεύτηκε σε</translation>
    </message>
    <message id="transferTime">
        <source>Transfer Time</source>
        <translation>Χρόνος μεταφοράς</translation>
    </message>
    <message id="lessThanOneSecond">
        <source>&lt; 1s transfer</source>
        <translation>Μεταφορά &lt; 1 δευτ.</translation>
    </message>
    <message id="dataUsed">
        <source>Data Used</source>
        <translation>Χρήση δεδομένων</translation>
    </message>
    <message id="zeroData">
        <source>Zero</source>
        <translation>Μηδέν</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Η αποθήκευση απέτυχε</translation>
    </message>
    <message id="groupImages">
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message id="groupVideos">
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message id="groupAudio">
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message id="groupDocuments">
        <source>Documents</source>
        <translation>Έγγραφα</translation>
    </message>
    <message id="groupArchives">
        <source>Archives</source>
        <translation>Αρχειοθήκες</translation>
    </message>
    <message id="groupOther">
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Δεν βρέθηκαν αρχεία για αποστολή.</translation>
    </message>
    <message id="shareViaLink">
        <source>Share via link</source>
        <translation>Κοινοποίηση μέσω συνδέσμου</translation>
    </message>
    <message id="shareFromDevice">
        <source>Shared from %1</source>
        <translation>Κοινοποιήθηκε από %1</translation>
    </message>
    <message id="shareDownload">
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message id="shareDownloadAll">
        <source>Download all</source>
        <translation>Λήψη όλων</translation>
    </message>
    <message id="shareCopyText">
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="shareCopied">
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message id="shareFingerprint">
        <source>Device fingerprint</source>
        <translation>Αποτύπωμα συσκευής</translation>
    </message>
    <message id="shareFingerprintHint">
        <source>Compare it with the fingerprint shown on the sharing device.</source>
        <translation>Συγκρίνετέ το με το αποτύπωμα που εμφανίζεται στη συσκευή που κοινοποιεί.</translation>
    </message>
    <message id="sharePinTitle">
        <source>Enter the PIN</source>
        <translation>Εισαγάγετε το PIN</translation>
    </message>
    <message id="sharePinHint">
        <source>The sharing device shows the PIN for this link.</source>
        <translation>Η συσκευή που κοινοποιεί εμφανίζει το PIN αυτού του συνδέσμου.</translation>
    </message>
    <message id="sharePinOpen">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="sharePinWrong">
        <source>Wrong PIN.</source>
        <translation>Λάθος PIN.</translation>
    </message>
    <message id="sharePinLocked">
        <source>Too many wrong PINs. Try again in %1 s.</source>
        <translation>Πάρα πολλά λάθος PIN. Δοκιμάστε ξανά σε %1 δ.</translation>
    </message>
    <message id="shareStop">
        <source>Stop sharing</source>
        <translation>Διακοπή κοινοποίησης</translation>
    </message>
    <message id="shareUsePin">
        <source>Protect with a PIN</source>
        <translation>Προστασία με PIN</translation>
    </message>
    <message id="shareDownloads">
        <source>Downloads</source>
        <translation>Λήψεις</translation>
    </message>
    <message id="shareNoDownloads">
        <source>No downloads yet</source>
        <translation>Δεν υπάρχουν λήψεις ακόμα</translation>
    </message>
    <message id="shareScanHint">
        <source>Open this link or scan the code on a device on the same network.</source>
        <translation>Ανοίξτε αυτόν τον σύνδεσμο ή σαρώστε τον κωδικό σε μια συσκευή στο ίδιο δίκτυο.</translation>
    </message>
    <message id="shareUnavailable">
        <source>Sharing needs the receive server, which is not running.</source>
        <translation>Η κοινοποίηση χρειάζεται τον διακομιστή λήψης, ο οποίος δεν εκτελείται.</translation>
    </message>
    <message id="shareWholeShare">
        <source>All files (zip)</source>
        <translation>Όλα τα αρχεία (zip)</translation>
    </message>
</context>
</TS>
