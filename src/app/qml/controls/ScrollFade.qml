import QtQuick
import QtQuick.Controls
import Lumaro

// A vertical scroll area that shows when there is more: a scroll bar while the content is taller
// than the area, and a fade over the edge that hides more content.
Flickable {
    id: area
    property color fadeColor: DesktopColors.card
    property int fadeHeight: 28
    readonly property bool scrolls: contentHeight > height + 1
    // Room the scroll bar takes at the side while it shows: the content leaves it free.
    readonly property real gutter: scrolls ? bar.width + 4 : 0
    readonly property real contentLeft: LayoutMirroring.enabled ? gutter : 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: scrolls
    ScrollBar.vertical: ScrollBar { id: bar; policy: area.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

    Rectangle {
        parent: area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 10
        height: area.fadeHeight
        visible: area.scrolls && !area.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: DesktopColors.withAlpha(area.fadeColor, 0) }
            GradientStop { position: 1; color: area.fadeColor }
        }
    }
}
