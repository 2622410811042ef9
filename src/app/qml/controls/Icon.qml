import QtQuick
import Lumaro

// A glyph of the bundled icon font, named by its ligature ("link_off", "arrow_back"). Glyphs that
// point along the reading direction turn round in a mirrored layout.
Text {
    id: glyph
    property string name
    property real size: 24
    readonly property bool flipped: LayoutMirroring.enabled
                                    && ["arrow_back", "arrow_forward", "chevron_left", "chevron_right", "send"].indexOf(name) >= 0
    text: name
    font.family: DesktopColors.fontIcons
    font.pixelSize: size
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale { origin.x: glyph.width / 2; xScale: glyph.flipped ? -1 : 1 }
}
