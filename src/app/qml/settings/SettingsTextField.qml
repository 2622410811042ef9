import QtQuick
import QtQuick.Controls
import Lumaro

// A text field in the tab's dark look, with an optional leading icon.
TextField {
    id: field
    property string iconName
    leftPadding: iconName.length > 0 ? 40 : 14
    rightPadding: 14
    topPadding: 11
    bottomPadding: 11
    font.family: DesktopColors.fontUi
    font.pixelSize: 14
    color: DesktopColors.textStrong
    placeholderTextColor: DesktopColors.textMuted
    selectionColor: DesktopColors.accent
    selectedTextColor: DesktopColors.textStrong
    background: Rectangle {
        radius: 10
        color: DesktopColors.pageBackground
        border.width: field.activeFocus ? 1.5 : 1
        border.color: field.activeFocus ? DesktopColors.accentBorder : DesktopColors.border
        Icon {
            visible: field.iconName.length > 0
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 18
            color: DesktopColors.textMuted
        }
    }
}
