/*
 * Starts file and text uploads on the transfer service and turns its callbacks into one state
 * value for views. Each start takes a new run number, publishes a first state and hands the
 * service callbacks for success, failure and progress, which share one sink. The sink lets a
 * report through only while its run is the current one, and _set() announces only states that
 * differ.
 */
#include "core/transfer/win_upload_notifier.h"

#include "core/util/file_kinds.h"

#include "core/util/transfer_texts.h"

#include <cmath>
#include <QPointer>

namespace lumaro {

QString WinUploadState::percentText() const {
    return transfer_texts::percentText(progress);
}

QString WinUploadState::remainingText() const {
    return remainingText(bytesSent, totalBytes, speedMBps);
}

QString WinUploadState::remainingText(qint64 bytesSent, qint64 totalBytes, double speedMBps) {
    // The negation also catches a NaN speed.
    if (!(speedMBps > 0) || bytesSent >= totalBytes) return {};
    // Rounded to the nearest second: 250 MiB left at 2.0 MB/s is 125, shown as "~2m 05s left",
    // while under half a second shows as "~0s left".
    const qint64 seconds = std::llround(double(totalBytes - bytesSent) / (speedMBps * 1048576.0));
    if (seconds < 60) return QStringLiteral("~%1s left").arg(seconds);
    return QStringLiteral("~%1m %2s left").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

WinUploadNotifier::WinUploadNotifier(WinFileTransferService& service, QObject* parent)
    : QObject(parent), m_service(service) {
    qRegisterMetaType<WinUploadState>();
}

namespace {

using StateSink = std::function<void(const WinUploadState&)>;

// Sizes and names stay at their defaults; the file upload adds its own afterwards.
WinUploadState succeeded(const QString& message) {
    WinUploadState s;
    s.phase = WinUploadPhase::done;
    s.progress = 1.0;
    s.success = true;
    s.message = message;
    return s;
}

// Starts from a fresh state, so success stays false and the progress and file list of the failed
// upload are gone.
WinFileTransferService::OnError failedTo(StateSink set) {
    return [set](const QString& message) {
        WinUploadState s;
        s.phase = WinUploadPhase::done;
        s.message = message;
        set(s);
    };
}

WinFileTransferService::OnProgress reportTo(StateSink set, QStringList names, QList<qint64> sizes) {
    return [set, names, sizes](const UploadProgress& p) {
        set({WinUploadPhase::uploading, p.progress, p.bytesSent, p.totalBytes, p.speedMBps, p.fileIndex,
             p.fileCount, p.fileName, false, std::nullopt, names, sizes});
    };
}

} // namespace

// The run number is captured by value: once a second start has raised m_run to 2, a late report
// from run 1 no longer matches. The QPointer turns null when the notifier is destroyed, so a
// callback that outlives it does nothing.
std::function<void(const WinUploadState&)> WinUploadNotifier::_sinkFor(quint64 run) {
    QPointer<WinUploadNotifier> self(this);
    // Reports of an upload that a reset or a newer upload replaced are dropped.
    return [self, run](const WinUploadState& s) {
        if (self && self->m_run == run) self->_set(s);
    };
}

void WinUploadNotifier::startUpload(const LocalDevice& peer, const QList<PickedFile>& files,
                                    const QString& transferId) {
    QStringList names, paths;
    QList<qint64> sizes;
    for (const PickedFile& f : files) {
        names << f.name;
        paths << f.path;
        sizes << f.size;
    }
    // Raising the number first silences the previous upload before the new start state is
    // published.
    const auto set = _sinkFor(++m_run);
    qint64 picked = 0;
    for (qint64 s : sizes)
        picked += s;
    const int count = int(paths.size());
    WinUploadState start;
    start.phase = WinUploadPhase::uploading;
    start.totalBytes = picked;
    start.fileCount = count;
    // value(0) gives an empty name for an empty list, where indexing would be out of range.
    start.currentFileName = names.value(0);
    start.fileNames = names;
    start.fileSizes = sizes;
    // Published before the service is called, so a callback made during that call is not
    // overwritten by the start state.
    _set(start);

    auto done = [set, names, sizes, picked, count] {
        WinUploadState s = succeeded(count == 1 ? QStringLiteral("File sent successfully.")
                                                : QStringLiteral("Files sent successfully."));
        s.totalBytes = picked;
        s.fileCount = count;
        s.fileNames = names;
        s.fileSizes = sizes;
        set(s);
    };
    m_service.uploadFiles(names, paths, done, failedTo(set), reportTo(set, names, sizes), peer, transferId);
}

void WinUploadNotifier::startTextUpload(const LocalDevice& peer, const QString& name, const QString& text,
                                        const QString& transferId) {
    const auto set = _sinkFor(++m_run);
    WinUploadState start;
    start.phase = WinUploadPhase::uploading;
    // Counts UTF-8 bytes, not characters: "é" counts as 2.
    start.totalBytes = text.toUtf8().size();
    start.fileCount = 1;
    start.currentFileName = QStringLiteral("Text message");
    _set(start);

    auto done = [set] { set(succeeded(QStringLiteral("Text sent successfully."))); };
    m_service.uploadText(name, done, failedTo(set), reportTo(set, {}, {}), peer, text, transferId);
}

void WinUploadNotifier::cancelUpload() {
    // The run number stays as it is, so an ending the service reports for the cancelled upload
    // still reaches the state.
    m_service.cancel();
}

void WinUploadNotifier::reset() {
    // Makes reports of the running upload stale, so they cannot refill the cleared state. The
    // service itself is not told to stop.
    ++m_run;
    _set({});
}

void WinUploadNotifier::_set(WinUploadState next) {
    if (next == m_state) return;
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

WinFileVisual WinUploadNotifier::fileVisual(const QString& fileName) {
    const file_kinds::Kind kind = file_kinds::kindOfFileName(fileName);
    return {file_kinds::kindName(kind), file_kinds::kindColor(kind)};
}

} // namespace lumaro
