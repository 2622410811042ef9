import QtQuick
import Lumaro

// A day group's heading.
Text {
    font.family: DesktopColors.fontText
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 1.3 * DesktopColors.tracking
    color: DesktopColors.textMuted
}
