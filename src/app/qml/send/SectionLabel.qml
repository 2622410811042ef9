import QtQuick
import Lumaro

// Small, bold, widely spaced grey caption above a section.
Text {
    font.family: DesktopColors.fontText
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 1.4 * DesktopColors.tracking
    color: DesktopColors.textMuted
}
