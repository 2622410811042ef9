import QtQuick
import Lumaro

// A clickable row: optional value on the right (one line, elided) and optional chevron.
SettingsRow {
    id: row
    property string value
    property bool chevron: true
    clickable: true

    Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.value.length > 0
            width: Math.min(implicitWidth, Math.max(60, row.width * 0.45))
            text: row.value
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chevron
            name: "chevron_right"
            size: 20
            color: row.destructive ? DesktopColors.destructive : DesktopColors.textMuted
        }
    }
}
