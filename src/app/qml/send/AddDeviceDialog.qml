import QtQuick
import QtQuick.Controls
import Lumaro

// "Add by address": for networks that drop discovery. The user enters an address, compares the
// fingerprint the device there presents with the one its Settings show, and adds it.
LmDialogFrame {
    id: dialog
    objectName: "addDeviceDialog"

    preferredWidth: 480
    onOpened: { model.reset(); addressField.text = ""; nameField.text = ""; addressField.forceActiveFocus() }

    AddDeviceModel { id: model }
    function check(text) {
        addressField.text = text
        model.check(text)
    }

    component Field: LmTextField {
        width: parent.width
        monospace: true
    }

    contentItem: Column {
        spacing: 14
        Row {
            spacing: 10
            Icon { name: "link"; size: 20; color: DesktopColors.accent; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: qsTrId("addByAddress")
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: DesktopColors.textStrong
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: qsTrId("addByAddressHint")
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Field {
            id: address
            objectName: "addressField"
            placeholderText: "192.168.1.20"
            onAccepted: dialog.check(addressField.text)
        }
        Text {
            objectName: "addressProblem"
            visible: model.statusKey !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: model.statusKey === "" ? "" : model.statusArg === "" ? qsTrId(model.statusKey)
                                                                  : qsTrId(model.statusKey).arg(model.statusArg)
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            color: model.checking ? DesktopColors.textSecondary : DesktopColors.destructive
        }
        Column {
            visible: model.found
            width: parent.width
            spacing: 10
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: qsTrId("compareFingerprint")
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                color: DesktopColors.textSecondary
            }
            FingerprintText {
                objectName: "foundFingerprint"
                width: parent.width
                fingerprint: model.fingerprint
            }
            Field {
                id: name
                placeholderText: qsTrId("deviceNameOptional")
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            LmDialogButton {
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            LmDialogButton {
                objectName: "primaryButton"
                kind: "primary"
                enabled: !model.checking && (model.found || addressField.text.trim() !== "")
                text: model.found ? qsTrId("addDevice") : qsTrId("checkAddress")
                onClicked: {
                    if (!model.found) return dialog.check(addressField.text)
                    if (model.add(nameField.text)) dialog.close()
                }
            }
        }
    }
    readonly property alias addressField: address
    readonly property alias nameField: name
}
