import QtQuick
import Lumaro

// Sent, received and total over the whole history.
Rectangle {
    id: card
    property int sent: 0
    property int received: 0
    property int total: 0

    implicitHeight: 88
    radius: 16
    color: DesktopColors.card
    border.width: 1
    border.color: DesktopColors.border

    component Stat: Column {
        property int value
        property string label
        property color tint
        width: (card.width - 2) / 3
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 28
            font.weight: Font.Bold
            font.letterSpacing: -0.5 * DesktopColors.tracking
            color: parent.tint
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - 16)
            elide: Text.ElideRight
            text: parent.label
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: DesktopColors.textSecondary
        }
    }
    component Divider: Rectangle {
        width: 1
        height: card.height - 36
        anchors.verticalCenter: parent.verticalCenter
        color: DesktopColors.border
    }

    Row {
        anchors.fill: parent
        Stat { value: card.sent; label: qsTrId("sent"); tint: DesktopColors.accent }
        Divider {}
        Stat { value: card.received; label: qsTrId("received"); tint: DesktopColors.received }
        Divider {}
        Stat { value: card.total; label: qsTrId("statTotal"); tint: DesktopColors.success }
    }
}
