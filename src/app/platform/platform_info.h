#pragma once

#include <functional>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

// What views may say about the platform they run on: its name, texts written for Windows told on
// this platform, and whether a system tray exists to minimise into.
class PlatformInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
    // The system's fixed-pitch family, for texts whose columns must line up (fingerprints).
    Q_PROPERTY(QString fixedFont READ fixedFont CONSTANT)
public:
    static PlatformInfo* instance();
    static PlatformInfo* create(QQmlEngine*, QJSEngine*);

    QString name() const;
    QString fixedFont() const;
    // Asks the probe each time: a tray may come and go with the desktop's panel.
    bool trayAvailable() const;
    // Tests and desktops without a real tray replace the probe; an empty one restores the system's.
    void setTrayProbe(std::function<bool()> probe);
    // Views call this when they are shown, so a tray that appeared or went is reflected.
    Q_INVOKABLE void recheckTray();

    // "Launch at Windows startup" as this platform says it.
    Q_INVOKABLE QString named(const QString& windowsText) const;

Q_SIGNALS:
    void trayAvailableChanged();

private:
    explicit PlatformInfo(QObject* parent = nullptr);
    std::function<bool()> m_probe;
    bool m_lastTray = false;
};

} // namespace lumaro
