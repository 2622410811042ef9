#include "cli_commands.h"
#include "cli_common.h"
#include "cli_console.h"
#include "cli_multi_send.h"
#include "history/win_history_notifier.h"
#include "history/win_history_writers.h"
#include "identity/device_name_utils.h"
#include "send/folder_expansion.h"
#include "send/transfer_texts.h"
#include "send/win_request_notifier.h"
#include "send/win_selection_notifier.h"
#include "send/win_upload_notifier.h"
#include "storage/preference_store.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTimer>

namespace lumaro::cli {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: lumaro-cli send --to NAME|ADDRESS [--to NAME|ADDRESS]... [--fingerprint FP] [--port N] "
    "(FILE|FOLDER)... | --text TEXT");

struct Selection {
    WinSelectedItem stored; // as the user picked it (a folder stays a folder, for the history)
    WinSelectedItem toSend; // folders replaced by their files
};

// Checks the paths and builds the selection through the selection model and the folder expansion.
std::optional<Selection> buildSelection(const QStringList& paths, const std::optional<QString>& text) {
    Console& out = Console::instance();
    WinSelectionNotifier selection;
    if (text) {
        if (!WinSelectionNotifier::canAddText(*text)) {
            out.error(QStringLiteral("--text is empty: nothing to send"));
            return std::nullopt;
        }
        const WinSelectedItem item = selection.selectText(*text);
        return Selection{item, item};
    }
    QStringList files;
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            folders.append(info.absoluteFilePath());
            continue;
        }
        if (!info.exists()) {
            out.error(QStringLiteral("cannot read \"%1\": no such file or folder").arg(path));
            return std::nullopt;
        }
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            out.error(
                QStringLiteral("cannot read \"%1\": %2")
                    .arg(path, info.isFile() ? file.errorString() : QStringLiteral("not a regular file")));
            return std::nullopt;
        }
        files.append(info.absoluteFilePath());
    }
    if (files.isEmpty() && folders.isEmpty()) {
        out.error(QStringLiteral("nothing to send: give files, folders or --text"));
        return std::nullopt;
    }
    FolderExpansion expansion;
    if (!folders.isEmpty()) {
        expansion = expandFolders(folders);
        for (const QString& f : std::as_const(expansion.droppedFiles))
            out.error(QStringLiteral("skipping unreadable file \"%1\"").arg(f));
    }
    if (files.isEmpty()) {
        for (const QString& folder : std::as_const(folders))
            selection.addFolder(folder);
        if (const auto stop = expansion.stopMessage()) {
            out.error(*stop);
            return std::nullopt;
        }
        return Selection{*selection.selection(), WinSelectedItem::ofFiles(expansion.files)};
    }
    if (!expansion.isComplete()) {
        out.error(
            QStringLiteral("could not list \"%1\" completely").arg(expansion.unreadableFolders.first()));
        return std::nullopt;
    }
    selection.addFilePaths(files);
    selection.addFiles(expansion.files);
    return Selection{*selection.selection(), *selection.selection()};
}

// One send: find the peer, offer, upload, report.
class SendCommand : public QObject {
public:
    SendCommand(Selection selection, QString to, std::optional<QString> fingerprint,
                std::optional<quint16> port, double waitSeconds, QString ownName,
                WinDiscoveryConfig discovery, bool stats)
        : m_selection(std::move(selection)), m_to(std::move(to)), m_fingerprint(std::move(fingerprint)),
          m_port(port), m_waitSeconds(waitSeconds), m_ownName(std::move(ownName)),
          m_discoveryConfig(discovery), m_stats(stats), m_requests(WinTransferRequestService::instance()),
          m_uploads(WinFileTransferService::instance()) {
        m_requests.setSenderIdentity([name = m_ownName] { return name; },
                                     [] { return DeviceNameUtils::getDeviceColorIndex(); });
        connect(&m_watcher, &SignalWatcher::interrupted, this, [this](int count) { onInterrupt(count); });
        connect(&m_requests, &WinRequestNotifier::stateChanged, this, [this] { onRequestState(); });
        connect(&m_uploads, &WinUploadNotifier::stateChanged, this, [this] { onUploadState(); });
    }

    void start() {
        const QHostAddress address(m_to);
        const bool isAddress = address.protocol() == QAbstractSocket::IPv4Protocol;
        if (isAddress && m_fingerprint) {
            LocalDevice peer;
            peer.name = m_to;
            peer.address = address.toString();
            offer(peer);
            return;
        }
        findPeer(isAddress ? address.toString() : QString());
    }

private:
    enum class Stage { finding, offering, uploading, finished };

    void findPeer(const QString& address) {
        m_stage = Stage::finding;
        m_discovery = std::make_unique<WinDiscoveryService>(discoveryIdentity(m_ownName), m_discoveryConfig);
        connect(m_discovery.get(), &WinDiscoveryService::devicesChanged, this,
                [this, address](const QList<LocalDevice>& devices) {
                    if (m_stage != Stage::finding) return;
                    const QList<LocalDevice> matches = matching(devices, address);
                    if (matches.isEmpty()) return;
                    if (matches.size() > 1) {
                        QStringList where;
                        for (const LocalDevice& d : matches)
                            where.append(d.address);
                        Console::instance().error(
                            QStringLiteral("several devices are named \"%1\" (%2); use --to ADDRESS")
                                .arg(m_to, where.join(QStringLiteral(", "))));
                        return finish(kExitNoPeer);
                    }
                    m_discovery->stop();
                    offer(matches.first());
                });
        Console::instance().line(QStringLiteral("Looking for %1…").arg(m_to));
        m_discovery->start();
        QTimer::singleShot(qint64(m_waitSeconds * 1000), this, [this] {
            if (m_stage != Stage::finding) return;
            Console::instance().error(
                QStringLiteral("no device \"%1\" answered within %2 s. Is Lumaro open on it? "
                               "'lumaro-cli list' shows the devices nearby.")
                    .arg(m_to)
                    .arg(m_waitSeconds));
            finish(kExitNoPeer);
        });
    }

    QList<LocalDevice> matching(const QList<LocalDevice>& devices, const QString& address) const {
        QList<LocalDevice> exact;
        QList<LocalDevice> loose;
        for (const LocalDevice& d : devices) {
            if (!address.isEmpty()) {
                if (d.address == address) exact.append(d);
                continue;
            }
            if (d.name == m_to)
                exact.append(d);
            else if (d.name.compare(m_to, Qt::CaseInsensitive) == 0)
                loose.append(d);
        }
        return exact.isEmpty() ? loose : exact;
    }

    void offer(LocalDevice peer) {
        if (m_port) peer.port = *m_port;
        if (m_fingerprint) peer.fingerprint = *m_fingerprint;
        m_peer = peer;
        m_stage = Stage::offering;
        m_offerClock.start();
        const WinSelectedItem& item = m_selection.toSend;
        Console::instance().line(QStringLiteral("Offering %1 (%2) to %3 at %4:%5")
                                     .arg(WinRequestNotifier::selectionTitle(item),
                                          WinRequestNotifier::selectionDetail(item), peer.name, peer.address)
                                     .arg(peer.port));
        Console::instance().line(
            QStringLiteral("Waiting for %1 (accept the request on the other device)…").arg(peer.name));
        m_requests.send(peer, item);
    }

    void onRequestState() {
        const WinRequestState& s = m_requests.state();
        if (s.phase != WinRequestPhase::done || m_stage != Stage::offering) return;
        const WinRequestState result = s;
        m_requests.reset();
        if (result.outcome != WinTransferOutcome::accepted) {
            Console::instance().error(result.messageText());
            return finish(m_interrupted ? kExitInterrupted : kExitFailed);
        }
        Console::instance().line(QStringLiteral("%1 accepted.").arg(m_peer.name));
        m_offerMs = m_offerClock.elapsed();
        m_stage = Stage::uploading;
        m_clock.start();
        const WinSelectedItem& item = m_selection.toSend;
        if (item.type == WinSelectionType::text) {
            m_uploads.startTextUpload(
                m_peer, item.name.value_or(QString::fromLatin1(WinTransferRequestService::kDefaultTextName)),
                item.textValue(), result.transferIdText());
            if (m_interrupted) m_uploads.cancelUpload();
            return;
        }
        QStringList names;
        QStringList paths;
        QList<qint64> sizes;
        for (const WinPickedFile& f : item.files.value_or(QList<WinPickedFile>{})) {
            names.append(f.name);
            paths.append(f.path);
            sizes.append(f.size);
        }
        m_uploads.startUpload(m_peer, names, paths, sizes, result.transferIdText());
        // Accepted while our cancel was on its way: the receiver now waits for files, so the
        // upload's cancel notice is what tells it.
        if (m_interrupted) m_uploads.cancelUpload();
    }

    void onUploadState() {
        if (m_stage != Stage::uploading) return;
        const WinUploadState& s = m_uploads.state();
        if (s.phase == WinUploadPhase::uploading) {
            QString line = QStringLiteral("%1  %2 / %3")
                               .arg(s.percentText().rightJustified(4), transfer_texts::sizeText(s.bytesSent),
                                    transfer_texts::sizeText(s.totalBytes));
            if (s.speedMBps > 0) line += QStringLiteral("  ") + transfer_texts::speedText(s.speedMBps);
            if (const QString left = s.remainingText(); !left.isEmpty()) line += QStringLiteral("  ") + left;
            if (s.fileCount > 1)
                line += QStringLiteral("  [%1/%2]").arg(s.currentFileIndex + 1).arg(s.fileCount);
            if (!s.currentFileName.isEmpty()) line += QStringLiteral("  ") + s.currentFileName;
            m_lastSpeed = s.speedMBps;
            Console::instance().progress(line);
            return;
        }
        if (s.phase != WinUploadPhase::done) return;
        const WinUploadState result = s;
        m_uploads.reset();
        if (!result.success) {
            Console::instance().error(result.messageText());
            return finish(m_interrupted ? kExitInterrupted : kExitFailed);
        }
        const bool folder = m_selection.stored.type == WinSelectionType::folder;
        Console::instance().progress(QStringLiteral("100%"), true);
        Console::instance().line(
            QStringLiteral("%1 %2 in %3 (average %4) to %5.")
                .arg(folder ? QStringLiteral("Folder sent successfully.") : result.messageText(),
                     transfer_texts::sizeText(result.totalBytes),
                     transfer_texts::durationText(m_clock.elapsed()), transfer_texts::speedText(m_lastSpeed),
                     m_peer.name));
        if (m_stats)
            Console::instance().line(QStringLiteral("STATS offer_ms=%1 upload_ms=%2 bytes=%3 files=%4")
                                         .arg(m_offerMs)
                                         .arg(m_clock.elapsed())
                                         .arg(result.totalBytes)
                                         .arg(result.fileCount));
        writeHistory();
        finish(kExitOk);
    }

    void writeHistory() {
        PreferenceStore& store = PreferenceStore::instance();
        WinHistoryNotifier history(store);
        WinHideHistoryNotifier hide(store);
        SentTransferRecord record;
        const WinSelectedItem& stored = m_selection.stored;
        record.kind = stored.type == WinSelectionType::folder ? SentTransferRecord::Kind::folder
                      : stored.type == WinSelectionType::text ? SentTransferRecord::Kind::text
                                                              : SentTransferRecord::Kind::files;
        for (const WinPickedFile& f : m_selection.toSend.files.value_or(QList<WinPickedFile>{}))
            record.files.append({f.name, f.size});
        record.folderName = stored.folderName();
        record.text = stored.textValue();
        record.deviceName = m_peer.name;
        writeSentHistory(history, hide, record);
    }

    void onInterrupt(int count) {
        if (count > 1 || m_stage == Stage::finding) return finish(kExitInterrupted);
        m_interrupted = true;
        Console::instance().error(QStringLiteral("cancelling… (press Ctrl-C again to quit at once)"));
        if (m_stage == Stage::offering)
            m_requests.cancelRequest();
        else if (m_stage == Stage::uploading)
            m_uploads.cancelUpload();
    }

    void finish(int code) {
        if (m_stage == Stage::finished) return;
        m_stage = Stage::finished;
        if (m_discovery) m_discovery->stop();
        Console::instance().endProgress();
        // Lets a cancel notice already on its way leave before the process ends.
        QTimer::singleShot(code == kExitInterrupted ? 300 : 0, qApp,
                           [code] { QCoreApplication::exit(code); });
    }

    Selection m_selection;
    QString m_to;
    std::optional<QString> m_fingerprint;
    std::optional<quint16> m_port;
    double m_waitSeconds;
    QString m_ownName;
    WinDiscoveryConfig m_discoveryConfig;
    bool m_stats = false;
    QElapsedTimer m_offerClock;
    qint64 m_offerMs = 0;
    std::unique_ptr<WinDiscoveryService> m_discovery;
    WinRequestNotifier m_requests;
    WinUploadNotifier m_uploads;
    SignalWatcher m_watcher;
    LocalDevice m_peer;
    Stage m_stage = Stage::finding;
    bool m_interrupted = false;
    QElapsedTimer m_clock;
    double m_lastSpeed = 0;
};

} // namespace

int runSend(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Offers files, folders or a text to a Lumaro device and sends them once its user accepts.\n"
        "Folders are sent as the files inside them. Ctrl-C cancels and tells the receiver.\n"
        "Exit codes: 0 everything arrived, 1 declined/cancelled/failed, 2 bad arguments or unreadable\n"
        "input, 3 device not found, 130 interrupted."));
    parser.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("Files and folders to send."),
                                 QStringLiteral("(FILE|FOLDER)..."));
    parser.addOption({QStringLiteral("to"),
                      QStringLiteral("The receiving device: its name or IPv4 address. Repeat it to send the "
                                     "same files to several devices at once."),
                      QStringLiteral("NAME|ADDRESS")});
    parser.addOption({QStringLiteral("fingerprint"),
                      QStringLiteral("The receiver's certificate fingerprint. With an address in --to, no "
                                     "discovery is needed."),
                      QStringLiteral("FP")});
    parser.addOption({QStringLiteral("port"),
                      QStringLiteral("The receiver's HTTPS port (default: as announced)."),
                      QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("text"), QStringLiteral("Send this text instead of files."), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("wait"), QStringLiteral("Seconds to look for the device (default 5)."),
                      QStringLiteral("SECONDS")});
    parser.addOption({QStringLiteral("stats"),
                      QStringLiteral("After a successful send, print one line of figures for scripts: "
                                     "STATS offer_ms= upload_ms= bytes= files=.")});
    addDiscoveryOptions(parser);
    if (auto exit = parseCommand(parser, args, kUsage)) return *exit;

    Console& out = Console::instance();
    QStringList targets;
    for (const QString& value : parser.values(QStringLiteral("to")))
        if (!value.trimmed().isEmpty() && !targets.contains(value.trimmed())) targets << value.trimmed();
    const QString to = targets.value(0);
    if (to.isEmpty()) {
        out.error(QStringLiteral("--to is required"));
        out.line(kUsage);
        return kExitUsage;
    }
    const bool hasText = parser.isSet(QStringLiteral("text"));
    if (hasText == !parser.positionalArguments().isEmpty()) {
        out.error(hasText ? QStringLiteral("give either paths or --text, not both")
                          : QStringLiteral("nothing to send: give files, folders or --text"));
        out.line(kUsage);
        return kExitUsage;
    }
    bool ok = true;
    const auto port = portOption(parser, QStringLiteral("port"), &ok);
    if (!ok) return kExitUsage;
    if (port && *port == 0) {
        out.error(QStringLiteral("--port must not be 0"));
        return kExitUsage;
    }
    const WinDiscoveryConfig discovery = discoveryConfig(parser, protocol::kHttpsPort, &ok);
    if (!ok) return kExitUsage;
    double wait = 5;
    if (parser.isSet(QStringLiteral("wait"))) {
        wait = parser.value(QStringLiteral("wait")).toDouble(&ok);
        if (!ok || wait < 0) {
            out.error(QStringLiteral("--wait must be a number of seconds"));
            return kExitUsage;
        }
    }
    if (targets.size() > 1) {
        if (hasText || parser.isSet(QStringLiteral("fingerprint")) || port) {
            out.error(
                QStringLiteral("with several --to, give files or folders only (no --text, --fingerprint "
                               "or --port): each device is found through discovery"));
            return kExitUsage;
        }
        auto selection = buildSelection(parser.positionalArguments(), std::nullopt);
        if (!selection) return kExitUsage;
        if (!loadIdentity()) return kExitFailed;
        MultiSendRequest request;
        request.targets = targets;
        for (const WinPickedFile& f : selection->toSend.files.value_or(QList<WinPickedFile>{}))
            request.filePaths << f.path;
        if (selection->stored.type == WinSelectionType::folder && selection->stored.folders.size() == 1)
            request.folderName = selection->stored.folderName();
        request.waitSeconds = wait;
        request.ownName = runDeviceName(parser.value(QStringLiteral("name")));
        request.discovery = discovery;
        request.stats = parser.isSet(QStringLiteral("stats"));
        return runMultiSend(request);
    }
    std::optional<QString> fingerprint;
    if (parser.isSet(QStringLiteral("fingerprint")))
        fingerprint = normalizedFingerprint(parser.value(QStringLiteral("fingerprint")));

    auto selection =
        buildSelection(parser.positionalArguments(),
                       hasText ? std::optional(parser.value(QStringLiteral("text"))) : std::nullopt);
    if (!selection) return kExitUsage;
    if (!loadIdentity()) return kExitFailed;

    SendCommand command(std::move(*selection), to, fingerprint, port, wait,
                        runDeviceName(parser.value(QStringLiteral("name"))), discovery,
                        parser.isSet(QStringLiteral("stats")));
    QTimer::singleShot(0, &command, [&command] { command.start(); });
    return QCoreApplication::exec();
}

} // namespace lumaro::cli
