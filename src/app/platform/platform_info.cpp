/*
 * Answers questions about the platform through one process-wide object, and turns tray polling
 * into change signals by comparing a fresh probe with the last remembered answer.
 */
#include "app/platform/platform_info.h"

#include "core/platform/platform.h"

#include <QFontDatabase>
#include <QJSEngine>
#include <QSystemTrayIcon>

namespace lumaro {

PlatformInfo::PlatformInfo(QObject* parent) : QObject(parent) {
    // Seeds the remembered answer, so the first recheck signals only if the tray has changed since
    // construction.
    m_lastTray = trayAvailable();
}

PlatformInfo* PlatformInfo::instance() {
    static auto* self = new PlatformInfo(nullptr);
    return self;
}

PlatformInfo* PlatformInfo::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership and delete an object that instance() goes
    // on returning.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString PlatformInfo::name() const {
    return platform::platformName();
}

QString PlatformInfo::fixedFont() const {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

bool PlatformInfo::trayAvailable() const {
    return m_probe ? m_probe() : QSystemTrayIcon::isSystemTrayAvailable();
}

void PlatformInfo::setTrayProbe(std::function<bool()> probe) {
    m_probe = std::move(probe);
    recheckTray();
}

void PlatformInfo::recheckTray() {
    const bool now = trayAvailable();
    if (now == m_lastTray) return;
    m_lastTray = now;
    Q_EMIT trayAvailableChanged();
}

QString PlatformInfo::named(const QString& windowsText) const {
    return platform::onThisPlatform(windowsText);
}

} // namespace lumaro
