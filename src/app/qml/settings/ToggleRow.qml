import QtQuick
import Lumaro

// A row with a switch; a click anywhere on the row flips it.
SettingsRow {
    id: row
    property bool checked: false
    signal toggled(bool on)
    clickable: true
    hoverable: false
    onClicked: row.toggled(!row.checked)
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked

    SettingsSwitch {
        checked: row.checked
        onToggled: (on) => row.toggled(on)
    }
}
