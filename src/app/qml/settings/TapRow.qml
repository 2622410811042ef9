import QtQuick
import QtQuick.Controls
import Lumaro

// A clickable row: optional value on the right (one line, elided) and optional chevron.
SettingsRow {
    id: row
    property string value
    property bool chevron: true
    // Work started by the row is under way: a turning mark instead of the chevron, no second click.
    property bool busy: false
    clickable: !busy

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
        BusyIndicator {
            objectName: "rowBusy"
            visible: row.busy
            running: row.busy
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 20
            implicitHeight: 20
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chevron && !row.busy
            name: "chevron_right"
            size: 20
            color: row.destructive ? DesktopColors.destructive : DesktopColors.textMuted
        }
    }
}
