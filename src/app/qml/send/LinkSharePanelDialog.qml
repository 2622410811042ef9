import QtQuick
import QtQuick.Controls
import Lumaro

// "Share via link": presents the running share of LinkSharePanel. Closing the panel stops sharing.
LmDialogFrame {
    id: dialog
    readonly property var model: AppState.linkShare

    preferredWidth: 560
    height: Math.min(implicitHeight, parent ? parent.height - 40 : implicitHeight)
    // Only its own buttons end a share: a stray press beside the panel must not cut downloads.
    closePolicy: Popup.CloseOnEscape
    padding: 20
    onClosed: dialog.model.stop()

    contentItem: Flickable {
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            width: parent.width
            spacing: 14
            Item {
                width: parent.width
                height: 28
                Row {
                    // Anchored, so that it moves to the reading edge in a mirrored layout.
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Icon { name: "link"; size: 20; color: DesktopColors.kindText; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        text: qsTrId("shareViaLink")
                        font.family: DesktopColors.fontDisplay
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                IconAction {
                    objectName: "shareClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    text: qsTrId("cancel")
                    onClicked: dialog.close()
                }
            }
            Text {
                visible: dialog.model.errorText !== ""
                width: parent.width
                text: dialog.model.errorText
                wrapMode: Text.Wrap
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                color: DesktopColors.danger
            }
            Row {
                visible: dialog.model.active
                width: parent.width
                spacing: 16
                Rectangle {
                    width: 168; height: 168; radius: 12; color: "white"
                    QrCodeItem { anchors.fill: parent; anchors.margins: 4; text: dialog.model.link }
                }
                Column {
                    width: parent.width - 184
                    spacing: 8
                    Text {
                        width: parent.width
                        text: dialog.model.summary
                        elide: Text.ElideRight
                        font.family: DesktopColors.fontText
                        font.pixelSize: 13
                        color: DesktopColors.textSecondary
                    }
                    Text {
                        width: parent.width
                        text: qsTrId("shareScanHint")
                        wrapMode: Text.Wrap
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textMuted
                    }
                    Rectangle {
                        width: parent.width
                        height: linkText.implicitHeight + 16
                        radius: 10
                        color: DesktopColors.pageBackground
                        border.width: 1
                        border.color: DesktopColors.border
                        TextEdit {
                            id: linkText
                            objectName: "shareLink"
                            anchors.fill: parent
                            anchors.margins: 8
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.WrapAnywhere
                            text: dialog.model.link
                            font.family: PlatformInfo.fixedFont
                            font.pixelSize: 12
                            color: DesktopColors.textStrong
                        }
                    }
                    Row {
                        spacing: 10
                        Switch {
                            id: pinSwitch
                            objectName: "sharePinSwitch"
                            checked: dialog.model.usePin
                            onToggled: dialog.model.setUsePin(checked)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("shareUsePin")
                            font.family: DesktopColors.fontText
                            font.pixelSize: 13
                            color: DesktopColors.textStrong
                        }
                    }
                    Text {
                        visible: dialog.model.pin !== ""
                        objectName: "sharePin"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft // digits read left to right, yet sit at the reading edge
                        text: dialog.model.pin
                        font.family: PlatformInfo.fixedFont
                        font.pixelSize: 22
                        font.letterSpacing: 4
                        font.weight: Font.DemiBold
                        color: DesktopColors.textStrong
                    }
                }
            }
            Column {
                visible: dialog.model.active
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    text: qsTrId("shareFingerprint")
                    font.family: DesktopColors.fontText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: DesktopColors.textSecondary
                }
                FingerprintText { anchors.left: parent.left; fingerprint: dialog.model.fingerprint }
            }
            Text {
                visible: dialog.model.active
                width: parent.width
                text: qsTrId("shareDownloads")
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: DesktopColors.textSecondary
            }
            Text {
                visible: dialog.model.active && dialog.model.downloads.length === 0
                width: parent.width
                text: qsTrId("shareNoDownloads")
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textMuted
            }
            Repeater {
                model: dialog.model.downloads
                delegate: Item {
                    required property var modelData
                    width: body.width
                    height: 36
                    Text {
                        anchors.left: parent.left
                        anchors.right: statusText.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.time + "  " + modelData.address + "  " + modelData.item
                        elide: Text.ElideMiddle
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textStrong
                    }
                    Text {
                        id: statusText
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.status
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        color: DesktopColors.textSecondary
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width * modelData.progress
                        height: 2
                        radius: 1
                        visible: modelData.running
                        color: DesktopColors.kindText
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 10
                LmDialogButton {
                    objectName: "shareStop"
                    kind: "destructive"
                    text: qsTrId("shareStop")
                    enabled: dialog.model.active
                    onClicked: dialog.close()
                }
            }
        }
    }
}
