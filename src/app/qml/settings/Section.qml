import QtQuick
import Lumaro

// A titled group of rows: the title in upper case above a rounded panel.
Column {
    id: section
    property string title
    default property alias rows: rowColumn.data
    width: parent ? parent.width : 0
    spacing: 10

    Text {
        anchors.left: parent.left
        leftPadding: LayoutMirroring.enabled ? 0 : 4
        rightPadding: LayoutMirroring.enabled ? 4 : 0
        text: section.title
        font.family: DesktopColors.fontUi
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1.2 * DesktopColors.tracking
        font.capitalization: Font.AllUppercase
        color: DesktopColors.textMuted
    }
    Rectangle {
        width: parent.width
        height: rowColumn.height
        radius: 16
        color: DesktopColors.card
        border.width: 1
        border.color: DesktopColors.border
        Column {
            id: rowColumn
            width: parent.width
        }
    }
}
