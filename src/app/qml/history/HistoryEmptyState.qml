import QtQuick
import Lumaro

// Shown instead of the list when no record is visible.
Rectangle {
    id: panel
    property string title
    property string body

    implicitHeight: content.implicitHeight + 128
    radius: 16
    color: DesktopColors.card
    border.width: 1
    border.color: DesktopColors.border

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 48
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: DesktopColors.withAlpha(DesktopColors.accent, 0x17 / 255)
            Icon {
                anchors.centerIn: parent
                name: "history"
                size: 28
                color: DesktopColors.accent
            }
        }
        Item { width: 1; height: 16 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.title
            font.family: DesktopColors.fontText
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: DesktopColors.textStrong
        }
        Item { width: 1; height: 6 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.body
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
    }
}
