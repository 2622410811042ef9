import QtQuick
import Lumaro

// Header while picking records: Cancel, the count, and the delete button once something is picked.
Item {
    id: bar
    property string title
    property string deleteLabel
    property bool canDelete: false
    signal cancelled()
    signal deleteTapped()

    implicitHeight: 40

    LMTappable {
        id: cancel
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: cancelText.implicitWidth + 28
        height: 34
        onTapped: bar.cancelled()
        Rectangle {
            width: cancel.width
            height: cancel.height
            radius: 10
            color: DesktopColors.card
            border.width: 1
            border.color: DesktopColors.border
            Text {
                id: cancelText
                anchors.centerIn: parent
                text: qsTrId("cancel")
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                font.weight: Font.Medium
                color: DesktopColors.textSecondary
            }
        }
    }

    Text {
        horizontalAlignment: Text.AlignLeft
        anchors.left: cancel.right
        anchors.leftMargin: 14
        anchors.right: remove.visible ? remove.left : parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: bar.title
        font.family: DesktopColors.fontText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: DesktopColors.textStrong
    }

    LMTappable {
        id: remove
        visible: bar.canDelete
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: removeText.implicitWidth + 28
        height: 34
        onTapped: bar.deleteTapped()
        Rectangle {
            width: remove.width
            height: remove.height
            radius: 10
            color: DesktopColors.withAlpha(DesktopColors.danger, 0x22 / 255)
            border.width: 1
            border.color: DesktopColors.withAlpha(DesktopColors.danger, 0x44 / 255)
            Text {
                id: removeText
                anchors.centerIn: parent
                text: bar.deleteLabel
                font.family: DesktopColors.fontText
                font.pixelSize: 13
                font.weight: Font.Bold
                color: DesktopColors.danger
            }
        }
    }
}
