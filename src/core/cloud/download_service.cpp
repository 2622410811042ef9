/*
 * Fetches a cloud file over https, stores it under a name no other running download holds, then
 * tells the service and the user. download() checks the link, reserves a path and hands the
 * request to a client made for that job; the rest happens in the client's callback, which frees
 * the names, may unpack a bundle, sends the confirmation and the notice, and calls done last.
 * Running downloads share two collections: m_active with their cancel tokens and m_reserved with
 * their paths. The throttle thins the events passed to a job's onProgress, while the notifier only
 * holds state set through its own methods.
 */
#include "core/cloud/download_service.h"

#include "core/cloud/api_service.h"
#include "core/notify/notification_service.h"
#include "core/protocol/file_name_rules.h"
#include "core/util/report_error.h"

#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumaro {

void DownloadNotifier::_set(DownloadState s) {
    // An equal state is dropped, compared field by field, so listeners of stateChanged are woken
    // only by a real change.
    if (s == m_state) return;
    m_state = std::move(s);
    Q_EMIT stateChanged();
}

void DownloadNotifier::start() {
    DownloadState s;
    s.isActive = true;
    _set(s);
}

// Works on a copy of the current state, so isActive and savedPath keep their values; a fraction
// such as 1.02 is stored as 1.0.
void DownloadNotifier::updateProgress(qint64 received, qint64 total, double fraction, double speed) {
    DownloadState s = m_state;
    s.receivedBytes = received;
    s.totalBytes = total;
    s.progress = std::clamp(fraction, 0.0, 1.0);
    s.speed = speed;
    _set(s);
}

void DownloadNotifier::complete(const QString& savedPath) {
    DownloadState s = m_state;
    s.progress = 1.0;
    s.isActive = false;
    s.savedPath = savedPath;
    _set(s);
}

void DownloadNotifier::reset() {
    _set(DownloadState{});
}

DownloadProgressThrottle::DownloadProgressThrottle(std::function<qint64()> nowMs)
    : m_nowMs(std::move(nowMs)) {
    m_clock.start();
}

// Both limits count from the last reported event, not the last one seen. After a report at 20 %,
// an event at 24 % that comes 699 ms later is refused; 25 %, or 700 ms, lets it through. Without a
// positive total there is no percentage, so the event is refused.
bool DownloadProgressThrottle::accept(qint64 received, qint64 total) {
    if (total <= 0) return false;
    const int percent = int(std::floor(double(received) / double(total) * 100.0));
    const qint64 now = m_nowMs ? m_nowMs() : m_clock.elapsed();
    if (m_reported && percent < m_lastPercent + 5 && now - m_lastAt <= 699) return false;
    m_reported = true;
    m_lastPercent = percent;
    m_lastAt = now;
    return true;
}

DownloadService::DownloadService(ApiService* api, DownloadServiceOptions options, QObject* parent)
    : QObject(parent), m_api(api), m_options(std::move(options)) {}

DownloadService::~DownloadService() {
    cancelAll();
}

QString DownloadService::safeName(const QString& fileName) {
    const QString clean = file_names::cleanDesktopName(fileName);
    return clean.isEmpty() ? QStringLiteral("file") : clean;
}

// The prefix is case-sensitive and the extension is not: "Lumaro_a.ZIP" is a bundle,
// "lumaro_a.zip" is not.
bool DownloadService::isBundleName(const QString& safeName) {
    return safeName.startsWith(QLatin1String("Lumaro_")) && safeName.contains(QLatin1Char('.')) &&
           safeName.section(QLatin1Char('.'), -1).toLower() == QLatin1String("zip");
}

QString DownloadService::refusalMessage(int status) {
    switch (status) {
    case 404:
        return QString::fromUtf8(kNotFound);
    case 403:
        return QString::fromUtf8(kForbidden);
    case 410:
        return QString::fromUtf8(kGone);
    default:
        return {};
    }
}

// Iterates over a copy, because a download that ends takes its token out of m_active, which must
// not happen to the list being walked.
void DownloadService::cancelAll() {
    const auto tokens = m_active;
    for (const auto& token : tokens)
        token->cancel();
}

// The returned path stays in m_reserved until _release, which covers the time in which no file of
// that name exists yet. With "a.pdf" still downloading, a second "a.pdf" for the same folder gets
// a numbered name.
QString DownloadService::_reservePath(const QString& folder, const QString& name) {
    const QString suffix = QString::fromLatin1(kTmpSuffix);
    // Beside the receive server's rules: names of downloads still running, and a ".tmp" that
    // is someone else's.
    const QString path =
        file_names::uniqueFilePath(folder, name, QStringLiteral(" (%1)"), [&](const QString& p) {
            return m_reserved.contains(p) || file_names::pathTaken(p + suffix);
        });
    m_reserved.insert(path);
    return path;
}

void DownloadService::_release(const QString& path) {
    m_reserved.remove(path);
}

void DownloadService::download(DownloadJob job, std::function<void(DownloadOutcome)> done) {
    auto token = std::make_shared<CloudCancelToken>();
    m_active.append(token);
    QPointer<DownloadService> self(this);
    // Every ending of a download goes through here, so the token leaves m_active before the caller
    // hears of it and activeDownloads() no longer counts this one inside done.
    auto finish = [self, token, done](DownloadOutcome outcome) {
        if (self) self->m_active.removeAll(token);
        if (done) done(std::move(outcome));
    };
    // Early refusals are queued, so done never runs inside the call to download(), just as the
    // caller would expect of a network answer. If the service is destroyed first, the queued call
    // is dropped.
    auto failLater = [this, finish](const QString& message) {
        QMetaObject::invokeMethod(
            this,
            [finish, message] {
                finish(DownloadOutcome{std::nullopt, message, std::nullopt, std::nullopt});
            },
            Qt::QueuedConnection);
    };

    // The link comes from the service's answer: a plain-http one would hand the file (and the
    // one copy of a burn-after-download transfer) to anyone on the way.
    if (job.url.scheme() != QLatin1String("https") || job.url.host().isEmpty()) {
        failLater(QString::fromLatin1(kNotHttps));
        return;
    }
    const QString name = safeName(job.fileName);
    const QString folder = QDir(job.targetFolder).absolutePath();
    if (!QDir().mkpath(folder)) {
        const QString message = QStringLiteral("Cannot create the folder \"%1\".").arg(folder);
        reportError(message, {}, {{QStringLiteral("savePath"), folder}});
        failLater(message);
        return;
    }
    const QString path = _reservePath(folder, name);
    // Shared with nextSavePath, which can add further names while the request runs; the callback
    // then releases them all.
    auto reserved = std::make_shared<QStringList>(QStringList{path});

    CloudClientOptions clientOptions;
    clientOptions.connectTimeoutMs = m_options.connectTimeoutMs;
    clientOptions.receiveTimeoutMs = m_options.receiveTimeoutMs;
    auto* client = new CloudHttpClient(clientOptions, this);

    auto throttle = std::make_shared<DownloadProgressThrottle>();
    CloudRequest request;
    request.path = job.url.toString(QUrl::FullyEncoded);
    // The client writes "<path>.tmp" and gives it this name only once it is whole.
    request.savePath = path;
    // The first path is still reserved at this point, so the name found here differs from it.
    request.nextSavePath = [self, path, reserved] {
        if (!self) return path;
        reserved->append(self->_reservePath(QFileInfo(path).path(), QFileInfo(path).fileName()));
        return reserved->last();
    };
    request.expectedBytes = job.declaredBytes;
    request.cancelToken = token;
    // accept() refuses totals of zero or less, which keeps the division below valid.
    request.onReceiveProgress = [throttle, onProgress = job.onProgress](qint64 received, qint64 total) {
        if (onProgress && throttle->accept(received, total))
            onProgress(double(received) / double(total), received, total);
    };

    // The client is still running this callback, hence deleteLater. When the service itself is
    // gone, nothing more is done and the caller's done is not called.
    client->dispatch(std::move(request), [self, client, job, path, reserved, finish](CloudResult result) {
        client->deleteLater();
        if (!self) return;
        for (const QString& p : *reserved)
            self->_release(p);
        if (!result.ok()) {
            DownloadOutcome outcome;
            // Statuses 404, 403 and 410 get a message of their own; other errors travel as
            // clientError, which is also where cancelled() looks.
            outcome.message = refusalMessage(result.error->status());
            if (outcome.message.isEmpty()) outcome.clientError = result.error;
            // No answer and no network fault: the file could not be written.
            if (result.error->kind == CloudErrorKind::unknown && !result.error->response)
                reportError(result.error->message, {}, {{QStringLiteral("savePath"), path}});
            finish(std::move(outcome));
            return;
        }
        const QString finalPath = result.response->savedPath;

        DownloadOutcome outcome;
        outcome.path = finalPath;
        // Taken before outcome.path may turn into the folder, so the notice names the downloaded
        // file even after unpacking.
        const QString savedName = QFileInfo(finalPath).fileName();
        if (job.autoExtract && isBundleName(QFileInfo(path).fileName())) {
            const BundleResult bundle =
                unpackBundle(finalPath, QFileInfo(finalPath).path(), self->m_options.bundleLimits);
            // A bundle that cannot be unpacked stays a zip; why is in the outcome.
            if (bundle.outcome == BundleResult::Outcome::unpacked) outcome.path = QFileInfo(finalPath).path();
            outcome.bundle = bundle;
        }
        // Reached once the file is saved, whether or not a bundle could be unpacked: the
        // confirmation concerns the download alone.
        self->_fireAndForgetConfirmDownload(job.code, job.deviceName, job.downloadToken);
        self->_notifyDownloadCompleteIfEnabled(savedName, job.code);
        finish(std::move(outcome));
    });
}

// The download's outcome does not wait for this answer. Without a code or an ApiService nothing is
// sent, the counter stays as it is and confirmationsSettled is not emitted.
void DownloadService::_fireAndForgetConfirmDownload(const QString& code, const QString& deviceName,
                                                    const QString& downloadToken) {
    if (code.isEmpty() || !m_api) return;
    ++m_pendingConfirmations;
    QPointer<DownloadService> self(this);
    m_api->confirmDownload(code, deviceName, downloadToken, [self](CloudResult result) {
        if (!self) return;
        if (result.ok() && self->m_options.refreshProfile) self->m_options.refreshProfile();
        // A failed confirmation counts down too; otherwise one refusal would keep
        // confirmationsSettled from ever being emitted.
        if (--self->m_pendingConfirmations == 0) Q_EMIT self->confirmationsSettled();
    });
}

void DownloadService::_notifyDownloadCompleteIfEnabled(const QString& safeName, const QString& code) {
    QString body = safeName + QStringLiteral(" saved successfully");
    if (!code.isEmpty()) body += QStringLiteral(" · ") + code;
    const QString title = QStringLiteral("Download Complete");
    if (m_options.notify)
        m_options.notify(title, body, AppNotification::Type::downloadComplete);
    else
        NotificationService::instance().showNotification(title, body,
                                                         AppNotification::Type::downloadComplete);
}

} // namespace lumaro
