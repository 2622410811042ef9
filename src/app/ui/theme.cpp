/*
 * Builds the dark and light palettes from an accent colour. Both start from shared(), which fills
 * what they have in common, and then set their own surfaces, texts and background strengths;
 * withDensity() adjusts a finished theme.
 */
#include "app/ui/theme.h"

namespace lumaro {

namespace {

// Works on its own copy, so the caller's accent keeps its alpha.
QColor withAlpha(QColor c, double a) {
    c.setAlphaF(a);
    return c;
}

ThemeData shared(const QColor& accent, bool dark) {
    // Colours not assigned here stay invalid QColors, so a new field needs a value here or in both
    // themes.
    ThemeData t;
    t.isDark = dark;
    t.primary = t.secondary = accent;
    // The literals read 0xAARRGGBB, but this QColor constructor ignores the alpha byte and makes
    // the colour opaque.
    t.error = QColor(0xFFEF4444);
    t.splash = withAlpha(accent, 0.08);
    t.highlight = withAlpha(accent, 0.05);
    t.destructive = QColor(0xFFFF716C);
    return t;
}

} // namespace

ThemeData appTheme(const QColor& accent) {
    ThemeData t = shared(accent, true);
    t.onPrimary = t.onSecondary = t.onError = QColor(Qt::black);
    t.surface = QColor(0xFF141D2E);
    t.onSurface = QColor(Qt::white);
    t.background = QColor(0xFF121212);
    t.onBackground = QColor(Qt::white);
    t.pageBackground = QColor(0xFF0A0F1E);
    t.divider = QColor(0xFF1E2D45);
    t.card = QColor(0xFF141D2E);
    t.appBarTitle = QColor(0xFFF0F6FF);
    t.bodyText = QColor(0xFFB8CFEA);
    t.displayText = QColor(0xFFF0F6FF);
    t.blob1Alpha = 0.22, t.blob2Alpha = 0.16, t.blob3Alpha = 0.11;
    t.grainOpacity = 0.03;
    t.strongText = QColor(0xFFE1E4FA);
    t.secondaryText = QColor(0xFFA6AABF);
    t.dialogBackground = QColor(0xFF0D1323);
    t.backIcon = QColor(0xFFB8CFEA);
    t.snackBackground = QColor(0xFF1E253B);
    return t;
}

ThemeData appThemeLight(const QColor& accent) {
    ThemeData t = shared(accent, false);
    t.onPrimary = QColor(Qt::white);
    t.onSecondary = QColor(Qt::black);
    t.onError = QColor(Qt::white);
    t.surface = QColor(Qt::white);
    t.onSurface = QColor(Qt::black);
    t.background = QColor(Qt::white);
    t.onBackground = QColor(Qt::black);
    t.pageBackground = QColor(0xFFF5F7FA);
    t.divider = QColor(0xFFE2E8F0);
    t.card = QColor(Qt::white);
    t.appBarTitle = QColor(0xFF0F172A);
    t.bodyText = QColor(0xFF475569);
    t.displayText = QColor(0xFF0F172A);
    t.blob1Alpha = 0.12, t.blob2Alpha = 0.09, t.blob3Alpha = 0.06;
    t.grainOpacity = 0.012;
    t.strongText = QColor(0xFF0F172A);
    t.secondaryText = QColor(0xFF475569);
    t.dialogBackground = QColor(0xFFF0F2F5);
    t.backIcon = QColor(0xFF475569);
    t.snackBackground = QColor(Qt::white);
    return t;
}

ThemeData withDensity(ThemeData theme, double horizontal, double vertical) {
    // Assigns instead of adding, so applying a density twice does not accumulate: a vertical step
    // of −1 gives −4 px either way.
    theme.densityOffsetX = 4 * horizontal;
    theme.densityOffset = 4 * vertical;
    return theme;
}

} // namespace lumaro
