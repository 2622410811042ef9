import QtQuick
import Lumaro

// One figure of a transfer summary: value over label.
Rectangle {
    property string value
    property string label
    property color tint: DesktopColors.textStrong
    implicitHeight: 62
    radius: 12
    color: DesktopColors.pageBackground
    border.width: 1
    border.color: DesktopColors.border
    // Words longer than the tile (German, a large figure) shrink to fit rather than run out.
    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 3
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            text: parent.parent.value
            font.family: DesktopColors.fontMono
            font.pixelSize: 15
            font.weight: Font.Bold
            color: parent.parent.tint
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            text: parent.parent.label
            font.family: DesktopColors.fontText
            font.pixelSize: 11
            color: DesktopColors.textMuted
        }
    }
}
