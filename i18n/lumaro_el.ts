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
    <message id="couldNotConnect">
        <source>Could not connect to the device. Make sure Lumaro is open on the other device.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τη συσκευή. Βεβαιωθείτε ότι το Lumaro είναι ανοιχτό στην άλλη συσκευή.</translation>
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
    <message id="deviceNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 device nearby</source>
        <translation>%1 συσκευή κοντά</translation>
    </message>
    <message id="devicesNearby">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 devices nearby</source>
        <translation>%1 συσκευές κοντά</translation>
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
    <message id="filesReceivedFrom">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) received from %2</source>
        <translation>Αρχεία που ελήφθησαν από %2: %1</translation>
    </message>
    <message id="filesReceivedSectionLabel">
        <source>FILES RECEIVED</source>
        <translation>ΛΗΦΘΕΝΤΑ ΑΡΧΕΙΑ</translation>
    </message>
    <message id="filesSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files selected</source>
        <translation>%1 επιλεγμένα αρχεία</translation>
    </message>
    <message id="filesSent">
        <source>Files Sent</source>
        <translation>Απεσταλμένα αρχεία</translation>
    </message>
    <message id="filesSentSectionLabel">
        <source>FILES SENT</source>
        <translation>ΑΠΕΣΤΑΛΜΕΝΑ ΑΡΧΕΙΑ</translation>
    </message>
    <message id="filesSentTo">
        <extracomment>Arguments: %1 = count, %2 = name</extracomment>
        <source>%1 file(s) sent to %2</source>
        <translation>Αρχεία που στάλθηκαν προς %2: %1</translation>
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
    <message id="nFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 files</source>
        <translation>%1 αρχεία</translation>
    </message>
    <message id="nItemsDeleted">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 items deleted.</source>
        <translation>Διαγράφηκαν %1 στοιχεία.</translation>
    </message>
    <message id="noDevicesFoundYet">
        <source>No devices found yet</source>
        <translation>Δεν βρέθηκαν ακόμα συσκευές</translation>
    </message>
    <message id="noFiles">
        <source>No files</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message id="noFilesFoundToSend">
        <source>No files found to send.</source>
        <translation>Δεν βρέθηκαν αρχεία για αποστολή.</translation>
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
    <message id="nSelected">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>%1 selected</source>
        <translation>%1 επιλεγμένα</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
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
    <message id="sendingToDevices">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>Sending to %1 devices</source>
        <translation>Αποστολή σε %1 συσκευές</translation>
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
    <message id="wantsToSendNFiles">
        <extracomment>Arguments: %1 = count</extracomment>
        <source>wants to send you %1 files</source>
        <translation>θέλει να σας στείλει %1 αρχεία</translation>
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
</context>
</TS>
