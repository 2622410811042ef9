import QtQuick
import Lumaro

// A certificate fingerprint to compare by eye: fixed-pitch lines of eight bytes, so the columns
// of two fingerprints line up and no line breaks inside a byte.
Text {
    id: fp
    property string fingerprint
    readonly property string block: TransferVisuals.fingerprintBlock(fingerprint)
    // Anything not in the usual form may still be long: it wraps rather than runs out.
    readonly property bool canonical: block !== fingerprint || fingerprint.indexOf(":") < 0
    text: block
    wrapMode: canonical ? Text.NoWrap : Text.WrapAnywhere
    horizontalAlignment: Text.AlignLeft
    font.family: PlatformInfo.fixedFont
    font.pixelSize: 12
    lineHeight: 1.15
    color: DesktopColors.textStrong
    Accessible.role: Accessible.StaticText
    Accessible.name: fingerprint
}
