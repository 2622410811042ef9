import QtQuick
import Lumaro

// A device as a circle with its initials in its colour, its name and a caption under it.
Column {
    id: badge
    property string name
    property string fallbackName: qsTrId("thisPC")
    property string initialsSource: name
    property int colorIndex: 0
    property string caption
    property real size: 56
    // As wide as the name needs, up to what the dialog can give each side.
    property real maxWidth: 110
    spacing: 6
    width: Math.max(size, 72, Math.min(maxWidth, Math.max(nameText.implicitWidth, captionText.implicitWidth)))

    DeviceAvatar {
        anchors.horizontalCenter: parent.horizontalCenter
        name: badge.initialsSource
        colorIndex: badge.colorIndex
        size: badge.size
    }
    Text {
        id: nameText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: badge.name !== "" ? badge.name : badge.fallbackName
        font.family: DesktopColors.fontText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: DesktopColors.textStrong
    }
    Text {
        id: captionText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: badge.caption
        font.family: DesktopColors.fontText
        font.pixelSize: 11
        color: DesktopColors.textMuted
    }
}
