import QtQuick
import Qt5Compat.GraphicalEffects
import Lumaro

// Press feedback for any content: scales to 0.95 and fades to 0.75 while pressed.
Item {
    id: root
    default property alias content: holder.data
    property real radius: 0
    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    readonly property bool reduceMotion: AppState.reduceMotionOn
    readonly property bool pressedLook: area.pressed && !reduceMotion

    Item {
        id: holder
        anchors.fill: parent
        // With a radius the content is cut to the rounded shape, not to its bounding box (the
        // software renderer draws no shader effects: it cuts to the box there).
        clip: root.radius > 0 && GraphicsInfo.api === GraphicsInfo.Software
        layer.enabled: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: holder.width; height: holder.height; radius: root.radius }
        }
        scale: root.pressedLook ? 0.95 : 1
        opacity: root.pressedLook ? 0.75 : 1
        Behavior on scale { NumberAnimation { duration: root.reduceMotion ? 0 : (root.pressedLook ? 80 : 120); easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: root.reduceMotion ? 0 : (root.pressedLook ? 80 : 120); easing.type: Easing.OutCubic } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
