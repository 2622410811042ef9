import QtQuick
import Lumaro

// The pill over the top of every page that asks for a new sign-in when the cloud session is
// about to end and could not be renewed on its own. What it shows and when lives in C++.
Rectangle {
    id: banner
    objectName: "sessionExpiryBanner"
    readonly property var model: AppState.sessionBanner
    readonly property var theme: AppState.theme

    visible: model.visible
    anchors.top: parent.top
    anchors.topMargin: 8
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 24, content.implicitWidth + 32)
    height: content.implicitHeight + 16
    radius: height / 2
    color: theme.surface
    border.color: theme.divider
    border.width: 1

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: banner.model.text
            color: banner.theme.onSurface
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            elide: Text.ElideRight
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 16
            color: banner.theme.onSurface
        }
    }

    TapHandler {
        onTapped: banner.model.tap()
    }
}
