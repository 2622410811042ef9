/*
 * Sends files, folders or a text to one or more devices and turns the outcome into an exit code.
 * Arguments are checked first, then the paths become a selection in two forms, one for the history
 * and one for the wire. A single target is served by an object living in the event loop, which
 * finds the peer, offers, follows the upload and ends the loop with the code. Its stage is shared
 * by the discovery, timer, session and interrupt callbacks, which test it to drop late calls.
 * Several targets go to the multi-send code instead. Both routes need the identity loaded first.
 */
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "cli/cli_multi_send.h"
#include "core/discovery/manual_devices.h"
#include "core/discovery/trusted_names.h"
#include "core/history/win_history_notifier.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/known_devices.h"
#include "core/send/folder_expansion.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selection_notifier.h"
#include "core/storage/preference_store.h"
#include "core/transfer/outgoing_transfer.h"
#include "core/transfer/win_upload_notifier.h"
#include "core/util/transfer_texts.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace lumaro::cli {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: lumaro-cli send --to NAME|ADDRESS [--to NAME|ADDRESS]... [--fingerprint FP] [--port N] "
    "(FILE|FOLDER)... | --text TEXT");

// The two forms differ only when nothing but folders was given: then stored holds the folders and
// toSend their files. For a text, or for files with or without folders, both hold the same item.
struct Selection {
    WinSelectedItem stored; // as the user picked it (a folder stays a folder, for the history)
    WinSelectedItem toSend; // folders replaced by their files
};

// Checks the paths and builds the selection through the selection model and the folder expansion.
std::optional<Selection> buildSelection(const QStringList& paths, const std::optional<QString>& text) {
    Console& out = Console::instance();
    WinSelectionNotifier selection;
    // A text wins over the paths, which are not looked at here; runSend() has already refused the
    // two together.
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
    // The first path that is missing, unreadable or not a regular file ends the whole command, so
    // nothing is offered from a list that is partly wrong.
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            folders.append(info.absoluteFilePath());
            continue;
        }
        if (!info.exists()) {
            out.error(QStringLiteral("cannot read \"%1\": no such file or folder").arg(peerText(path)));
            return std::nullopt;
        }
        // Opening the file is the real test of readability, done now so that a failure shows
        // before the peer is asked. The handle is local to this pass of the loop and closes with
        // it, so a long list does not hold many files open.
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            out.error(QStringLiteral("cannot read \"%1\": %2")
                          .arg(peerText(path),
                               info.isFile() ? file.errorString() : QStringLiteral("not a regular file")));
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
        // Files dropped during expansion are reported but do not end the command by themselves;
        // the checks further down decide whether what is left can be sent.
        for (const QString& f : std::as_const(expansion.droppedFiles))
            out.error(QStringLiteral("skipping unreadable file \"%1\"").arg(peerText(f)));
    }
    // With folders alone the history entry can keep them as folders while the wire gets the flat
    // file list. Here stopMessage() decides whether the expansion is fit to send.
    if (files.isEmpty()) {
        for (const QString& folder : std::as_const(folders))
            selection.addFolder(folder);
        if (const auto stop = expansion.stopMessage()) {
            out.error(peerText(*stop));
            return std::nullopt;
        }
        return Selection{*selection.selection(), WinSelectedItem::ofFiles(expansion.files)};
    }
    // Loose files are present from here on. With no folders the expansion is still
    // default-constructed and has to count as complete, or a plain file send would stop here. When
    // it is not complete, unreadableFolders must have an entry for first() to name.
    if (!expansion.isComplete()) {
        out.error(QStringLiteral("could not list \"%1\" completely")
                      .arg(peerText(expansion.unreadableFolders.first())));
        return std::nullopt;
    }
    // In a mixed selection the folders' files join the loose ones in a single flat list, so the
    // same item serves the history and the transfer. For example, one file plus a folder of three
    // gives four files in both forms.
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
        // The name is copied into the callback, so the callback does not depend on m_ownName. The
        // colour index is looked up each time the callback runs.
        m_requests.setSenderIdentity([name = m_ownName] { return name; },
                                     [] { return DeviceNameUtils::getDeviceColorIndex(); });
        connect(&m_watcher, &SignalWatcher::interrupted, this, [this](int count) { onInterrupt(count); });
    }

    // Call this before start(): both the search and offer() read the flag while they choose
    // whether to go on with a peer.
    void setAcceptChangedIdentity(bool on) { m_acceptChangedIdentity = on; }

    // An IPv4 address together with a fingerprint is enough to offer at once, with the port from
    // --port or the LocalDevice default. An address alone still goes through the search, because
    // the fingerprint has to come from the device. Whatever does not parse as IPv4, an IPv6
    // address included, is looked up as a device name.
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
    // The stage moves forward only. A direct offer leaves finding without a search, and a failure
    // can jump to finished from any of the others.
    enum class Stage { finding, offering, uploading, finished };

    // Takes an empty address when searching by name. Two sources feed the search, network
    // discovery and the devices added by address, and a change in either one runs the same check
    // on their combined list.
    void findPeer(const QString& address) {
        m_stage = Stage::finding;
        m_discovery = std::make_unique<WinDiscoveryService>(discoveryIdentity(m_ownName), m_discoveryConfig);
        const auto consider = [this, address] {
            // Signals may still arrive after a peer was chosen or the command ended; without this
            // test a second offer could start.
            if (m_stage != Stage::finding) return;
            // Devices added by address count as heard while they answer with their stored certificate.
            QList<LocalDevice> devices = m_heard;
            // The lists are merged by address, and the entry from discovery wins, so a device
            // known to both sources is not counted as two matches.
            for (const LocalDevice& d : m_manual.answering()) {
                const bool heard = std::any_of(devices.cbegin(), devices.cend(),
                                               [&d](const LocalDevice& h) { return h.address == d.address; });
                if (!heard) devices.append(d);
            }
            // A device carrying a name the user tied to another certificate is set aside while the
            // one it stands for may still answer; it is named only if nothing better turns up.
            QList<LocalDevice> matches;
            for (const LocalDevice& d : matching(devices, address)) {
                const auto change = m_trusted.changeFor(target(d));
                if (change && !m_acceptChangedIdentity) {
                    // Only the first change is remembered, as the timeout reports a single one.
                    // Passing over the device rather than failing leaves room for the right one to
                    // answer later in the wait.
                    if (!m_setAside) m_setAside = change;
                    continue;
                }
                matches.append(d);
            }
            // No match yet is not an error: the next change from either source checks again, and
            // the timer ends the search.
            if (matches.isEmpty()) return;
            // The choice is refused when the present list holds more than one match, since a name
            // cannot tell them apart. A lone match is taken at once, without waiting out the rest
            // of the period.
            if (matches.size() > 1) {
                QStringList where;
                for (const LocalDevice& d : matches)
                    where.append(peerText(d.address));
                Console::instance().error(
                    QStringLiteral("several devices are named \"%1\" (%2); use --to ADDRESS")
                        .arg(peerText(m_to), where.join(QStringLiteral(", "))));
                return finish(kExitNoPeer);
            }
            // Both sources are stopped before the offer because their answers are no longer
            // needed. finish() may stop them again when the offer is refused.
            m_discovery->stop();
            m_manual.stop();
            offer(matches.first());
        };
        // Each signal carries the list that replaces m_heard, so a device that has gone also
        // leaves the matches. The connections are made before the two start() calls so that an
        // early answer is not missed.
        connect(m_discovery.get(), &WinDiscoveryService::devicesChanged, this,
                [this, consider](const QList<LocalDevice>& devices) {
                    m_heard = devices;
                    consider();
                });
        connect(&m_manual, &ManualDevices::answeringChanged, this, consider);
        Console::instance().line(QStringLiteral("Looking for %1…").arg(peerText(m_to)));
        m_discovery->start();
        m_manual.start();
        // The wait may be a fraction: 2.5 becomes 2500 ms. The timer is not cancelled when a peer
        // is found, so it also fires during an offer or upload, where the stage test makes it do
        // nothing.
        QTimer::singleShot(qint64(m_waitSeconds * 1000), this, [this] {
            if (m_stage != Stage::finding) return;
            // A device that was set aside explains the failure better than "not found", and it
            // changes the exit code too: failed instead of no peer.
            if (m_setAside) {
                Console::instance().error(identityChangeText(*m_setAside));
                return finish(kExitFailed);
            }
            Console::instance().error(
                QStringLiteral("no device \"%1\" answered within %2 s. Is Lumaro open on it? "
                               "'lumaro-cli list' shows the devices nearby.")
                    .arg(peerText(m_to))
                    .arg(m_waitSeconds));
            finish(kExitNoPeer);
        });
    }

    // By address, only an equal address counts and the names are ignored. By name, exact spelling
    // beats a match that ignores case. With --to desk, devices "desk" and "Desk" give just "desk",
    // while "Desk" and "DESK" give both and lead to the error about several devices.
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

    // The peer as this send will reach it: --port and --fingerprint win over what it announced.
    LocalDevice target(LocalDevice peer) const {
        // The parameter is a copy, so the discovery list stays as announced. The identity check
        // and the offer both use this result, which keeps the fingerprint that was checked the
        // same as the one used.
        if (m_port) peer.port = *m_port;
        if (m_fingerprint) peer.fingerprint = *m_fingerprint;
        return peer;
    }

    // Reached from the search or straight from start(). It reports the offer, creates the session
    // and returns; the rest happens in onSession().
    void offer(const LocalDevice& found) {
        const LocalDevice peer = target(found);
        // The search has already filtered its matches this way, but a direct offer by address and
        // fingerprint has not been through it, so the check is needed here as well.
        if (const auto change = m_trusted.changeFor(peer); change && !m_acceptChangedIdentity) {
            Console::instance().error(identityChangeText(*change));
            return finish(kExitFailed);
        }
        m_stage = Stage::offering;
        const WinSelectedItem& item = m_selection.toSend;
        Console::instance().line(QStringLiteral("Offering %1 (%2) to %3 at %4:%5")
                                     .arg(WinRequestNotifier::selectionTitle(item),
                                          WinRequestNotifier::selectionDetail(item), peerText(peer.name),
                                          peerText(peer.address))
                                     .arg(peer.port));
        Console::instance().line(QStringLiteral("Waiting for %1 (accept the request on the other device)…")
                                     .arg(peerText(peer.name)));
        QJsonArray files;
        qint64 bytes = 0;
        // A text has no file list, so value_or() gives an empty one and the event carries an empty
        // array.
        for (const PickedFile& f : item.files.value_or(QList<PickedFile>{})) {
            files.append(QJsonObject{{QStringLiteral("name"), f.name}, {QStringLiteral("size"), f.size}});
            bytes += f.size;
        }
        // The size of a text is counted in UTF-8 bytes, not characters: "Grüße" has five
        // characters and counts as 7.
        if (item.type == WinSelectionType::text) bytes = item.textValue().toUtf8().size();
        Console::instance().event(QStringLiteral("offer"),
                                  {{QStringLiteral("to"), peer.name},
                                   {QStringLiteral("address"), peer.address},
                                   {QStringLiteral("port"), peer.port},
                                   {QStringLiteral("fingerprint"), peer.fingerprintText()},
                                   {QStringLiteral("text"), item.type == WinSelectionType::text},
                                   {QStringLiteral("files"), files},
                                   {QStringLiteral("bytes"), bytes}});
        // The session gets both forms of the selection, and the recorder holds pointers to three
        // members of this object. Those members are declared before m_session and so are destroyed
        // after it.
        m_session = std::make_unique<OutgoingTransfer>(m_requests, m_uploads, peer, m_selection.stored, item,
                                                       TransferRecorder{&m_history, &m_hide, &m_known});
        // Connected before start(), so a change reported during the start already reaches
        // onSession().
        connect(m_session.get(), &OutgoingTransfer::changed, this, [this] { onSession(); });
        m_session->start();
        // An interrupt that came after the stage turned to offering but before the session existed
        // could only set the flag. It is acted on here.
        if (m_interrupted) m_session->cancel();
    }

    // Runs on every change of the session, so it must cope with repeated calls in the same phase.
    // It announces the acceptance once, redraws the progress, and reports the result once.
    void onSession() {
        const OutgoingTransfer& s = *m_session;
        if (s.phase() == OutgoingTransfer::Phase::uploading) {
            if (m_stage == Stage::offering) {
                m_stage = Stage::uploading;
                Console::instance().line(QStringLiteral("%1 accepted.").arg(peerText(s.peer().name)));
                Console::instance().event(QStringLiteral("accepted"),
                                          {{QStringLiteral("transferId"), s.transferId()}});
            }
            const WinUploadState& u = s.upload();
            // The session can be in its uploading phase while the upload's own state is something
            // else; there are no progress figures to show then.
            if (u.phase != WinUploadPhase::uploading) return;
            // The percentage is padded to four characters, so "7%" takes as much room as "100%"
            // and the columns after it stay in place. The speed, remaining time, file position and
            // name are added only when there is something to show.
            QString line = QStringLiteral("%1  %2 / %3")
                               .arg(u.percentText().rightJustified(4), transfer_texts::sizeText(u.bytesSent),
                                    transfer_texts::sizeText(u.totalBytes));
            if (u.speedMBps > 0) line += QStringLiteral("  ") + transfer_texts::speedText(u.speedMBps);
            if (const QString left = u.remainingText(); !left.isEmpty()) line += QStringLiteral("  ") + left;
            // The index counts from zero, so index 0 of 3 files prints as [1/3]. The JSON event
            // below keeps the zero-based number.
            if (u.fileCount > 1)
                line += QStringLiteral("  [%1/%2]").arg(u.currentFileIndex + 1).arg(u.fileCount);
            if (!u.currentFileName.isEmpty()) line += QStringLiteral("  ") + peerText(u.currentFileName);
            // Kept because the closing summary prints it once the upload is over. It stays 0 if
            // the transfer ended without a progress report.
            m_lastSpeed = u.speedMBps;
            Console::instance().progress(line);
            // The event carries the raw file name and plain numbers for scripts, while the text
            // line uses formatted sizes and passes the name through peerText().
            Console::instance().progressEvent({{QStringLiteral("bytes"), u.bytesSent},
                                               {QStringLiteral("total"), u.totalBytes},
                                               {QStringLiteral("speedMBps"), u.speedMBps},
                                               {QStringLiteral("fileIndex"), u.currentFileIndex},
                                               {QStringLiteral("fileCount"), u.fileCount},
                                               {QStringLiteral("file"), u.currentFileName}});
            return;
        }
        // Changes before the upload need no output. After finish() further changes are ignored, so
        // the result is not printed twice.
        if (s.phase() != OutgoingTransfer::Phase::finished || m_stage == Stage::finished) return;
        m_requests.reset();
        m_uploads.reset();
        // The outcome is tested before the interrupt: if the last bytes arrived before the cancel
        // took hold, the send counts as a success and exits with 0. The interrupted code is used
        // only when the transfer did not succeed.
        if (!s.success()) {
            Console::instance().error(s.message().value_or(QString()));
            return finish(m_interrupted ? kExitInterrupted : kExitFailed);
        }
        const WinUploadState& u = s.upload();
        Console::instance().progress(QStringLiteral("100%"), true);
        Console::instance().line(QStringLiteral("%1 %2 in %3 (average %4) to %5.")
                                     .arg(s.message().value_or(QString()),
                                          transfer_texts::sizeText(u.totalBytes),
                                          transfer_texts::durationText(s.uploadMs()),
                                          transfer_texts::speedText(m_lastSpeed), peerText(s.peer().name)));
        if (m_stats)
            Console::instance().line(QStringLiteral("STATS offer_ms=%1 upload_ms=%2 bytes=%3 files=%4")
                                         .arg(s.offerMs())
                                         .arg(s.uploadMs())
                                         .arg(u.totalBytes)
                                         .arg(u.fileCount));
        // This event is sent on success only. A failed send gets its "error" event from finish().
        Console::instance().event(QStringLiteral("done"),
                                  {{QStringLiteral("ok"), true},
                                   {QStringLiteral("message"), s.message().value_or(QString())},
                                   {QStringLiteral("bytes"), u.totalBytes},
                                   {QStringLiteral("files"), u.fileCount},
                                   {QStringLiteral("ms"), s.uploadMs()}});
        // The transfer itself succeeded; say so, but do not hide that the record is missing.
        if (s.recorded() && !PreferenceStore::instance().lastError().isEmpty())
            Console::instance().error(QStringLiteral("could not record the transfer in the history: %1")
                                          .arg(PreferenceStore::instance().lastError()));
        finish(kExitOk);
    }

    // During the search no peer has been asked yet, so one interrupt ends the command. Later the
    // first interrupt only cancels, and the loop keeps running until the session reports its end
    // through onSession(). A second one does not wait for that.
    void onInterrupt(int count) {
        if (count > 1 || m_stage == Stage::finding) return finish(kExitInterrupted);
        // Set before cancel(), because the session may report its end from within that call, and
        // onSession() picks the exit code from this flag.
        m_interrupted = true;
        Console::instance().error(QStringLiteral("cancelling… (press Ctrl-C again to quit at once)"));
        if (m_session) m_session->cancel();
    }

    // The common way out of the command. The first code wins: a later call, such as a second
    // interrupt after a failure, returns at once.
    void finish(int code) {
        if (m_stage == Stage::finished) return;
        // The stage changes before the sources are stopped, so a signal they send while stopping
        // is ignored by the search.
        m_stage = Stage::finished;
        // Null when the peer was offered to directly, as no discovery was created.
        if (m_discovery) m_discovery->stop();
        m_manual.stop();
        Console::instance().endProgress();
        if (code != kExitOk)
            Console::instance().event(QStringLiteral("error"),
                                      {{QStringLiteral("exitCode"), code},
                                       {QStringLiteral("message"), Console::instance().lastError()}});
        // Lets a cancel notice already on its way leave before the process ends.
        QTimer::singleShot(code == kExitInterrupted ? 300 : 0, qApp,
                           [code] { QCoreApplication::exit(code); });
    }

    Selection m_selection;
    QString m_to;
    // When set, it replaces the announced fingerprint, and together with an IPv4 address it makes
    // the search unnecessary.
    std::optional<QString> m_fingerprint;
    std::optional<quint16> m_port;
    double m_waitSeconds;
    QString m_ownName;
    WinDiscoveryConfig m_discoveryConfig;
    bool m_stats = false;
    std::unique_ptr<WinDiscoveryService> m_discovery;
    ManualDevices m_manual{PreferenceStore::instance()};
    // The latest list from discovery, kept so that a change among the manually added devices can
    // be checked against it.
    QList<LocalDevice> m_heard;
    WinRequestNotifier m_requests;
    WinUploadNotifier m_uploads;
    WinHistoryNotifier m_history{PreferenceStore::instance()};
    WinHideHistoryNotifier m_hide{PreferenceStore::instance()};
    KnownDevices m_known{PreferenceStore::instance()};
    // Built from the two members it is given, so it has to be declared after both m_known and
    // m_manual.
    TrustedNames m_trusted{m_known, m_manual};
    std::optional<IdentityChange> m_setAside; // the first device passed over for its certificate
    bool m_acceptChangedIdentity = false;
    std::unique_ptr<OutgoingTransfer> m_session; // after the notifiers it listens to
    SignalWatcher m_watcher;
    Stage m_stage = Stage::finding;
    // Set by the first interrupt after the search; it selects the exit code of a send that did not
    // succeed.
    bool m_interrupted = false;
    double m_lastSpeed = 0;
};

} // namespace

// Checks go from cheap to costly: the options, then the paths on disk, then the identity. Bad
// input therefore returns the usage code before a device is looked for.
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
    parser.addOption(
        {QStringLiteral("json"),
         QStringLiteral("Print one JSON object per line for each event (offer, accepted, progress, "
                        "done, error) instead of text.")});
    parser.addOption(
        {QStringLiteral("accept-changed-identity"),
         QStringLiteral("Send even though the device's name stands for another certificate (a past "
                        "transfer's, or the one it was added by address with).")});
    parser.addOption({QStringLiteral("stats"),
                      QStringLiteral("After a successful send, print one line of figures for scripts: "
                                     "STATS offer_ms= upload_ms= bytes= files=.")});
    addDiscoveryOptions(parser);
    if (auto exit = parseCommand(parser, args, kUsage)) return *exit;

    Console& out = Console::instance();
    // Set before the checks below, so that their messages already follow the chosen output mode.
    out.setJsonEvents(parser.isSet(QStringLiteral("json")));
    // Values are trimmed, and empty or repeated ones dropped. Giving "Desk" and " Desk " leaves
    // one target and takes the single-device route. Spellings that differ in case stay separate.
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
    // True when both sides agree, which covers both mistakes: text and paths together, or neither
    // of them.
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
        // Zero is accepted, and so are fractions; a negative number or something that is not a
        // number is refused.
        if (!ok || wait < 0) {
            out.error(QStringLiteral("--wait must be a number of seconds"));
            return kExitUsage;
        }
    }
    if (targets.size() > 1) {
        if (out.jsonEvents()) {
            out.setJsonEvents(false);
            out.error(QStringLiteral("--json reports one device's send: give one --to"));
            return kExitUsage;
        }
        // A fingerprint or port belongs to one device and cannot apply to several, and the request
        // built below has no field set for a text.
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
        // Only the paths of the expanded files are handed over. A folder name goes along just when
        // the selection is exactly one folder; with two folders it stays unset.
        for (const PickedFile& f : selection->toSend.files.value_or(QList<PickedFile>{}))
            request.filePaths << f.path;
        if (selection->stored.type == WinSelectionType::folder && selection->stored.folders.size() == 1)
            request.folderName = selection->stored.folderName();
        request.waitSeconds = wait;
        request.ownName = runDeviceName(parser.value(QStringLiteral("name")));
        request.discovery = discovery;
        request.stats = parser.isSet(QStringLiteral("stats"));
        request.acceptChangedIdentity = parser.isSet(QStringLiteral("accept-changed-identity"));
        return runMultiSend(request);
    }
    std::optional<QString> fingerprint;
    if (parser.isSet(QStringLiteral("fingerprint")))
        fingerprint = normalizedFingerprint(parser.value(QStringLiteral("fingerprint")));

    auto selection =
        buildSelection(parser.positionalArguments(),
                       hasText ? std::optional(parser.value(QStringLiteral("text"))) : std::nullopt);
    if (!selection) return kExitUsage;
    // Loaded after the selection is built, so an unreadable path is reported with the usage code
    // even when the identity could not be loaded either.
    if (!loadIdentity()) return kExitFailed;

    SendCommand command(std::move(*selection), to, fingerprint, port, wait,
                        runDeviceName(parser.value(QStringLiteral("name"))), discovery,
                        parser.isSet(QStringLiteral("stats")));
    command.setAcceptChangedIdentity(parser.isSet(QStringLiteral("accept-changed-identity")));
    // Posted rather than called, so start() runs inside the loop. finish() later ends that loop,
    // and its code is what exec() returns. The command is a local, which is fine because this
    // function does not return before the loop has ended.
    QTimer::singleShot(0, &command, [&command] { command.start(); });
    return QCoreApplication::exec();
}

} // namespace lumaro::cli
