// "lumaro-cli cloud": look up and download cloud transfers by their code, through the same
// client, download service and messages as the application.
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "core/cloud/api_service.h"
#include "core/cloud/cloud_receive.h"
#include "core/cloud/download_service.h"
#include "core/cloud/file_save_service.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/util/transfer_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTimer>

namespace lumaro::cli {

namespace {

const QString kUsage =
    QStringLiteral("Usage: lumaro-cli cloud info CODE\n"
                   "       lumaro-cli cloud download CODE [--password P] [--save-dir DIR] [--no-extract]");

// Waits for the one answer of an asynchronous call.
std::optional<CloudResult> awaitResult(const std::function<void(CloudCallback)>& call) {
    // Stays empty if something other than the answer ends the event loop, which callers treat as a
    // failure.
    std::optional<CloudResult> result;
    call([&result](CloudResult r) {
        result = std::move(r);
        QCoreApplication::exit(kExitOk);
    });
    // The call may answer before it returns. Its exit() would then have come before the loop
    // started and could not end it, so the loop is entered only while the answer is still
    // outstanding.
    if (!result) QCoreApplication::exec();
    return result;
}

// A missing key, a value that is not a string or an answer that is not an object all give an empty
// string, so callers test only for emptiness.
QString textField(const CloudJson& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Only a JSON boolean true counts; the number 1 or the string "true" reads as false.
bool flagField(const CloudJson& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

QString typeLabel(const CloudJson& transfer) {
    const QString type = textField(transfer, "fileType");
    // Keeps what follows the last slash, so "image/png" becomes "PNG"; a type without a slash is
    // used whole.
    return type.isEmpty() ? QStringLiteral("FILE") : peerText(type.section(QLatin1Char('/'), -1).toUpper());
}

// "in 2d 3h", "in 5h 12m", "in 12m".
QString untilText(qint64 seconds) {
    // Each division drops the remainder: 183600 seconds are 3060 minutes, 51 hours and 2 days,
    // shown as "in 2d 3h". Less than a minute is shown as 1m, not 0m.
    const qint64 minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (days > 0) return QStringLiteral("in %1d %2h").arg(days).arg(hours % 24);
    if (hours > 0) return QStringLiteral("in %1h %2m").arg(hours).arg(minutes % 60);
    return QStringLiteral("in %1m").arg(qMax<qint64>(minutes, 1));
}

QString whenText(const QDateTime& t) {
    // secsTo() compares instants, so the time zone of `t` does not matter. A moment already past
    // is printed without the remaining time.
    const qint64 left = QDateTime::currentDateTime().secsTo(t);
    QString text = t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (left > 0) text += QStringLiteral(" (") + untilText(left) + QLatin1Char(')');
    return text;
}

// Looks the code up; prints the refusal and returns nothing when it cannot be received.
std::optional<TransferLookup> lookUp(ApiService& api, const QString& code) {
    const auto result = awaitResult([&](CloudCallback done) { api.getTransfer(code, std::move(done)); });
    // No answer at all gives nullopt. An answer that is an error is returned as a lookup of that
    // kind, and the callers print it.
    if (!result) return std::nullopt;
    return cloud_receive::interpretTransferAnswer(*result);
}

void printTransfer(const QString& code, const CloudJson& transfer) {
    Console& out = Console::instance();
    const qint64 size = cloud_receive::transferSize(transfer);
    // Trimmed first, so a name made only of spaces also becomes "Anonymous".
    QString sender = textField(transfer, "senderName").trimmed();
    if (sender.isEmpty()) sender = QStringLiteral("Anonymous");
    QString name = textField(transfer, "fileName");
    if (name.isEmpty()) name = QStringLiteral("Unknown");
    // Every text of the answer is the sender's or the service's: printed with its controls visible.
    out.line(QStringLiteral("Code:      ") + peerText(code));
    out.line(QStringLiteral("File:      ") + peerText(name));
    out.line(QStringLiteral("Size:      ") + cloud_receive::sizeText(size) + QStringLiteral(" · ") +
             typeLabel(transfer));
    out.line(QStringLiteral("Sender:    ") + peerText(sender));
    // The form with milliseconds is tried first and the plain ISO form second. A missing or
    // unreadable date fails both and is printed as "Unknown".
    QDateTime expires = QDateTime::fromString(textField(transfer, "expiresAt"), Qt::ISODateWithMs);
    if (!expires.isValid()) expires = QDateTime::fromString(textField(transfer, "expiresAt"), Qt::ISODate);
    out.line(QStringLiteral("Expires:   ") +
             (expires.isValid() ? whenText(expires) : QStringLiteral("Unknown")));
    QStringList badges;
    if (flagField(transfer, "burnAfterDownload")) badges << QStringLiteral("burn after download");
    if (cloud_receive::isPasswordProtected(transfer)) badges << QStringLiteral("password");
    if (flagField(transfer, "isEncrypted")) badges << QStringLiteral("encrypted");
    if (!badges.isEmpty()) out.line(QStringLiteral("Flags:     ") + badges.join(QStringLiteral(", ")));
}

int runInfo(ApiService& api, const QString& code) {
    const auto lookup = lookUp(api, code);
    if (!lookup) return kExitFailed;
    switch (lookup->kind) {
    case TransferLookup::Kind::found:
        printTransfer(code, lookup->transfer);
        return kExitOk;
    // For a lookup, a scheduled transfer is a successful answer, while runDownload() treats it as
    // a failure. This kind must come with an unlockTime, which is dereferenced unchecked in both
    // places.
    case TransferLookup::Kind::scheduled:
        Console::instance().line(QStringLiteral("Scheduled: available from ") +
                                 whenText(*lookup->unlockTime));
        return kExitOk;
    case TransferLookup::Kind::error:
        // Some errors still carry the transfer; its details are printed before the reason.
        if (!lookup->transfer.is_null()) printTransfer(code, lookup->transfer);
        Console::instance().error(peerText(lookup->error));
        return kExitFailed;
    }
    return kExitFailed;
}

int runDownload(ApiService& api, const QString& code, const QCommandLineParser& parser) {
    Console& out = Console::instance();
    PreferenceStore& prefs = PreferenceStore::instance();
    const auto lookup = lookUp(api, code);
    if (!lookup) return kExitFailed;
    if (lookup->kind == TransferLookup::Kind::scheduled) {
        out.error(QStringLiteral("This transfer is scheduled: available from ") +
                  whenText(*lookup->unlockTime));
        return kExitFailed;
    }
    if (lookup->kind == TransferLookup::Kind::error) {
        out.error(peerText(lookup->error));
        return kExitFailed;
    }
    const QString password = parser.value(QStringLiteral("password")).trimmed();
    // Checked before any job is created, so a missing password ends the command without starting a
    // download. The password was trimmed above, so one made only of spaces counts as missing.
    if (cloud_receive::isPasswordProtected(lookup->transfer) && password.isEmpty()) {
        out.error(QString::fromLatin1(cloud_receive::kPasswordProtected) +
                  QStringLiteral(": give it with --password."));
        return kExitUsage;
    }

    CloudReceiveOptions options;
    options.code = code;
    options.transfer = lookup->transfer;
    options.password = password;
    // A relative --save-dir is resolved against the current directory, so the messages show the
    // full path.
    options.folder = parser.isSet(QStringLiteral("save-dir"))
                         ? QDir(parser.value(QStringLiteral("save-dir"))).absolutePath()
                         : FileSaveService(prefs).getDefaultSaveDirectory();
    // --no-extract always wins; without it the stored preference decides, so leaving the option
    // out does not by itself turn unpacking on.
    options.autoExtract = !parser.isSet(QStringLiteral("no-extract")) && prefs::autoExtract.read(prefs);
    options.deviceName =
        cloud_receive::downloadDeviceName(QSysInfo::machineHostName(), prefs::deviceName.read(prefs));

    DownloadServiceOptions serviceOptions;
    serviceOptions.notify = [](const QString&, const QString&, AppNotification::Type) {
    }; // the terminal says it
    // Declared before the job that uses it, so it is destroyed after the job.
    DownloadService downloads(&api, serviceOptions);
    CloudReceiveJob job(api, downloads, options);

    QElapsedTimer clock;
    clock.start();
    // Filled in by the progress handler; it stays 0 when no progress is reported, and the closing
    // line then leaves the size out.
    qint64 totalBytes = 0;
    // The handlers capture locals by reference. This works because the function stays in exec()
    // below while the job runs, and the job is destroyed before the variables declared ahead of
    // it.
    QObject::connect(
        &job, &CloudReceiveJob::progress, &job, [&](double fraction, qint64 received, qint64 total) {
            totalBytes = total;
            QString line = QStringLiteral("%1  %2 / %3")
                               .arg(transfer_texts::percentText(fraction).rightJustified(4),
                                    transfer_texts::sizeText(received), transfer_texts::sizeText(total));
            // The speed is the average since the clock started, not the current rate: 52428800
            // bytes after 10 seconds give 5 MiB per second. It is left out for the first half
            // second, when the tiny divisor would make the figure jump.
            const double seconds = clock.elapsed() / 1000.0;
            if (seconds > 0.5)
                line += QStringLiteral("  ") + transfer_texts::speedText(received / seconds / 1048576.0);
            out.progress(line);
        });
    CloudReceiveResult result;
    QObject::connect(&job, &CloudReceiveJob::finished, &job, [&](const CloudReceiveResult& r) {
        // Copied out for use after the loop. The exit code separates a cancelled download from a
        // failed one, so a calling script can tell them apart.
        result = r;
        QCoreApplication::exit(r.ok ? kExitOk : (r.cancelled ? kExitInterrupted : kExitFailed));
    });
    SignalWatcher interrupt;
    // An interrupt asks the job to cancel and does not end the loop itself; the loop ends when the
    // job emits finished, which also delivers the result.
    QObject::connect(&interrupt, &SignalWatcher::interrupted, &job, [&job] { job.cancel(); });

    out.line(QStringLiteral("Downloading into ") + peerText(options.folder));
    // Deferred so that start() runs inside the event loop. If the job finished during a direct
    // call here, its exit() would come before exec() and the loop would go on waiting.
    QTimer::singleShot(0, &job, [&job] { job.start(); });
    const int code_ = QCoreApplication::exec();
    // The progress display is closed before the result is printed, on success and failure alike.
    out.endProgress();
    if (!result.ok) {
        out.error(peerText(result.message));
        return code_;
    }
    // A bundle that was unpacked is reported by count and folder, along with the entries it
    // skipped. In the other case the saved files are listed, and if there was a bundle the reason
    // it stayed zipped follows.
    if (result.bundle && result.bundle->outcome == BundleResult::Outcome::unpacked) {
        out.line(QStringLiteral("Unpacked %1 files into %2")
                     .arg(result.bundle->written.size())
                     .arg(peerText(result.path)));
        for (const QString& skipped : result.bundle->skipped)
            out.line(QStringLiteral("  skipped: ") + peerText(skipped));
    } else {
        for (const QString& saved : result.savedFiles)
            out.line(QStringLiteral("Saved ") + peerText(saved));
        if (result.bundle)
            out.line(QStringLiteral("The bundle was left zipped: ") + peerText(result.bundle->error));
    }
    const QString label = peerText(result.label);
    out.line(
        totalBytes > 0
            ? QStringLiteral("Done: %1, %2 in %3")
                  .arg(label, transfer_texts::sizeText(totalBytes),
                       transfer_texts::durationText(clock.elapsed()))
            : QStringLiteral("Done: %1 in %2").arg(label, transfer_texts::durationText(clock.elapsed())));

    // The service hears of the download before the process ends.
    if (downloads.pendingConfirmations() > 0) {
        // The second loop ends when the confirmations settle or after 10 seconds, whichever comes
        // first, so a silent service cannot hold the command open. Either way the command
        // succeeds, because the files are already saved.
        QObject::connect(&downloads, &DownloadService::confirmationsSettled, qApp,
                         [] { QCoreApplication::exit(0); });
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    return kExitOk;
}

} // namespace

int runCloud(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Looks up a cloud transfer by its code, or downloads it.\n\n"
        "  info CODE      Show the transfer's file, size, sender and expiry.\n"
        "  download CODE  Download the transfer into the save folder (Downloads/Lumaro unless\n"
        "                 --save-dir says otherwise). The application's own bundles are\n"
        "                 unpacked unless --no-extract is given.\n\n"
        "The service is LUMARO_CLOUD_API_URL (see README, \"Configuration\")."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("info or download"));
    parser.addPositionalArgument(QStringLiteral("code"), QStringLiteral("The transfer code."));
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of a protected transfer."),
                      QStringLiteral("P")});
    parser.addOption(
        {QStringLiteral("save-dir"), QStringLiteral("Folder to save into."), QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("no-extract"), QStringLiteral("Keep the application's bundles zipped.")});
    // A value here means the command is to end now with that exit code; an empty one means the
    // parsed arguments can be used.
    if (auto exit = parseCommand(parser, args, kUsage)) return *exit;

    const QStringList positional = parser.positionalArguments();
    // value() gives an empty string for a position that was not supplied, so a short command line
    // reaches the checks below without an index error.
    const QString action = positional.value(0);
    const QString code = positional.value(1).trimmed();
    const bool known = action == QLatin1String("info") || action == QLatin1String("download");
    if (!known || code.isEmpty() || positional.size() > 2) {
        // Reports the first problem only, in the order action, missing code, extra arguments.
        Console::instance().error(!known ? QStringLiteral("unknown action \"%1\"").arg(peerText(action))
                                  : code.isEmpty() ? QStringLiteral("a transfer code is needed")
                                                   : QStringLiteral("one transfer code at a time"));
        Console::instance().line(kUsage);
        return kExitUsage;
    }

    // Created only once the arguments are accepted, so a usage error does not reach the secure
    // store. It lives on this stack frame and so outlasts the jobs that refer to it.
    ApiService api(SecureStore::instance());
    return action == QLatin1String("info") ? runInfo(api, code) : runDownload(api, code, parser);
}

} // namespace lumaro::cli
