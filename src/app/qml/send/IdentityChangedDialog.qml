import QtQuick
import QtQuick.Controls
import Lumaro

// Before sending to a device whose name is known with another certificate: both fingerprints,
// and the choice. Closing it any other way counts as "Cancel".
LmDialogFrame {
    id: dialog
    objectName: "identityChangedDialog"
    property string deviceName
    property string before
    property string now
    property bool sendChosen: false
    signal answered(bool send)

    function ask(name, beforeFingerprint, nowFingerprint) {
        deviceName = name
        before = beforeFingerprint
        now = nowFingerprint
        sendChosen = false
        open()
    }

    preferredWidth: 500
    onClosed: answered(sendChosen)


    component Print: Column {
        property string caption
        property string value
        width: parent.width
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: caption
            font.family: DesktopColors.fontUi
            font.pixelSize: 11
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            color: DesktopColors.textMuted
        }
        FingerprintText {
            width: parent.width
            fingerprint: value
        }
    }

    contentItem: Column {
        spacing: 14
        Row {
            spacing: 10
            width: parent.width
            Icon { id: mark; name: "warning_amber"; size: 22; color: DesktopColors.warning; anchors.verticalCenter: parent.verticalCenter }
            Text {
                width: parent.width - mark.width - 10
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("identityChanged")
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: DesktopColors.textStrong
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: qsTrId("identityChangedBody").arg(dialog.deviceName)
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Print { caption: qsTrId("fingerprintBefore"); value: dialog.before }
        Print { caption: qsTrId("fingerprintNow"); value: dialog.now }
        Row {
            anchors.right: parent.right
            spacing: 10
            LmDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            LmDialogButton {
                objectName: "primaryButton"
                kind: "destructive"
                text: qsTrId("sendAnyway")
                onClicked: { dialog.sendChosen = true; dialog.close() }
            }
        }
    }
}
