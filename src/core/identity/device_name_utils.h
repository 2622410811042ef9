#pragma once

#include <QObject>
#include <QString>

namespace lumaro {

class PreferenceStore;

// This device's display name and colour index, read once per process and cached.
class DeviceNameUtils {
public:
    static QString getDeviceName(PreferenceStore& store);
    static QString getDeviceName();
    static void setDeviceName(PreferenceStore& store, const QString& name);
    static void setDeviceName(const QString& name);
    static int getDeviceColorIndex(PreferenceStore& store);
    static int getDeviceColorIndex();

    // ARGB colour of a device colour index; out-of-range indexes are clamped to 0..3.
    static quint32 colorFromIndex(int index);
    // One or two letters for a device badge.
    static QString initials(const QString& name);
    static QString _generateName();

    static const char* adjective(int i);
    static const char* noun(int i);
    static constexpr int wordCount = 200;

    // Forget the caches (tests start each case from the store).
    static void clearCaches();
};

// The device name as the desktop screens see it: "" until loaded, then the stored name.
class WinDeviceNameNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
public:
    explicit WinDeviceNameNotifier(PreferenceStore& store, QObject* parent = nullptr);
    QString name() const { return m_name; }
    Q_INVOKABLE void rename(const QString& name);

Q_SIGNALS:
    void nameChanged();

private:
    PreferenceStore& m_store;
    QString m_name;
};

} // namespace lumaro
