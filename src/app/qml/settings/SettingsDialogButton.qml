import QtQuick
import QtQuick.Controls
import Lumaro

// A text button of the settings dialogs, tinted on hover in its own colour.
AbstractButton {
    id: b
    property color textColor: DesktopColors.textSecondary
    property string iconName
    padding: 10
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true
    contentItem: Row {
        spacing: 6
        Icon {
            visible: b.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: b.iconName
            size: 16
            color: b.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: b.text
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: b.textColor
        }
    }
    background: Rectangle {
        radius: 8
        color: b.hovered ? DesktopColors.withAlpha(b.textColor, 0.1) : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
