import QtQuick
import Lumaro

// A day group's heading.
Text {
    // Held to the reading edge, so that it moves to the right in a mirrored layout.
    anchors.left: parent ? parent.left : undefined
    font.family: DesktopColors.fontText
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 1.3 * DesktopColors.tracking
    color: DesktopColors.textMuted
}
