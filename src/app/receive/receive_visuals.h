#pragma once

#include "send/send_visuals.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// Texts and looks of the receiving side, decided in one tested place.
class ReceiveVisuals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Time left while receiving: "2m 5s", "59s", or "—" while unknown.
    Q_INVOKABLE static QString timeLeftText(qint64 totalBytes, qint64 bytesReceived, double speedMBps);
    // "12.3 MB/s", "—" while 0.
    Q_INVOKABLE static QString speedText(double speedMBps);
    // "3 / 7" while several files, else "1 / 1".
    Q_INVOKABLE static QString filesFigure(int fileIndex, int totalFiles);
    // Icon and colour of a received entry by its MIME type.
    Q_INVOKABLE static FileVisual typeVisual(const QString& mimeType);
    // Opacity of pulsing dot i (0..2) at pulse value t.
    Q_INVOKABLE static double pulseDotOpacity(double t, int i);
    // Milliseconds as "0.4s", "42s", "3m 12s".
    Q_INVOKABLE static QString durationText(qint64 ms);
};

} // namespace lumaro
