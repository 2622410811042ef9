/*
 * Turns the cloud service's answers about a transfer into lookup results and user-facing messages,
 * and runs the download of a transfer to disk. The free functions read loosely typed JSON without
 * throwing on a wrong type, and the job uses them for messages and sizes. A job asks the API for
 * links, then follows either a single-file path or a chain that fetches files one after another.
 * Both paths end in _finish, which lets one result through. Callbacks hold a QPointer to the job,
 * because an answer may arrive after the job is destroyed or finished.
 */
#include "core/cloud/cloud_receive.h"

#include "core/cloud/api_service.h"
#include "core/history/history_notifier.h"

namespace lumaro {

namespace cloud_receive {

// A missing key, a non-string value and a non-object body all give an empty string, so callers
// test only isEmpty(). The type check must come before get, which throws on a mismatch.
QString text(const CloudJson& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

// Only a JSON true counts; the string "true" or the number 1 gives false.
bool flag(const CloudJson& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Tries the format with milliseconds first, then the plain ISO form. Empty or unreadable text
// gives nullopt, never an invalid QDateTime.
std::optional<QDateTime> parseTime(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
}

namespace {

// Expects reason in lower case, as both callers pass it. The three known reasons win over the
// fallback, which is used only for an unknown or empty reason.
QString goneMessage(const QString& reason, const QString& fallback) {
    if (reason == QLatin1String("expired")) return QStringLiteral("This transfer has expired");
    if (reason == QLatin1String("burned"))
        return QStringLiteral("This file has already been downloaded and deleted");
    if (reason == QLatin1String("cancelled"))
        return QStringLiteral("This transfer was cancelled by the sender");
    return fallback.isEmpty() ? QStringLiteral("This transfer is no longer available") : fallback;
}

// The result becomes scheduled only when unlockTime can be parsed; otherwise kind keeps its
// default and error says why.
TransferLookup scheduledFrom(const CloudJson& body) {
    TransferLookup l;
    l.unlockTime = parseTime(text(body, "unlockTime"));
    if (!l.unlockTime) {
        l.error = QStringLiteral("This transfer is scheduled but unlock time is unknown.");
        return l;
    }
    l.kind = TransferLookup::Kind::scheduled;
    return l;
}

TransferLookup goneFrom(const CloudJson& body) {
    TransferLookup l;
    const QString reason = text(body, "error").toLower();
    l.error = goneMessage(reason, {});
    // An expired transfer still hands over its details when the body has them. The contains check
    // is required, since operator[] on a const object must not be given a missing key.
    if (reason == QLatin1String("expired") && body.is_object() && body.contains("transfer"))
        l.transfer = body["transfer"];
    return l;
}

} // namespace

// The same status can arrive as a response or as a "bad response" error, depending on what the
// request accepts, so 423 and 410 are handled on both sides.
TransferLookup interpretTransferAnswer(const CloudResult& result) {
    if (!result.ok()) {
        const CloudError& e = *result.error;
        TransferLookup l;
        // Must come first: without an answer from the service there is no status or body to judge,
        // and the network flag tells callers that the code itself was not rejected.
        if (e.isNetworkFailure()) {
            l.error = QString::fromLatin1(kNoInternet);
            l.network = true;
            return l;
        }
        const CloudJson body = e.response ? e.response->data : CloudJson();
        // On the error side a 423 without a readable unlockTime falls through to the general
        // "could not find" message.
        if (e.status() == 423 && parseTime(text(body, "unlockTime"))) return scheduledFrom(body);
        if (e.status() == 410) return goneFrom(body);
        l.error = QStringLiteral("Could not find this transfer. Check the code and try again.");
        return l;
    }
    const CloudResponse& r = *result.response;
    const CloudJson& body = r.data;
    // Tested before success, so a body with code LOCKED is treated as scheduled whatever its
    // status.
    if (r.status == 423 || text(body, "code") == QLatin1String("LOCKED")) return scheduledFrom(body);
    if (flag(body, "success")) {
        TransferLookup l;
        l.kind = TransferLookup::Kind::found;
        // Success without a transfer still counts as found, with an empty object that the readers
        // above accept.
        l.transfer = body.contains("transfer") ? body["transfer"] : CloudJson::object();
        return l;
    }
    if (r.status == 410) return goneFrom(body);
    TransferLookup l;
    if (r.status == 404) {
        l.error = QStringLiteral("Transfer not found. Please check the code and try again.");
        return l;
    }
    l.error = text(body, "message");
    if (l.error.isEmpty()) l.error = text(body, "error");
    if (l.error.isEmpty()) l.error = QStringLiteral("Transfer not found");
    return l;
}

QString downloadFailureMessage(const CloudError& e) {
    if (e.isNetworkFailure()) return QString::fromLatin1(kNoInternet);
    // Without a rejected answer there is no body to read, so the error's own message is used.
    if (e.kind != CloudErrorKind::badResponse || !e.response) {
        return e.message.isEmpty() ? QStringLiteral("Download failed. Please try again.") : e.message;
    }
    const CloudJson& body = e.response->data;
    const QString message = text(body, "message");
    const QString reason = text(body, "error").toLower();
    // Storage servers report a missing object as non-JSON text containing NoSuchKey. This has to
    // precede the switch: with status 404 the user would otherwise be told to check the code.
    if (!body.is_object() && e.response->text().contains(QLatin1String("NoSuchKey")))
        return QStringLiteral(
            "File not found on server. The upload may have failed — ask the sender to re-upload.");
    switch (e.status()) {
    case 401:
        return message.isEmpty() ? QStringLiteral("Session expired. Please try downloading again.") : message;
    case 404:
        return QStringLiteral("Transfer not found. Please check the code and try again.");
    case 410:
        // The reason decides first and the service's message is only the fallback: error "Burned"
        // becomes "burned" and gives the fixed text, while an unknown reason shows the message.
        return goneMessage(reason, message);
    case 403:
        return message.isEmpty() ? QStringLiteral("Incorrect password. Please try again.") : message;
    default:
        break;
    }
    return message.isEmpty() ? QStringLiteral("Download failed. Please try again.") : message;
}

// A client error carries the status and body, so it takes precedence over the outcome's plain
// message.
QString downloadFailureMessage(const DownloadOutcome& outcome) {
    if (outcome.clientError) return downloadFailureMessage(*outcome.clientError);
    return outcome.message.isEmpty() ? QStringLiteral("Download failed. Please try again.") : outcome.message;
}

// "DESK-1" and "Laptop" give "DESK-1 (Laptop)"; if one is blank after trimming, the other stands
// alone, and two blanks give nullopt.
std::optional<QString> downloadDeviceName(const QString& computerName, const QString& deviceName) {
    const QString c = computerName.trimmed();
    const QString d = deviceName.trimmed();
    if (!c.isEmpty() && !d.isEmpty()) return c + QStringLiteral(" (") + d + QLatin1Char(')');
    if (!c.isEmpty()) return c;
    if (!d.isEmpty()) return d;
    return std::nullopt;
}

bool isPasswordProtected(const CloudJson& transfer) {
    return flag(transfer, "isPasswordProtected") || flag(transfer, "hasPassword");
}

// Merges an unknown size with 0, which suits sums. Use declaredFileSize where the two must be told
// apart.
qint64 transferSize(const CloudJson& transfer) {
    return declaredFileSize(transfer).value_or(0);
}

// Accepts an integer, a float or a numeric string: " 2048 " gives 2048 and 1536.7 gives 1536,
// while "12.5" gives nullopt.
std::optional<qint64> declaredFileSize(const CloudJson& object) {
    if (!object.is_object() || !object.contains("fileSize")) return std::nullopt;
    const CloudJson& size = object["fileSize"];
    std::optional<qint64> bytes;
    if (size.is_number_unsigned() || size.is_number_integer()) {
        bytes = size.get<qint64>();
    } else if (size.is_number_float()) {
        const double d = size.get<double>();
        // The bound stays below the qint64 maximum of about 9.22e18, beyond which the cast would
        // be undefined. NaN fails both comparisons.
        if (d >= 0 && d < 9.0e18) bytes = qint64(d);
    } else if (size.is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(size.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok) bytes = n;
    }
    // Also catches unsigned values too large for qint64, which turn negative in the conversion
    // above.
    if (bytes && *bytes < 0) return std::nullopt;
    return bytes;
}

QString sizeText(qint64 bytes) {
    return HistoryNotifier::_formatBytes(double(bytes));
}

} // namespace cloud_receive

CloudReceiveJob::CloudReceiveJob(ApiService& api, DownloadService& downloads, CloudReceiveOptions options,
                                 QObject* parent)
    : QObject(parent), m_api(api), m_downloads(downloads), m_options(std::move(options)) {}

// m_done is set before the signal, so a slot that calls cancel() finds the job already done.
// Callers return straight after this call and do not touch the job again.
void CloudReceiveJob::_finish(CloudReceiveResult result) {
    if (m_done) return;
    m_done = true;
    Q_EMIT finished(result);
}

// Reports at once instead of waiting for outstanding callbacks, which later see m_done and drop
// their answers. This also covers a cancel while the link request is still running.
void CloudReceiveJob::cancel() {
    if (m_done) return;
    m_downloads.cancelAll();
    CloudReceiveResult r;
    r.cancelled = true;
    r.message = QStringLiteral("Download cancelled.");
    _finish(r);
}

void CloudReceiveJob::start() {
    QPointer<CloudReceiveJob> self(this);
    m_api.requestDownload(
        m_options.code, m_options.deviceName.value_or(QString()), m_options.password,
        [self](CloudResult result) {
            if (!self || self->m_done) return;
            if (!result.ok()) {
                CloudReceiveResult r;
                r.message = cloud_receive::downloadFailureMessage(*result.error);
                self->_finish(r);
                return;
            }
            const CloudJson& answer = result.response->data;
            if (!answer.is_object()) {
                CloudReceiveResult r;
                r.message = QStringLiteral("Server did not provide a download link.");
                self->_finish(r);
                return;
            }
            const auto token = answer.find("downloadToken");
            // A missing or null token becomes empty, and a non-string one is kept as its JSON
            // text, so 12345 becomes "12345". It is stored before the branch because both download
            // paths send it on.
            self->m_token = token == answer.end() || token->is_null()
                                ? QString()
                                : (token->is_string() ? QString::fromStdString(token->get<std::string>())
                                                      : QString::fromStdString(token->dump()));
            const auto multi = answer.find("isMultiFile");
            if (multi != answer.end() && multi->is_boolean() && multi->get<bool>()) {
                const auto files = answer.find("files");
                // A missing or malformed list becomes an empty array, which _downloadMany reports
                // as unavailable files.
                self->_downloadMany(files != answer.end() && files->is_array() ? *files : CloudJson::array());
                return;
            }
            self->_downloadOne(answer);
        });
}

void CloudReceiveJob::_downloadOne(const CloudJson& answer) {
    const auto text = [&answer](const char* key) {
        const auto it = answer.find(key);
        return it != answer.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                     : QString();
    };
    const QString url = text("downloadUrl");
    if (url.isEmpty()) {
        CloudReceiveResult r;
        r.message = text("error");
        if (r.message.isEmpty()) r.message = QStringLiteral("Server did not provide a download link.");
        _finish(r);
        return;
    }
    QString name = text("fileName");
    if (name.isEmpty()) name = cloud_receive::text(m_options.transfer, "fileName");
    if (name.isEmpty()) name = QStringLiteral("file");
    DownloadJob job;
    job.autoExtract = m_options.autoExtract;
    job.code = m_options.code;
    job.targetFolder = m_options.folder;
    job.deviceName = m_options.deviceName.value_or(QString());
    job.downloadToken = m_token;
    job.fileName = name;
    job.url = QUrl(url);
    const auto declared = cloud_receive::declaredFileSize(answer);
    // The answer's size wins over the one from the earlier lookup. A declared 0 is kept as a real
    // size; -1 means neither states one.
    job.declaredBytes =
        declared ? *declared : cloud_receive::declaredFileSize(m_options.transfer).value_or(-1);
    QPointer<CloudReceiveJob> self(this);
    job.onProgress = [self](double fraction, qint64 received, qint64 total) {
        if (self && !self->m_done) Q_EMIT self->progress(fraction, received, total);
    };
    m_downloads.download(job, [self, name](DownloadOutcome outcome) {
        if (!self || self->m_done) return;
        CloudReceiveResult r;
        if (!outcome.ok()) {
            r.cancelled = outcome.cancelled();
            r.message = r.cancelled ? QStringLiteral("Download cancelled.")
                                    : cloud_receive::downloadFailureMessage(outcome);
            self->_finish(r);
            return;
        }
        r.ok = true;
        r.path = *outcome.path;
        r.label = name;
        r.bundle = outcome.bundle;
        r.savedFiles << *outcome.path;
        self->_finish(r);
    });
}

void CloudReceiveJob::_downloadMany(const CloudJson& files) {
    if (files.empty()) {
        CloudReceiveResult r;
        r.message = QStringLiteral(
            "This transfer's files are currently unavailable. Please ask the sender to share again.");
        _finish(r);
        return;
    }
    // Copied into the job because the argument points into the answer, which is gone before the
    // later files are fetched.
    m_files = files;
    m_total = 0;
    // Files of unknown size add 0, so the total may be lower than what is really received.
    for (const auto& f : files)
        if (f.is_object()) m_total += cloud_receive::transferSize(f);
    _nextFile(0);
}

// Handles one file and calls itself with the next index only when that one is done, so the files
// are fetched strictly in order.
void CloudReceiveJob::_nextFile(int index) {
    QPointer<CloudReceiveJob> self(this);
    if (index >= int(m_files.size())) {
        // The whole transfer is confirmed once, after its last file.
        m_api.confirmDownload(m_options.code, m_options.deviceName.value_or(QString()), m_token,
                              [self](CloudResult) {
                                  // The confirmation's result is not looked at, so a failed
                                  // confirmation still ends in ok. If the job was cancelled
                                  // meanwhile, _finish ignores this result.
                                  if (!self) return;
                                  CloudReceiveResult r;
                                  r.ok = true;
                                  r.path = self->m_options.folder;
                                  r.label = QStringLiteral("%1 files").arg(self->m_files.size());
                                  r.savedFiles = self->m_saved;
                                  self->_finish(r);
                              });
        return;
    }
    const CloudJson& file = m_files[size_t(index)];
    const auto text = [&file](const char* key) {
        if (!file.is_object()) return QString();
        const auto it = file.find(key);
        return it != file.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                   : QString();
    };
    const QString url = text("downloadUrl");
    const qint64 size = file.is_object() ? cloud_receive::transferSize(file) : 0;
    if (url.isEmpty()) {
        // An entry without a link is passed over, but its size counts as finished because m_total
        // includes it. With sizes 100 (no link) and 300, the second file starts at 100/400 = 0.25
        // and can still reach 1.
        m_finishedBytes += size;
        _nextFile(index + 1);
        return;
    }
    // Unlike the single-file job, this one carries no code, device name, token or autoExtract
    // setting; the transfer is confirmed through the API at the end of the chain.
    DownloadJob job;
    job.targetFolder = m_options.folder;
    job.fileName = text("fileName").isEmpty() ? QStringLiteral("file") : text("fileName");
    job.url = QUrl(url);
    job.declaredBytes = cloud_receive::declaredFileSize(file).value_or(-1);
    job.onProgress = [self](double fraction, qint64 received, qint64 total) {
        if (!self || self->m_done) return;
        const double whole =
            self->m_total > 0
                ? std::clamp(double(self->m_finishedBytes + received) / double(self->m_total), 0.0, 1.0)
                : fraction;
        Q_EMIT self->progress(whole, self->m_finishedBytes + received,
                              self->m_total > 0 ? self->m_total : total);
    };
    m_downloads.download(job, [self, index, size](DownloadOutcome outcome) {
        if (!self || self->m_done) return;
        // One failure ends the whole job: the remaining files are not fetched and the transfer is
        // not confirmed, but the files already saved are listed in the result.
        if (!outcome.ok()) {
            CloudReceiveResult r;
            r.cancelled = outcome.cancelled();
            r.message = r.cancelled ? QStringLiteral("Download cancelled.")
                                    : cloud_receive::downloadFailureMessage(outcome);
            r.savedFiles = self->m_saved;
            self->_finish(r);
            return;
        }
        self->m_saved << *outcome.path;
        // Adds the declared size, not the bytes received, so the sum matches the way m_total was
        // built.
        self->m_finishedBytes += size;
        if (self->m_total > 0)
            Q_EMIT self->progress(std::clamp(double(self->m_finishedBytes) / double(self->m_total), 0.0, 1.0),
                                  self->m_finishedBytes, self->m_total);
        self->_nextFile(index + 1);
    });
}

} // namespace lumaro
