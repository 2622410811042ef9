#pragma once

#include "core/cloud/cloud_http_client.h"
#include "core/cloud/download_service.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace lumaro {

class ApiService;

// What fetching a transfer code found, in the words the receive screen and the CLI show.
struct TransferLookup {
    enum class Kind { found, scheduled, error };
    Kind kind = Kind::error;
    CloudJson transfer;                  // for found, and for an expired transfer (details still shown)
    std::optional<QDateTime> unlockTime; // for scheduled
    QString error;                       // the reason, also the message shown
    bool network = false;                // the service could not be reached
};

// Receiving a cloud transfer by its code: the lookup, the download of one file or of every file
// of a multi-file transfer, the confirmation and the messages of each refusal.
namespace cloud_receive {

// Readers of the service's JSON answers: a string or false/absent, and an ISO 8601 time.
QString text(const CloudJson& object, const char* key);
bool flag(const CloudJson& object, const char* key);
std::optional<QDateTime> parseTime(const QString& text);

inline constexpr const char* kNoInternet = "No internet connection. Please check your network and try again.";
inline constexpr const char* kPasswordProtected = "This file is password protected";

TransferLookup interpretTransferAnswer(const CloudResult& result);

// The message for a failed download (request for the link, or the download itself).
QString downloadFailureMessage(const DownloadOutcome& outcome);
QString downloadFailureMessage(const CloudError& error);

// "COMPUTER (Device name)", either alone when the other is missing, or nothing.
std::optional<QString> downloadDeviceName(const QString& computerName, const QString& deviceName);

bool isPasswordProtected(const CloudJson& transfer);
// "12.5 MB" as the receive screen writes sizes.
QString sizeText(qint64 bytes);
qint64 transferSize(const CloudJson& transfer);
// "fileSize" when the object states one (a number or numeric text, not negative).
std::optional<qint64> declaredFileSize(const CloudJson& object);

} // namespace cloud_receive

struct CloudReceiveOptions {
    QString code;
    // The transfer as the lookup found it: its name and size stand in where the link's answer
    // has none.
    CloudJson transfer;
    QString folder;
    QString password;
    std::optional<QString> deviceName;
    bool autoExtract = true;
};

struct CloudReceiveResult {
    bool ok = false;
    QString path;    // the file, or the folder of a bundle or of several files
    QString label;   // the file name, or "N files"
    QString message; // failure
    bool cancelled = false;
    QStringList savedFiles;
    std::optional<BundleResult> bundle;
};

// Runs one receive: asks for the link, downloads, confirms. Progress is reported as a fraction of
// the whole transfer.
class CloudReceiveJob : public QObject {
    Q_OBJECT
public:
    CloudReceiveJob(ApiService& api, DownloadService& downloads, CloudReceiveOptions options,
                    QObject* parent = nullptr);
    void start();
    void cancel();

Q_SIGNALS:
    void progress(double fraction, qint64 received, qint64 total);
    void finished(const lumaro::CloudReceiveResult& result);

private:
    void _downloadOne(const CloudJson& answer);
    void _downloadMany(const CloudJson& files);
    void _nextFile(int index);
    void _finish(CloudReceiveResult result);

    ApiService& m_api;
    DownloadService& m_downloads;
    CloudReceiveOptions m_options;
    CloudJson m_files;
    QString m_token;
    qint64 m_total = 0;
    qint64 m_finishedBytes = 0;
    QStringList m_saved;
    bool m_done = false;
};

} // namespace lumaro
