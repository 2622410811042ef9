#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The colours of one theme, built around the user's accent.
struct ThemeData {
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool isDark MEMBER isDark)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground)
    Q_PROPERTY(QColor divider MEMBER divider)
    Q_PROPERTY(QColor card MEMBER card)
    Q_PROPERTY(QColor appBarTitle MEMBER appBarTitle)
    Q_PROPERTY(QColor bodyText MEMBER bodyText)
    Q_PROPERTY(QColor displayText MEMBER displayText)
    Q_PROPERTY(QColor splash MEMBER splash)
    Q_PROPERTY(QColor highlight MEMBER highlight)
    // Accent background: blob alphas and grain opacity.
    Q_PROPERTY(double blob1Alpha MEMBER blob1Alpha)
    Q_PROPERTY(double blob2Alpha MEMBER blob2Alpha)
    Q_PROPERTY(double blob3Alpha MEMBER blob3Alpha)
    Q_PROPERTY(double grainOpacity MEMBER grainOpacity)
    // Dialog pairs, already picked for this brightness.
    Q_PROPERTY(QColor strongText MEMBER strongText)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(QColor backIcon MEMBER backIcon)
    Q_PROPERTY(QColor destructive MEMBER destructive)
    Q_PROPERTY(QColor snackBackground MEMBER snackBackground)
    // Visual density in pixels (4 per density step): added to the height and width of buttons,
    // fields and rows that follow the density setting.
    Q_PROPERTY(double densityOffset MEMBER densityOffset)
    Q_PROPERTY(double densityOffsetX MEMBER densityOffsetX)
public:
    bool isDark = true;
    QColor primary, secondary, onPrimary, onSecondary, error, onError, surface, onSurface, background,
        onBackground, pageBackground, divider, card, appBarTitle, bodyText, displayText, splash, highlight;
    double blob1Alpha = 0, blob2Alpha = 0, blob3Alpha = 0, grainOpacity = 0;
    QColor strongText, secondaryText, dialogBackground, backIcon, destructive, snackBackground;
    double densityOffset = 0, densityOffsetX = 0;
    bool operator==(const ThemeData&) const = default;
};

ThemeData appTheme(const QColor& accent);
ThemeData appThemeLight(const QColor& accent);
// The theme with a visual density applied (each step is 4 px, as the toolkit's controls count it).
ThemeData withDensity(ThemeData theme, double horizontal, double vertical);

} // namespace lumaro
