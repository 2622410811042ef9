/*
 * Formats sizes, durations, progress and speeds as short texts, independent of the locale and
 * without shared state.
 */
#include "core/util/transfer_texts.h"

#include <cmath>

namespace lumaro::transfer_texts {

QString sizeText(qint64 bytes) {
    if (bytes < 1) return QStringLiteral("0 B");
    if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < 1048576) return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    if (bytes >= 1073741824)
        return QString::number(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QString durationText(qint64 milliseconds) {
    const qint64 ms = qMax<qint64>(0, milliseconds);
    if (ms < 1000) return QString::number(double(ms) / 1000.0, 'f', 1) + QStringLiteral("s");
    const qint64 seconds = ms / 1000;
    if (seconds < 60) return QString::number(seconds) + QStringLiteral("s");
    // 192500 ms is 192 whole seconds: 192 / 60 = 3 and 192 % 60 = 12, so "3m 12s".
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
}

QString percentText(double progress) {
    // Not clamped; 0.426 gives 42.6 and so "43%".
    return QString::number(qint64(std::llround(progress * 100.0))) + QStringLiteral("%");
}

QString speedText(double megabytesPerSecond) {
    return QString::number(megabytesPerSecond, 'f', 1) + QStringLiteral(" MB/s");
}

QString megabytesText(qint64 bytes) {
    const double mb = double(bytes) / 1048576.0;
    // Unlike sizeText(), small sizes stay in megabytes: 524288 bytes gives "0.5 MB".
    if (mb >= 1024.0) return QString::number(mb / 1024.0, 'f', 2) + QStringLiteral(" GB");
    return QString::number(mb, 'f', 1) + QStringLiteral(" MB");
}

bool containsAnyOf(const QString& text, std::initializer_list<const char*> words) {
    // The comparison is case-sensitive, and an empty list of words gives false.
    for (const char* w : words)
        if (text.contains(QLatin1String(w))) return true;
    return false;
}

} // namespace lumaro::transfer_texts
