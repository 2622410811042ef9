/*
 * Declares the model behind the completion screen: values filled by a single open() call,
 * read-only properties over them, and one changed() signal for them all. Sizes, times and speeds
 * are kept as numbers and become text only when read.
 */
#pragma once

#include "app/localmode/local_send_deps.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace lumaro {

// The completion screen of the mobile-flavour sends: the figures it shows. The send was recorded
// by whoever ran it, as it ended.
class LocalCompleteScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(int deviceColor READ deviceColor NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    Q_PROPERTY(QStringList fileNames READ fileNames NOTIFY changed)
    Q_PROPERTY(QString totalSizeText READ totalSizeText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QString averageSpeedText READ averageSpeedText NOTIFY changed)
public:
    // Used when QML creates the model; delegates to the constructor below with the application's
    // own objects.
    explicit LocalCompleteScreenModel(QObject* parent = nullptr);
    LocalCompleteScreenModel(LocalSendDeps deps, QObject* parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    int deviceColor() const { return m_deviceColor; }
    // Cast because QStringList counts in a wider type than the int property.
    int fileCount() const { return int(m_paths.size()); }
    QStringList fileNames() const;
    // For C++ callers only: it is no property, so views read totalSizeText.
    qint64 totalBytes() const { return m_totalBytes; }
    QString totalSizeText() const;
    QString durationText() const;
    QString averageSpeedText() const;

    // The route's arguments ("deviceName", "deviceColor", "filePaths", "totalBytes",
    // "durationSeconds", "averageSpeed").
    Q_INVOKABLE void open(const QVariantMap& extra);
    Q_INVOKABLE void done();

Q_SIGNALS:
    void changed();

private:
    LocalSendDeps m_deps;
    // Set by the first open(); later calls return at once and keep the figures.
    bool m_opened = false;
    QString m_deviceName;
    int m_deviceColor = 0;
    QStringList m_paths;
    qint64 m_totalBytes = 0;
    // Whole seconds, not negative once open() has run.
    qint64 m_durationSeconds = 0;
    // In megabytes per second, a megabyte being 1048576 bytes as the transfer screen computes it.
    double m_averageSpeed = 0;
};

} // namespace lumaro
