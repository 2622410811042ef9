import QtQuick
import Lumaro

// A statement row: label and a value on the right, not clickable.
SettingsRow {
    id: row
    property string value
    property color valueColor: DesktopColors.textSecondary

    Text {
        width: Math.min(implicitWidth, Math.max(60, row.width * 0.5))
        text: row.value
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignRight
        font.family: DesktopColors.fontUi
        font.pixelSize: 13
        color: row.valueColor
    }
}
