import QtQuick
import Lumaro

// One detail row: a label on the leading side, its value on the trailing side.
Item {
    id: row
    property string label
    property string value
    property color valueColor: AppState.theme.displayText
    property bool mono: false
    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 14

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.45)
        elide: Text.ElideRight
        text: row.label
        font.family: DesktopColors.fontText
        font.pixelSize: 14
        color: AppState.theme.bodyText
    }
    Text {
        id: valueText
        objectName: "rowValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - labelText.width - 16)
        elide: Text.ElideMiddle
        text: row.value
        font.family: row.mono ? DesktopColors.fontMono : DesktopColors.fontText
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: row.valueColor
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppState.theme.divider
    }
}
