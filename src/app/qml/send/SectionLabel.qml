import QtQuick
import Lumaro

// Small, bold, widely spaced grey caption above a section.
Text {
    // Held to the reading edge, so that it moves to the right in a mirrored layout.
    anchors.left: parent ? parent.left : undefined
    font.family: DesktopColors.fontText
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 1.4 * DesktopColors.tracking
    color: DesktopColors.textMuted
}
