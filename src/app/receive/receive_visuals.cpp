/*
 * Turns the raw numbers and MIME type of an incoming transfer into the texts, icons and opacities
 * shown for it. The functions keep no state and do not call each other, so they can run in any
 * order. Values that cannot be worked out yet come back as a dash, and a positive speed is
 * formatted by SendVisuals so both directions read alike.
 */
#include "receive/receive_visuals.h"

#include <cmath>

namespace lumaro {

QString ReceiveVisuals::timeLeftText(qint64 totalBytes, qint64 bytesReceived, double speedMBps) {
    // Clamped to 0..totalBytes: a count past the total leaves 0, and a negative count cannot leave
    // more than the whole.
    const qint64 remaining = qBound<qint64>(0, totalBytes - bytesReceived, qMax<qint64>(0, totalBytes));
    const double perSecond = speedMBps * 1048576.0;
    if (perSecond <= 0 || remaining <= 0 || totalBytes <= 0) return QStringLiteral("—");
    // Rounded up, so a last fraction of a second reads "1s", not "0s": 10 MiB at 4 MB/s is 2.5 s
    // and gives "3s".
    const qint64 secs = static_cast<qint64>(std::ceil(remaining / perSecond));
    if (secs >= 60) return QStringLiteral("%1m %2s").arg(secs / 60).arg(secs % 60);
    return QStringLiteral("%1s").arg(secs);
}

QString ReceiveVisuals::speedText(double speedMBps) {
    return speedMBps > 0 ? SendVisuals::speedText(speedMBps) : QStringLiteral("—");
}

QString ReceiveVisuals::filesFigure(int fileIndex, int totalFiles) {
    if (totalFiles > 1) return QStringLiteral("%1 / %2").arg(fileIndex + 1).arg(totalFiles);
    return QStringLiteral("1 / 1");
}

FileVisual ReceiveVisuals::typeVisual(const QString& mimeType) {
    const QString t = mimeType.toLower();
    // Substring tests in order, first hit wins, so "application/x-zip-compressed" reaches the zip
    // row.
    if (t.contains(QLatin1String("image"))) return {QStringLiteral("image"), QColor(0xFF3B82F6)};
    if (t.contains(QLatin1String("video"))) return {QStringLiteral("movie"), QColor(0xFFEF4444)};
    if (t.contains(QLatin1String("audio"))) return {QStringLiteral("audiotrack"), QColor(0xFF8B5CF6)};
    if (t.contains(QLatin1String("pdf"))) return {QStringLiteral("description"), QColor(0xFFF59E0B)};
    if (t.contains(QLatin1String("zip")) || t.contains(QLatin1String("rar")))
        return {QStringLiteral("folder_zip"), QColor(0xFF6B7280)};
    if (t.contains(QLatin1String("text"))) return {QStringLiteral("article"), QColor(0xFF4A6FFF)};
    return {QStringLiteral("insert_drive_file"), QColor(0xFF10B981)};
}

double ReceiveVisuals::pulseDotOpacity(double t, int i) {
    // Each dot runs a third of a cycle ahead of the one before. For i = 0, t = 0 gives 0.3 and t =
    // 0.5 gives 1.0.
    return 0.3 + 0.7 * std::fabs(std::sin(M_PI * std::fmod(t + i / 3.0, 1.0)));
}

QString ReceiveVisuals::durationText(qint64 ms) {
    if (ms < 1000) return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral("s");
    const qint64 secs = ms / 1000;
    if (secs < 60) return QStringLiteral("%1s").arg(secs);
    return QStringLiteral("%1m %2s").arg(secs / 60).arg(secs % 60);
}

} // namespace lumaro
