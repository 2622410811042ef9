// The mobile-flavour stack, headless: "receive --mobile" serves with gossip discovery and the
// mobile-flavour receive server, "list --gossip" prints the gossip table.
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "cli/cli_offer_question.h"
#include "core/cloud/file_save_service.h"
#include "core/discovery/local_discovery_service.h"
#include "core/history/history_notifier.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/https_server.h"
#include "core/receive/local_server_service.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/incoming_offer_queue.h"
#include "core/transfer/local_incoming_transfer.h"
#include "core/transfer/local_transfer_history.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <algorithm>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

namespace lumaro::cli {

namespace {

const QString kReceiveUsage =
    QStringLiteral("Usage: lumaro-cli receive --mobile [--save-dir DIR] [--accept-from FINGERPRINT]... "
                   "[--name NAME] [--port N]");
const QString kListUsage = QStringLiteral("Usage: lumaro-cli list --gossip [--wait SECONDS]");

// Fills up with blanks but never shortens, so an overlong text shifts the rest of its row.
QString padded(const QString& text, qsizetype width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

// Fixes the configuration type for both commands below. Callers have to check ok before they use
// the result.
LocalDiscoveryConfig mobileDiscoveryConfig(const QCommandLineParser& parser, int announcedHttpsPort,
                                           bool* ok) {
    return discoveryConfigOf<LocalDiscoveryConfig>(parser, announcedHttpsPort, ok);
}

// Adds what only this flavour needs to the options shared with the other receive command. The
// shared part is filled by one assignment to the base, the two fields here separately.
struct MobileReceiveOptions : ReceiveCommonOptions {
    QString name;
    LocalDiscoveryConfig discoveryConfig;
};

// Announces this device with gossip discovery and serves the mobile-flavour server. The offer
// queue and the transfer session decide; this command asks on the terminal and prints.
class MobileReceiveCommand : public QObject {
public:
    // Wires the whole flow: a request from the server goes into the offer queue, the queue opens
    // it for a question or accepts it by itself, and its accepted or closed signal leads to
    // receive() or unanswered(). The initialisers read m_options, not the parameter, which has
    // been moved from by then. The saver is held by reference and must outlive this object.
    MobileReceiveCommand(MobileReceiveOptions options, FileSaveService& saver, const QString& receiveFolder)
        : m_options(std::move(options)), m_saver(saver),
          m_discovery(discoveryIdentity(m_options.name), m_options.discoveryConfig),
          m_server(
              TlsCertService::instance(),
              LocalServerService::Self{[name = m_options.name] { return name; },
                                       [] { return DeviceNameUtils::getDeviceColorIndex(); },
                                       [] { return TlsCertService::instance().fingerprint(); }},
              [this] { return &m_discovery.table(); }, serverOptions(receiveFolder)),
          m_offers(
              AutoAcceptPolicy::fingerprints(QStringList(m_options.trusted.begin(), m_options.trusted.end())),
              queueOptions(m_options)) {
        connect(&m_server, &LocalServerService::onTransferRequest, this,
                [this](const IncomingTransferRequestPtr& r) { m_offers.offer(this, r); });
        connect(&m_offers, &IncomingOfferQueue::opened, this,
                [this](const IncomingTransferRequestPtr& r) { ask(r); });
        // Lets the open question follow the queue while it waits, for example to show the seconds
        // left.
        connect(&m_offers, &IncomingOfferQueue::changed, &m_question, &OfferQuestion::update);
        connect(&m_offers, &IncomingOfferQueue::accepted, this,
                [this](const IncomingTransferRequestPtr& r, bool automatic) { receive(r, automatic); });
        connect(&m_offers, &IncomingOfferQueue::closed, this,
                [this](const IncomingTransferRequestPtr& r, IncomingOfferQueue::Closed how) {
                    unanswered(r, how);
                });
        connect(&m_watcher, &SignalWatcher::interrupted, this, [this](int count) { onInterrupt(count); });
        // The answer goes to the queue only. Printing, receiving and settling hang on the queue's
        // own signals, so an answer typed here and a decline made elsewhere take the same path.
        connect(&m_question, &OfferQuestion::answered, this, [this](bool yes) {
            if (yes)
                m_offers.accept();
            else
                m_offers.decline();
        });
        // With standard input closed nobody can answer any more, so the offer is declined at once
        // instead of running into its time limit.
        connect(&m_question, &OfferQuestion::inputEnded, this, [this] {
            Console::instance().line(QStringLiteral("No answer possible (standard input closed): declined."));
            m_offers.decline();
        });
    }

    // Returns -1 when the command is running and the event loop should start, otherwise the exit
    // code to end with. The caller tells them apart by the sign, so real exit codes must not be
    // negative.
    int start() {
        Console& out = Console::instance();
        // The server comes first, so the device is not announced while its port cannot be opened.
        if (!m_server.start()) {
            out.error(
                QStringLiteral("cannot listen on port %1: %2").arg(m_options.port).arg(m_server.lastError()));
            return kExitUnavailable;
        }
        if (m_options.discovery) m_discovery.start();
        // Shows the port the server reports, while the error above can only name the requested
        // one.
        out.line(QStringLiteral("Receiving (mobile flavour) as %1 on port %2")
                     .arg(peerText(m_options.name))
                     .arg(m_server.port()));
        out.line(QStringLiteral("Fingerprint: %1").arg(TlsCertService::instance().fingerprint()));
        out.line(
            QStringLiteral("Saving to %1").arg(QDir::toNativeSeparators(m_saver.getDefaultSaveDirectory())));
        out.line(QStringLiteral("Press Ctrl-C to stop."));
        return -1;
    }

    // Read after the event loop has ended, to decide whether the temporary folder may be deleted.
    bool keepReceiveFolder() const { return m_keepReceiveFolder; }

private:
    // Called while the members are still being initialised, so it may use only m_options, which is
    // already complete at that point.
    LocalServerService::Options serverOptions(const QString& receiveFolder) const {
        LocalServerService::Options o;
        o.port = m_options.port;
        o.receiveFolder = receiveFolder;
        return o;
    }
    static IncomingOfferQueue::Options queueOptions(const MobileReceiveOptions& options) {
        IncomingOfferQueue::Options o;
        // The queue counts in milliseconds: an answer time of 60 seconds becomes 60000.
        o.answerMs = options.answerSeconds * 1000;
        // m_transfer has room for a single session, and a second one would replace the first while
        // it runs. ended() reports to the queue when the slot is free again.
        o.oneTransferAtATime = true;
        return o;
    }

    // Printed for every offer that is asked about or accepted automatically. The proven and the
    // claimed fingerprint are both passed on, since only the first is backed by the connection.
    void describe(const IncomingTransferRequestPtr& request) {
        Console& out = Console::instance();
        out.line(QString());
        out.line(
            QStringLiteral("Offer from %1 at %2").arg(peerText(request->senderName), request->senderAddress));
        out.line(offerFingerprintLine(request->provenFingerprint, request->senderFingerprint));
        const auto& files = request->files;
        // The second placeholder is the plural ending: one file gives "1 file", three give "3
        // files".
        out.line(QStringLiteral("  %1 file%2, %3:")
                     .arg(files.size())
                     .arg(files.size() == 1 ? QString() : QStringLiteral("s"),
                          transfer_texts::sizeText(request->totalSize())));
        printOfferFiles(files);
    }

    void ask(const IncomingTransferRequestPtr& request) {
        describe(request);
        // A false result means that the question cannot be put to anyone, and the offer is
        // declined below.
        if (m_question.open()) return;
        Console::instance().line(
            QStringLiteral("Declined: not in --accept-from, and no terminal input to ask."));
        m_offers.decline();
    }

    void unanswered(const IncomingTransferRequestPtr& request, IncomingOfferQueue::Closed how) {
        // An offer can expire or be withdrawn while the question is still on the screen, so the
        // question is taken down before anything is printed.
        m_question.close();
        Console& out = Console::instance();
        if (how == IncomingOfferQueue::Closed::expired)
            out.line(QStringLiteral("No answer within %1 s: declined.").arg(m_options.answerSeconds));
        else if (how == IncomingOfferQueue::Closed::withdrawn)
            out.line(QStringLiteral("The sender withdrew the offer."));
        out.line(transfer_endings::message(IncomingOfferQueue::endingOf(how)));
        // Remembered so that the shutdown can keep serving until the sender has fetched the
        // answer. A sender that withdrew will not come back for one. This has to be set before
        // settled(), which may start the shutdown immediately.
        if (how != IncomingOfferQueue::Closed::withdrawn) m_answered = request->transferId;
        settled(false);
    }

    void receive(const IncomingTransferRequestPtr& request, bool automatic) {
        m_question.close();
        // An automatically accepted offer never went through ask(), so its details are printed
        // here for the first time.
        if (automatic) {
            describe(request);
            Console::instance().line(QStringLiteral(
                "Accepted: the sender's connection presented a certificate given in --accept-from."));
        }
        // The session gets its surroundings as functions: filing goes through the saver of this
        // run, and the history is created only if the session asks for it.
        LocalIncomingTransfer::Deps deps;
        deps.saveFile = [this](const QString& path) { return m_saver.saveFile(path); };
        deps.history = [this] { return history(); };
        deps.savingDelayMs = 0;
        m_transfer = std::make_unique<LocalIncomingTransfer>(*request, &m_server, std::move(deps));
        connect(m_transfer.get(), &LocalIncomingTransfer::changed, this, [this] { showProgress(); });
        // ended() destroys the session that emits this signal. Called directly, it would delete
        // the object while its own code is still running, hence the queued call.
        connect(m_transfer.get(), &LocalIncomingTransfer::ended, this, [this] {
            // Reported once the session's signal has returned.
            QMetaObject::invokeMethod(
                this, [this] { ended(); }, Qt::QueuedConnection);
        });
    }

    // The same records as the app's receive-only screen writes; the command waits for the stored
    // history to load before it ends.
    LocalTransferHistory history() {
        // Created on first use, so a run without a transfer has no history to load and nothing to
        // wait for at the end.
        if (!m_history)
            m_history =
                std::make_unique<HistoryNotifier>(SecureStore::instance(), PreferenceStore::instance(), 0);
        // The pointer stays owned by this command. The hide setting is passed as a function, so it
        // is read when it is needed and not fixed here.
        return {m_history.get(), [] { return prefs::hideHistory.read(PreferenceStore::instance()); }};
    }

    void showProgress() {
        const LocalIncomingTransfer& t = *m_transfer;
        // Late signals, sent after the last byte or in another phase, must not draw a progress
        // line over the final messages.
        if (t.phase() != LocalIncomingTransfer::Phase::receiving || t.completed()) return;
        // A total of zero would divide by zero, so it counts as no progress. Otherwise 5 of 20
        // bytes give 0.25.
        const double progress = t.totalBytes() < 1 ? 0.0 : double(t.bytesReceived()) / double(t.totalBytes());
        QString line =
            QStringLiteral("%1  %2 / %3")
                .arg(transfer_texts::percentText(progress).rightJustified(4),
                     transfer_texts::sizeText(t.bytesReceived()), transfer_texts::sizeText(t.totalBytes()));
        // The speed is converted from bytes to units of 1048576 bytes: 2097152 bytes per second
        // become 2.0. Without a measured speed the part is left out.
        if (t.bytesPerSecond() > 0)
            line += QStringLiteral("  ") + transfer_texts::speedText(t.bytesPerSecond() / 1048576.0);
        // The index counts from zero, so the first of three files is shown as [1/3].
        if (t.totalFiles() > 1)
            line += QStringLiteral("  [%1/%2]").arg(t.fileIndex() + 1).arg(t.totalFiles());
        if (!t.currentFileName().isEmpty()) line += QStringLiteral("  ") + peerText(t.currentFileName());
        Console::instance().progress(line);
    }

    void ended() {
        // Taking the session out of the member leaves m_transfer null, which marks the command as
        // idle for onInterrupt(). The local pointer keeps the session alive until its results are
        // printed, then deletes it.
        const std::unique_ptr<LocalIncomingTransfer> t = std::move(m_transfer);
        Console& out = Console::instance();
        if (t->completed()) {
            out.progress(QStringLiteral("100%  ") + transfer_texts::sizeText(t->totalBytes()), true);
            out.line(QStringLiteral("%1 %2 in %3.")
                         .arg(t->message(), transfer_texts::sizeText(t->totalBytes()),
                              transfer_texts::durationText(t->elapsedMs())));
        } else {
            out.endProgress();
            out.line(t->message());
        }
        // Where each file went; what could not be filed stays in the receive folder.
        for (int i = 0; i < t->filed().size(); ++i) {
            // filed() and filedFrom() run in parallel: the same index gives the received file and,
            // if filing worked, where it was saved.
            const QString from = t->filedFrom()[i];
            if (const auto& saved = t->filed()[i]) {
                out.line(QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(saved->savedPath)));
            } else {
                // One unfiled file is enough to keep the whole receive folder, because its only
                // copy is in there.
                m_keepReceiveFolder = true;
                out.error(QStringLiteral("could not file %1: it stays in %2")
                              .arg(peerText(QFileInfo(from).fileName()),
                                   QDir::toNativeSeparators(QFileInfo(from).absolutePath())));
            }
        }
        // Told only after the results are printed, so an offer that the queue opens next appears
        // below them.
        m_offers.transferEnded();
        settled(t->success());
    }

    // An offer is settled; with --once that ends the run.
    void settled(bool success) {
        // Without --once and without an interrupt nothing happens and the command goes on serving.
        // A pending interrupt outranks the result: a transfer cancelled by Ctrl-C ends with the
        // interrupted code, not with the failed one.
        if (m_options.once || m_stopping)
            quit(m_stopping ? kExitInterrupted : success ? kExitOk : kExitFailed);
    }

    void onInterrupt(int count) {
        // With no offer and no transfer, the first Ctrl-C is a normal stop and exits with success.
        // A second one quits at once without waiting for the offer or transfer to be settled.
        if (count > 1 || (!m_offers.current() && !m_transfer))
            return quit(count > 1 ? kExitInterrupted : kExitOk);
        // Set before the cancel or decline, because either may lead to settled(), which reads this
        // flag to choose the exit code.
        m_stopping = true;
        if (m_transfer) {
            Console::instance().error(QStringLiteral("stopping the transfer…"));
            m_transfer->cancelByUser();
        } else {
            m_offers.decline();
        }
    }

    void quit(int code) {
        if (m_quitting) return;
        // Set before the queue is closed: closing may settle an open offer, which calls quit()
        // again. The guard makes the first exit code the one that counts.
        m_quitting = true;
        m_offers.close();
        m_discovery.stop();
        Console::instance().endProgress();
        // Both time limits in waitThenExit() are measured from here. The server keeps running
        // meanwhile, although the device is no longer announced.
        m_quitClock.start();
        waitThenExit(code);
    }

    // A declined offer is reported to its sender when it next asks: serve until it has asked (for
    // a few seconds at most).
    void waitThenExit(int code) {
        // Two things can hold up the exit: a sender that has not yet fetched its answer, and a
        // history that is still loading. Both share the limit of 5000 ms.
        const bool answerWaiting = (!m_answered.isEmpty() && m_server.pendingOffer(m_answered)) ||
                                   (m_history && !m_history->isLoaded()); // records still to add
        // An interrupted run serves for at least half a second, even if nothing is known to be
        // waiting.
        const qint64 grace = code == kExitInterrupted ? 500 : 0;
        if ((answerWaiting && m_quitClock.elapsed() < kCollectionWaitMs) || m_quitClock.elapsed() < grace) {
            // Polls every 50 ms through the event loop instead of blocking, since the server needs
            // that loop to answer the sender.
            QTimer::singleShot(50, this, [this, code] { waitThenExit(code); });
            return;
        }
        m_server.stop();
        QCoreApplication::exit(code);
    }

    // Has to stay the first member: the discovery, the server and the queue below are built from
    // it, and members are initialised in the order of their declaration.
    MobileReceiveOptions m_options;
    FileSaveService& m_saver;
    // Declared before the server, which looks into this object's table through a pointer; being
    // destroyed later, the table outlives its user.
    LocalDiscoveryService m_discovery;
    LocalServerService m_server;
    IncomingOfferQueue m_offers;
    // Null unless a transfer is running; onInterrupt() relies on that.
    std::unique_ptr<LocalIncomingTransfer> m_transfer;
    std::unique_ptr<HistoryNotifier> m_history; // written out when it goes, at the latest
    SignalWatcher m_watcher;
    // The callback reads the remaining time from m_offers, which is declared above and so already
    // exists.
    OfferQuestion m_question{[this] { return m_offers.secondsLeft(); }};
    bool m_stopping = false;
    bool m_quitting = false;
    bool m_keepReceiveFolder = false;
    QElapsedTimer m_quitClock;
    // Id of the last offer that was declined or expired, empty if there was none.
    QString m_answered;
    static constexpr qint64 kCollectionWaitMs = 5000;
};

} // namespace

// Prepares everything the command borrows, then runs the event loop. The temporary folder and the
// saver are declared before the command, so they are destroyed after it.
int runMobileReceive(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the mobile-flavour stack headless: gossip discovery and the mobile-flavour receive server.\n"
        "Offers are answered here (y/n) one at a time; received files are filed like the app files them\n"
        "(audio into the music folder, the rest into the save folder).\n"
        "--accept-from takes an offer without asking only when the connection that carried it presented\n"
        "that certificate; a fingerprint merely written in an offer is asked about like any other.\n"
        "Exit codes: 0 stopped (or, with --once, received), 1 with --once: not received, 2 bad\n"
        "arguments, 4 port or folder not available, 130 interrupted during a transfer."));
    parser.addOption(
        {QStringLiteral("mobile"), QStringLiteral("Use the mobile-flavour stack (this command).")});
    parser.addOption({QStringLiteral("save-dir"),
                      QStringLiteral("File received files here for this run (the stored setting is kept)."),
                      QStringLiteral("DIR")});
    addReceiveOptions(parser, QStringLiteral("Do not announce or gossip; serve only."));
    addDiscoveryOptions(parser);
    int exit = kExitOk;
    // An empty result means that the run is already over, with its exit code in exit.
    const auto common = startReceiveCommand(parser, args, kReceiveUsage, &exit);
    if (!common) return exit;
    Console& out = Console::instance();

    MobileReceiveOptions options;
    // Copies only the shared base part; the name and the discovery configuration are filled in
    // below.
    static_cast<ReceiveCommonOptions&>(options) = *common;
    bool ok = true;
    options.discoveryConfig = mobileDiscoveryConfig(parser, options.port, &ok);
    if (!ok) return kExitUsage;

    // Uploads land in a folder of this run's own.
    QTemporaryDir runFolder;
    if (!runFolder.isValid()) {
        out.error(QStringLiteral("cannot create a temporary folder: %1").arg(runFolder.errorString()));
        return kExitUnavailable;
    }
    FileSaveService saver(PreferenceStore::instance());
    if (options.saveDir) saver.setSaveDirectory(*options.saveDir); // this run only; the stored choice stays

    // Must precede the construction of the command, which hands the certificate service to the
    // server.
    if (!loadIdentity()) return kExitFailed;
    options.name = runDeviceName(parser.value(QStringLiteral("name")));
    // Only builds the path of a subfolder; nothing is created on disk here.
    const QString receiveFolder = runFolder.filePath(QStringLiteral("Lumaro_recv"));
    MobileReceiveCommand command(std::move(options), saver, receiveFolder);
    if (const int exit = command.start(); exit >= 0) return exit;
    const int code = QCoreApplication::exec();
    // QTemporaryDir deletes its content when it goes out of scope, which would take the unfiled
    // files with it. Automatic removal is switched off only in that case.
    if (command.keepReceiveFolder()) {
        runFolder.setAutoRemove(false);
        out.error(QStringLiteral("files that could not be filed are kept in %1")
                      .arg(QDir::toNativeSeparators(receiveFolder)));
    }
    return code;
}

// Runs gossip discovery for a limited time, then prints each device with the way it became known.
// The sources live in the discovery's table, so they are collected before the service stops.
int runGossipList(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the devices the mobile-flavour discovery knows: those it hears, and those that\n"
        "known devices report (gossip, every 4 s). This device announces itself meanwhile."));
    parser.addOption({QStringLiteral("gossip"), QStringLiteral("Use gossip discovery (this command).")});
    parser.addOption({QStringLiteral("wait"),
                      QStringLiteral("Seconds to listen (default 9: two gossip rounds)."),
                      QStringLiteral("SECONDS")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("HTTPS port to announce (default 53318)."),
                      QStringLiteral("N")});
    addDiscoveryOptions(parser);
    if (auto exit = parseCommand(parser, args, kListUsage)) return *exit;
    bool ok = true;
    // Two rounds of 4 seconds take 8 seconds, which leaves one second for the last answers.
    double seconds = 9;
    if (parser.isSet(QStringLiteral("wait"))) {
        seconds = parser.value(QStringLiteral("wait")).toDouble(&ok);
        // The upper limit is one day, 86400 seconds, so the timer below gets at most 86400000 ms.
        if (!ok || seconds < 0 || seconds > 86400) {
            Console::instance().error(QStringLiteral("--wait must be a number of seconds"));
            return kExitUsage;
        }
    }
    quint16 httpsPort = protocol::kHttpsPort;
    if (const auto port = portOption(parser, QStringLiteral("port"), &ok)) httpsPort = *port;
    if (!ok) return kExitUsage;
    const LocalDiscoveryConfig config = mobileDiscoveryConfig(parser, httpsPort, &ok);
    if (!ok) return kExitUsage;
    if (!loadIdentity()) return kExitFailed;

    LocalDiscoveryService discovery(discoveryIdentity(runDeviceName(parser.value(QStringLiteral("name")))),
                                    config);
    // Peers share their lists only with a device they have reached over TLS under its announced
    // fingerprint, so the port this device announces answers handshakes (and nothing else: every
    // path is "Route not found"). Taken by another program, gossip answers stay 403.
    HttpsServer handshakes;
    // A failure is reported but does not end the run: devices that announce themselves can still
    // be listed.
    if (!handshakes.listen(TlsCertService::instance().getServerContext(), QHostAddress::AnyIPv4, httpsPort))
        Console::instance().error(
            QStringLiteral("cannot serve port %1 (%2): peers will not share their lists")
                .arg(httpsPort)
                .arg(handshakes.errorString()));
    SignalWatcher watcher;
    QObject::connect(&watcher, &SignalWatcher::interrupted, qApp,
                     [] { QCoreApplication::exit(kExitInterrupted); });
    // Tells a failed start from a finished wait. The callback writes to it by reference, and it
    // stays valid because the event loop ends before this function returns.
    bool bound = true;
    discovery.start([&bound, seconds](bool started) {
        bound = started;
        if (!started) return QCoreApplication::exit(kExitUnavailable);
        // Started only after a successful start, so the waiting time does not include the setup.
        QTimer::singleShot(qint64(seconds * 1000), qApp, [] { QCoreApplication::exit(kExitOk); });
    });
    const int code = QCoreApplication::exec();
    QList<std::pair<LocalDevice, PeerTable::Source>> devices;
    for (const LocalDevice& d : discovery.devices())
        devices.append({d, discovery.table().sourceOf(d).value_or(PeerTable::Source::heard)});
    discovery.stop();
    // Tested before the general exit code, so that a failed start gets its own message.
    if (!bound) {
        Console::instance().error(QStringLiteral("cannot listen for announcements"));
        return kExitUnavailable;
    }
    if (code != kExitOk) return code;

    Console& out = Console::instance();
    if (devices.isEmpty()) {
        out.line(QStringLiteral("No devices found."));
        return kExitOk;
    }
    qsizetype nameWidth = 4;
    for (const auto& [d, source] : devices)
        nameWidth = qMax(nameWidth, peerText(d.name).size());
    // Only the name column adapts to its content. The platform and source columns are fixed at 10
    // and 8, the lengths of "PLATFORM" and "gossip" plus two blanks.
    out.line(padded(QStringLiteral("NAME"), nameWidth + 2) + padded(QStringLiteral("ADDRESS"), 22) +
             padded(QStringLiteral("PLATFORM"), 10) + padded(QStringLiteral("VIA"), 8) +
             QStringLiteral("FINGERPRINT"));
    for (const auto& [d, source] : devices) {
        const QString address =
            d.port == protocol::kHttpsPort ? d.address : QStringLiteral("%1:%2").arg(d.address).arg(d.port);
        // A dash keeps the last column filled for devices without a fingerprint.
        const QString fingerprint =
            d.fingerprintText().isEmpty() ? QStringLiteral("-") : peerText(d.fingerprintText());
        out.line(
            padded(peerText(d.name), nameWidth + 2) + padded(address, 22) + padded(peerText(d.platform), 10) +
            padded(source == PeerTable::Source::gossip ? QStringLiteral("gossip") : QStringLiteral("heard"),
                   8) +
            fingerprint);
    }
    return kExitOk;
}

} // namespace lumaro::cli
