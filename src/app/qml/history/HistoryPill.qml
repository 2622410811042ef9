import QtQuick
import Lumaro

// A small label on its own colour at 13 % opacity.
Rectangle {
    id: pill
    property string label
    property color tint

    implicitWidth: text.implicitWidth + 14
    implicitHeight: text.implicitHeight + 4
    radius: 20
    color: DesktopColors.withAlpha(tint, 0.13)

    Text {
        id: text
        anchors.centerIn: parent
        text: pill.label
        font.family: DesktopColors.fontText
        font.pixelSize: 10
        font.weight: Font.Bold
        font.letterSpacing: 0.2 * DesktopColors.tracking
        color: pill.tint
    }
}
