import QtQuick
import Lumaro

// A small capsule with an upper-case word ("BURN", "EXPIRED"), tinted by its meaning.
Rectangle {
    id: badge
    property string text
    property color tint: AppState.theme.primary
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: height / 2
    color: DesktopColors.withAlpha(tint, 0.16)
    border.color: DesktopColors.withAlpha(tint, 0.4)
    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        font.family: DesktopColors.fontUi
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.8 * DesktopColors.tracking
        color: badge.tint
    }
}
