pragma Singleton
import QtQuick
import Lumaro

// Fixed colours of the desktop shell and its tabs (dark whatever the theme), and the colour pairs
// of the desktop dialogs. Views take colours from here, never as literals.
QtObject {
    // Factor for letter spacing: off for scripts that spacing would break.
    readonly property real tracking: Typography.captionTracking(AppState.language.code)
    // The window mirrors for a right-to-left language, whether the system or the chosen
    // language asks for it.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
                                        || Typography.isRightToLeft(AppState.language.code)

    // Desktop shell palette. Every colour named text… (and the tints used for text below) reads
    // at 4.5:1 or more on the page, card and raised card backgrounds; a test holds it there.
    readonly property color pageBackground: "#0A0F1E"
    readonly property color card: "#0F1724"
    readonly property color cardRaised: "#141D2E"
    readonly property color border: "#1E2D45"
    readonly property color textStrong: "#F0F6FF"
    readonly property color textSecondary: "#B8CFEA"
    readonly property color textMuted: "#7D8BA3"
    readonly property color accent: "#4A6FFF"
    // The accent as the colour of words: the fill colour itself is too dark for small text.
    readonly property color accentText: "#7B8DFF"
    readonly property color destructive: "#FF716C"
    readonly property color success: "#10B981"
    readonly property color warning: "#F59E0B"
    readonly property color accentSoft: "#294A6FFF"   // accent at 16 %: chosen entries
    readonly property color accentBorder: "#554A6FFF" // accent at 33 %: their border, focused fields

    // Kinds of selection, everywhere in sending
    readonly property color kindFiles: "#53FBAB"
    readonly property color kindFolder: "#FFB347"
    readonly property color kindText: "#4A9EFF"
    readonly property color online: "#10B981"
    readonly property color cardHover: "#141D2E"
    readonly property color backdrop: "#8C000000"   // black at 55 %

    // History tab: received direction, delete actions and the record types
    readonly property color received: "#EA4899"
    readonly property color danger: "#FF6B6B"
    readonly property color typeFile: "#10B981"
    readonly property color typeFiles: "#4A6FFF"
    readonly property color typeFolder: "#FFB347"
    readonly property color typeText: "#4A9EFF"
    readonly property color checkMark: "#FFFFFF"
    function historyTypeColor(key) {
        return key === "files" ? typeFiles : key === "folder" ? typeFolder : key === "text" ? typeText : typeFile
    }
    function directionColor(key) {
        return key === "received" ? received : accent
    }
    // The colour at the given opacity (0..1).
    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

    // Window and splash
    readonly property color windowBackground: "#0D1117"
    readonly property color splashTop: "#000000"
    readonly property color splashBottom: "#090E1C"
    readonly property color splashGlow: "#83AEFF"
    readonly property color tagline: "#B383AEFF"

    // Device colours by index 0..3: the palette the device announces, kept in one place.
    function deviceColor(index) {
        return TransferVisuals.deviceColor(index)
    }

    // Typefaces
    readonly property string fontDisplay: "Sora"
    readonly property string fontText: "DM Sans"
    readonly property string fontUi: "Inter"
    readonly property string fontMono: "Space Grotesk"
    readonly property string fontIcons: "Material Icons"
}
