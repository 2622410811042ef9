import QtQuick
import Lumaro

// A glyph of the bundled icon font, named by its ligature ("link_off", "arrow_back").
Text {
    property string name
    property real size: 24
    text: name
    font.family: DesktopColors.fontIcons
    font.pixelSize: size
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
