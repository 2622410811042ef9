import QtQuick
import Lumaro

// One nearby peer: initials in its colour, name, platform and address, "Online".
Rectangle {
    id: card
    objectName: "deviceCard"
    required property var device     // LocalDevice
    property bool chosen: false
    signal tapped()
    // The keyboard reaches it with Tab and presses it with Enter or Space, and a screen reader
    // names it.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        card.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: device.name
    Accessible.onPressAction: card.tapped()
    Accessible.checkable: true
    Accessible.checked: chosen

    readonly property color deviceColor: DesktopColors.deviceColor(device.colorIndex)
    readonly property bool hovered: area.containsMouse
    // Its name stands for another certificate: marked, and asked about before sending.
    readonly property bool identityChanged: AppState.trustedNames.revision >= 0
                                            && AppState.trustedNames.identityChanged(device.name, device.fingerprint)

    implicitHeight: 62
    radius: 12
    color: chosen ? "#1A4A6FFF" : (hovered ? "#0D4A6FFF" : "transparent")
    border.width: chosen ? 1.5 : 0
    border.color: DesktopColors.accent
    Behavior on color { ColorAnimation { duration: 160 } }

    DeviceAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: card.device.name
        colorIndex: card.device.colorIndex
        size: 38
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: badge.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: card.device.name
            elide: Text.ElideRight
            font.family: DesktopColors.fontText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: DesktopColors.textStrong
        }
        Row {
            spacing: 6
            Icon {
                name: TransferVisuals.platformIcon(card.device.platform)
                size: 13
                color: card.chosen ? DesktopColors.accent : DesktopColors.textMuted
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: card.device.platform === "manual" ? qsTrId("addedByAddress")
                                                        : TransferVisuals.platformLabel(card.device.platform)
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: card.chosen ? DesktopColors.accentText : DesktopColors.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle { width: 1; height: 10; color: DesktopColors.border; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: card.device.address
                font.family: DesktopColors.fontMono
                font.pixelSize: 12
                color: DesktopColors.textMuted
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Rectangle {
        id: badge
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        objectName: card.identityChanged ? "identityChangedBadge" : "onlineBadge"
        width: onlineText.implicitWidth + 18
        height: 22
        radius: 11
        color: card.identityChanged ? "#1AF59E0B" : "#1A10B981"
        Text {
            id: onlineText
            anchors.centerIn: parent
            text: card.identityChanged ? qsTrId("identityChangedShort") : qsTrId("online")
            font.family: DesktopColors.fontText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: card.identityChanged ? DesktopColors.warning : DesktopColors.online
        }
    }
    FocusFrame {}
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }
}
