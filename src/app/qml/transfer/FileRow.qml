import QtQuick
import Lumaro

// A row of a completion list: coloured icon, name, size, optional badge.
Item {
    id: row
    property string icon
    property color tint
    property string name
    property string size
    property string badge
    implicitHeight: 40
    Rectangle {
        id: iconBox
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30; radius: 8
        color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.15)
        Icon { anchors.centerIn: parent; name: row.icon; size: 16; color: row.tint }
    }
    Text {
        horizontalAlignment: Text.AlignLeft
        anchors.left: iconBox.right
        anchors.leftMargin: 10
        anchors.right: sizeLabel.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        elide: Text.ElideMiddle
        font.family: DesktopColors.fontText
        font.pixelSize: 13
        color: DesktopColors.textStrong
    }
    Text {
        id: sizeLabel
        anchors.right: badgeBox.visible ? badgeBox.left : parent.right
        anchors.rightMargin: badgeBox.visible ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: row.size
        font.family: DesktopColors.fontText
        font.pixelSize: 12
        color: DesktopColors.textMuted
    }
    Rectangle {
        id: badgeBox
        visible: row.badge !== ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: badgeText.implicitWidth + 12; height: 18; radius: 9
        color: "#1A10B981"
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: row.badge
            font.family: DesktopColors.fontText
            font.pixelSize: 9
            font.weight: Font.Bold
            font.letterSpacing: 0.8 * DesktopColors.tracking
            color: DesktopColors.online
        }
    }
}
