import QtQuick
import QtQuick.Controls
import Lumaro

// The one text field: dark like the page it sits on, an accent edge while it has the keys, an
// optional leading icon, monospace for addresses and codes.
TextField {
    id: field
    property string iconName
    property bool monospace: false
    leftPadding: iconName.length > 0 && !LayoutMirroring.enabled ? 40 : 14
    rightPadding: iconName.length > 0 && LayoutMirroring.enabled ? 40 : 14
    topPadding: 11
    bottomPadding: 11
    horizontalAlignment: Text.AlignLeft
    font.family: monospace ? DesktopColors.fontMono : DesktopColors.fontUi
    font.pixelSize: 14
    color: DesktopColors.textStrong
    placeholderTextColor: DesktopColors.textMuted
    selectionColor: DesktopColors.accent
    selectedTextColor: DesktopColors.textStrong
    Accessible.name: placeholderText
    background: Rectangle {
        implicitHeight: 42 + AppState.theme.densityOffset
        radius: 10
        color: DesktopColors.pageBackground
        border.width: field.activeFocus ? 1.5 : 1
        border.color: field.activeFocus ? DesktopColors.accent : DesktopColors.border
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
