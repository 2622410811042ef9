import QtQuick
import QtQuick.Controls
import Lumaro

// The one tooltip: a raised dark card with light words, after a short rest of the pointer.
ToolTip {
    id: tip
    delay: 500
    padding: 8
    leftPadding: 10
    rightPadding: 10
    contentItem: Text {
        text: tip.text
        font.family: DesktopColors.fontText
        font.pixelSize: 12
        color: DesktopColors.textStrong
    }
    background: Rectangle {
        radius: 8
        color: DesktopColors.cardRaised
        border.width: 1
        border.color: DesktopColors.border
    }
}
