import QtQuick
import Lumaro

// The tab's switch: accent track when on, a sliding knob.
Item {
    id: sw
    property bool checked: false
    signal toggled(bool on)
    implicitWidth: 44
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.checked ? DesktopColors.accent : DesktopColors.border
        Behavior on color { ColorAnimation { duration: AppState.reduceMotionOn ? 0 : 140 } }
    }
    Rectangle {
        width: 18
        height: 18
        radius: 9
        y: 3
        x: sw.checked ? sw.width - width - 3 : 3
        color: sw.checked ? DesktopColors.textStrong : DesktopColors.textSecondary
        Behavior on x { NumberAnimation { duration: AppState.reduceMotionOn ? 0 : 140; easing.type: Easing.OutCubic } }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: sw.toggled(!sw.checked)
    }
}
