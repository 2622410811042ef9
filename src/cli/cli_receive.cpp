/*
 * Runs the receive command: it serves offers, has them accepted or declined, shows the transfer
 * and leaves with an exit code. runReceive() parses the options and starts a ReceiveCommand; from
 * then on the receiver's stateChanged signal drives it through onState(), from showOffer() over
 * showProgress() to ended() and finishTransfer(). m_current holds the offer being handled and is
 * cleared before the next one. Answers come from --accept-from or from the OfferQuestion, and both
 * lead to the receiver's accept() or decline(). Leaving goes through quit(), which may keep
 * serving briefly so that the sender learns the outcome.
 */
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "cli/cli_offer_question.h"
#include "core/history/win_history_notifier.h"
#include "core/identity/known_devices.h"
#include "core/identity/tls_cert_service.h"
#include "core/storage/preference_store.h"
#include "core/transfer/win_receive_notifier.h"
#include "core/util/transfer_texts.h"

#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTimer>

namespace lumaro::cli {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: lumaro-cli receive [--save-dir DIR] [--accept-from FINGERPRINT]... [--name NAME] [--port N]");

struct ReceiveOptions : ReceiveCommonOptions {
    QString name;
    WinDiscoveryConfig discoveryConfig;
};

// Serves like the desktop application: announces itself, holds offers, asks on the terminal (or
// accepts trusted senders), receives into the save folder and records the history.
class ReceiveCommand : public QObject {
public:
    // serverOptions() reads m_options, so m_options has to stay declared before m_server; likewise
    // m_receiver needs m_server to exist.
    explicit ReceiveCommand(ReceiveOptions options)
        : m_options(std::move(options)),
          m_server(TlsCertService::instance(), PreferenceStore::instance(), serverOptions()),
          m_receiver(m_server) {
        // The transfer session owns the answer deadline and the history record.
        m_receiver.setRecorder({&m_history, &m_hide, &m_known});
        IncomingTransfer::Options session;
        session.answerSeconds = m_options.answerSeconds;
        m_receiver.setSessionOptions(session);
        connect(&m_receiver, &WinReceiveNotifier::stateChanged, this, [this] { onState(); });
        connect(&m_watcher, &SignalWatcher::interrupted, this, [this](int count) { onInterrupt(count); });
        connect(&m_question, &OfferQuestion::answered, this, [this](bool yes) {
            // The user gave this answer and needs no explanation, hence the empty reason. The case
            // of closed input below passes one to be printed.
            if (!yes) return decline(QString());
            Console::instance().event(
                QStringLiteral("accepted"),
                {{QStringLiteral("transferId"), m_current ? m_current->transferId : QString()},
                 {QStringLiteral("by"), QStringLiteral("answer")}});
            m_receiver.accept();
        });
        connect(&m_question, &OfferQuestion::inputEnded, this,
                [this] { decline(QStringLiteral("No answer possible (standard input closed): declined.")); });
    }

    // Returns an exit code if serving is impossible and -1 if it is running; the caller enters the
    // event loop only for the latter.
    int start() {
        Console& out = Console::instance();
        if (!m_server.start()) {
            out.error(QStringLiteral("cannot listen on port %1: it is in use or not available")
                          .arg(m_options.port));
            return kExitUnavailable;
        }
        const QString folder = m_server.saveFolder();
        if (folder.isEmpty()) {
            out.error(QStringLiteral("no save folder: pass --save-dir"));
            return kExitUnavailable;
        }
        if (m_options.discovery) {
            // Announces the port the server reports once it listens, not the one in the options,
            // which is why discovery starts after the server.
            m_options.discoveryConfig.announcedHttpsPort = m_server.port();
            m_discovery = std::make_unique<WinDiscoveryService>(discoveryIdentity(m_options.name),
                                                                m_options.discoveryConfig);
            m_discovery->start();
        }
        out.line(
            QStringLiteral("Receiving as %1 on port %2").arg(peerText(m_options.name)).arg(m_server.port()));
        out.line(QStringLiteral("Fingerprint: %1").arg(TlsCertService::instance().fingerprint()));
        out.line(QStringLiteral("Saving to %1").arg(peerText(QDir::toNativeSeparators(folder))));
        out.line(QStringLiteral("Press Ctrl-C to stop."));
        return -1;
    }

private:
    WinLocalServerService::Options serverOptions() const {
        WinLocalServerService::Options o;
        o.port = m_options.port;
        o.saveFolder = m_options.saveDir.value_or(QString()); // this run only; the stored choice stays
        return o;
    }

    // Called for each change, including the ticks of the countdown, so it must tell a new offer
    // from one already shown.
    void onState() {
        const WinReceiveState& s = m_receiver.state();
        switch (s.phase) {
        case WinReceivePhase::idle:
            return;
        case WinReceivePhase::pendingRequest:
            // A request differing from m_current is a new offer. The same request again means that
            // only the seconds have moved on.
            if (s.request != m_current) return showOffer(s.request);
            if (!m_question.isOpen()) return;
            // The deadline itself belongs to the session. Here it is only noted, so that ended()
            // can tell a time-out from an offer that ended otherwise while the question was open.
            // The prompt is not redrawn with 0 seconds.
            if (s.secondsLeft < 1)
                m_timedOut = true;
            else
                m_question.update();
            return;
        case WinReceivePhase::receiving:
            showProgress(s);
            return;
        case WinReceivePhase::done:
            return ended(s);
        }
    }

    void showOffer(const WinIncomingTransferRequestPtr& request) {
        // Set before anything that can accept or decline: those calls can report a new state from
        // inside, and onState() would otherwise take this offer for a new one.
        m_current = request;
        m_timedOut = false;
        Console& out = Console::instance();
        // The fingerprint proven by the connection, as opposed to senderFingerprint, which the
        // offer merely states. The identity warning and the decision on trust rest on this one.
        const QString fingerprint = request->provenFingerprint;
        out.line(QString());
        out.line(QStringLiteral("Offer from %1%2")
                     .arg(peerText(request->senderName),
                          request->senderAddress.isEmpty()
                              ? QString()
                              : QStringLiteral(" at ") + peerText(request->senderAddress)));
        out.line(offerFingerprintLine(fingerprint, request->senderFingerprint));
        // The warning alone does not decline the offer; the answer still comes from --accept-from
        // or from the user.
        if (const auto before = m_known.knownButNotProven(request->senderName, fingerprint))
            out.line(QStringLiteral("  WARNING: this device's identity changed since your last transfer "
                                    "(fingerprint before: %1)")
                         .arg(peerText(*before)));
        const auto& files = request->files;
        const QString total = WinReceiveNotifier::sizeText(request->totalSize());
        // The event carries names as sent, since JSON does its own escaping; the text lines put
        // them through peerText() first.
        if (out.jsonEvents()) {
            QJsonArray list;
            for (const TransferFileInfo& f : files)
                list.append(QJsonObject{{QStringLiteral("name"), f.name},
                                        {QStringLiteral("size"), f.size},
                                        {QStringLiteral("type"), f.type}});
            out.event(
                QStringLiteral("offer"),
                {{QStringLiteral("transferId"), request->transferId},
                 {QStringLiteral("from"), request->senderName},
                 {QStringLiteral("address"), request->senderAddress},
                 {QStringLiteral("fingerprint"), fingerprint},
                 {QStringLiteral("declaredFingerprint"), request->senderFingerprint.value_or(QString())},
                 {QStringLiteral("identityChanged"),
                  m_known.knownButNotProven(request->senderName, fingerprint).has_value()},
                 {QStringLiteral("folder"), request->folderName.value_or(QString())},
                 {QStringLiteral("files"), list},
                 {QStringLiteral("bytes"), request->totalSize()}});
        }
        // A single text/plain entry is presented as a message, with its name and size and without
        // a file list. Two such entries are listed as files.
        if (files.size() == 1 && files.first().type == QLatin1String("text/plain")) {
            out.line(QStringLiteral("  Text message \"%1\", %2").arg(peerText(files.first().name), total));
        } else {
            const QString what =
                request->transferKind == std::optional<QString>(QStringLiteral("folder"))
                    ? QStringLiteral("folder \"%1\", ").arg(peerText(request->folderName.value_or(QString())))
                    : QString();
            out.line(QStringLiteral("  %1%2 file%3, %4:")
                         .arg(what)
                         .arg(files.size())
                         .arg(files.size() == 1 ? QString() : QStringLiteral("s"), total));
            printOfferFiles(files);
        }
        // The question is never opened on this path, so ended() cannot report a time-out for it.
        if (m_options.trusts(fingerprint)) {
            out.line(QStringLiteral(
                "Accepted: the sender's connection presented a certificate given in --accept-from."));
            // Told before accept(): the first progress report follows from inside it.
            out.event(QStringLiteral("accepted"), {{QStringLiteral("transferId"), request->transferId},
                                                   {QStringLiteral("by"), QStringLiteral("accept-from")}});
            m_receiver.accept();
            return;
        }
        // With no input left nobody could answer, so the offer is declined at once and the sender
        // does not have to wait for the deadline.
        if (m_question.inputClosed())
            return decline(QStringLiteral("Declined: not in --accept-from, and no terminal input to ask."));
        out.event(QStringLiteral("question"),
                  {{QStringLiteral("transferId"), request->transferId},
                   {QStringLiteral("secondsLeft"), m_receiver.state().secondsLeft}});
        m_question.open();
    }

    void decline(const QString& why) {
        // The question is closed first: if declining brings the done state at once, ended() then
        // finds no open question and prints no time-out message. Closing one that is not open does
        // nothing.
        m_question.close();
        if (!why.isEmpty()) Console::instance().line(why);
        m_receiver.decline();
    }

    void showProgress(const WinReceiveState& s) {
        QString line = QStringLiteral("%1  %2 / %3")
                           .arg(WinReceiveNotifier::percentText(s.progress).rightJustified(4),
                                WinReceiveNotifier::sizeText(s.bytesReceived),
                                WinReceiveNotifier::sizeText(s.totalBytes));
        if (s.speed > 0) line += QStringLiteral("  ") + WinReceiveNotifier::speedText(s.speed);
        const QString left = WinReceiveNotifier::timeLeftText(s.totalBytes, s.bytesReceived, s.speed);
        // The dash is what timeLeftText() gives when it has no estimate; without this test the
        // line would read "— left".
        if (left != QStringLiteral("—")) line += QStringLiteral("  ") + left + QStringLiteral(" left");
        // fileIndex counts from 0, so the second of three files shows as [2/3]. A single file gets
        // no counter.
        if (s.totalFiles > 1) line += QStringLiteral("  [%1/%2]").arg(s.fileIndex + 1).arg(s.totalFiles);
        if (!s.fileName.isEmpty()) line += QStringLiteral("  ") + peerText(s.fileName);
        Console::instance().progress(line);
        // The event carries the plain numbers behind the line above, so a program reading it need
        // not parse the formatted sizes.
        Console::instance().progressEvent({{QStringLiteral("bytes"), s.bytesReceived},
                                           {QStringLiteral("total"), s.totalBytes},
                                           {QStringLiteral("speedMBps"), s.speed},
                                           {QStringLiteral("fileIndex"), s.fileIndex},
                                           {QStringLiteral("fileCount"), s.totalFiles},
                                           {QStringLiteral("file"), s.fileName}});
    }

    void ended(const WinReceiveState& s) {
        // Must be worked out before close(), which clears the open state. An open question alone
        // is not enough: an offer can also end early, and then m_timedOut is still false.
        const bool timedOut = m_question.isOpen() && m_timedOut;
        m_question.close();
        if (timedOut)
            Console::instance().line(
                QStringLiteral("No answer within %1 s: declined.").arg(m_options.answerSeconds));
        // A copy, because s refers to the receiver's own state and finishTransfer() runs later,
        // from the event loop.
        const WinReceiveState result = s;
        // Reset only after the session's signal has returned.
        QMetaObject::invokeMethod(
            this, [this, result] { finishTransfer(result); }, Qt::QueuedConnection);
    }

    void finishTransfer(const WinReceiveState& result) {
        Console& out = Console::instance();
        if (result.success) {
            out.progress(QStringLiteral("100%  ") + WinReceiveNotifier::sizeText(result.totalBytes), true);
            out.line(QStringLiteral("%1 %2 in %3.")
                         .arg(result.messageText(), WinReceiveNotifier::sizeText(result.totalBytes),
                              WinReceiveNotifier::durationText(result.elapsedMs)));
            for (const QString& path : std::as_const(result.savedPaths)) {
                out.line(QStringLiteral("Saved %1").arg(peerText(QDir::toNativeSeparators(path))));
                out.event(QStringLiteral("saved"), {{QStringLiteral("path"), path}});
            }
            // The transfer itself succeeded; say so, but do not hide that the record is missing.
            const IncomingTransfer* session = m_receiver.session();
            // Only a transfer that the session meant to record can lack its record. The message
            // leaves result.success alone, so the exit code with --once stays that of a success.
            if (session && session->recorded() && !PreferenceStore::instance().lastError().isEmpty())
                out.error(QStringLiteral("could not record the transfer in the history: %1")
                              .arg(PreferenceStore::instance().lastError()));
        } else {
            out.line(result.messageText());
        }
        // A failed transfer reports 0 bytes, even if part of the data had arrived.
        out.event(QStringLiteral("done"),
                  {{QStringLiteral("transferId"), m_current ? m_current->transferId : QString()},
                   {QStringLiteral("ok"), result.success},
                   {QStringLiteral("message"), result.messageText()},
                   {QStringLiteral("bytes"), result.success ? result.totalBytes : 0},
                   {QStringLiteral("ms"), result.elapsedMs}});
        // Taken before the reset below, which drops the request that holds the id.
        const QString answeredId = m_current ? m_current->transferId : QString();
        m_current.reset();
        m_receiver.reset();
        // The id matters only when the command is about to leave. Otherwise the server simply
        // keeps running and the sender can ask at leisure.
        if (m_options.once || m_stopping) m_awaitCollection = answeredId;
        if (m_options.once)
            quit(result.success ? kExitOk : kExitFailed);
        else if (m_stopping)
            quit(kExitInterrupted);
    }

    void onInterrupt(int count) {
        const WinReceivePhase phase = m_receiver.state().phase;
        // With no offer or transfer under way the first Ctrl-C is the normal way to stop and exits
        // with success. A second one leaves without waiting for the transfer to wind up.
        if (count > 1 || phase == WinReceivePhase::idle) return quit(count > 1 ? kExitInterrupted : kExitOk);
        // When the phase is already done, this flag is all that is needed: the queued
        // finishTransfer() sees it and quits.
        m_stopping = true;
        if (phase == WinReceivePhase::receiving) {
            Console::instance().error(QStringLiteral("stopping the transfer…"));
            m_receiver.stopTransfer();
        } else if (phase == WinReceivePhase::pendingRequest) {
            // Declining ends the offer through the usual path, so the command still leaves by way
            // of finishTransfer() rather than from here.
            decline(QString());
        }
    }

    void quit(int code) {
        // The first call fixes the exit code and starts the clock; a second one must not restart
        // the wait.
        if (m_quitting) return;
        m_quitting = true;
        if (m_discovery) m_discovery->stop();
        Console::instance().endProgress();
        m_quitClock.start();
        waitThenExit(code);
    }

    // A declined offer is reported to its sender when it next asks: serve until it has asked
    // (for a few seconds at most). A remote cancel may also still be on its way.
    void waitThenExit(int code) {
        // An empty id means there is no answer to deliver. Otherwise the check repeats every 50 ms
        // until the server no longer holds the offer, or 5 s have passed. An interrupted run stays
        // at least 500 ms in any case; other runs with nothing to deliver exit at the first check.
        const bool answerWaiting = !m_awaitCollection.isEmpty() && m_server.pendingOffer(m_awaitCollection);
        const qint64 grace = code == kExitInterrupted ? 500 : 0;
        if ((answerWaiting && m_quitClock.elapsed() < kCollectionWaitMs) || m_quitClock.elapsed() < grace) {
            QTimer::singleShot(50, this, [this, code] { waitThenExit(code); });
            return;
        }
        QCoreApplication::exit(code);
    }

    ReceiveOptions m_options;
    // The session is given pointers to this and the next two members, so they stay declared before
    // m_receiver and are destroyed after it.
    WinHistoryNotifier m_history{PreferenceStore::instance()};
    WinHideHistoryNotifier m_hide{PreferenceStore::instance()};
    KnownDevices m_known{PreferenceStore::instance()};
    WinLocalServerService m_server;
    WinReceiveNotifier m_receiver;
    std::unique_ptr<WinDiscoveryService> m_discovery;
    SignalWatcher m_watcher;
    // Its callback reads m_receiver, so the question must be declared after it and go first.
    // Asking the receiver each time keeps the figure in the prompt equal to the session's own
    // countdown.
    OfferQuestion m_question{[this] { return m_receiver.state().secondsLeft; }};
    bool m_timedOut = false; // the deadline ran out while asking
    bool m_stopping = false;
    bool m_quitting = false;
    QElapsedTimer m_quitClock;
    QString m_awaitCollection;
    static constexpr qint64 kCollectionWaitMs = 5000;
    WinIncomingTransferRequestPtr m_current;
};

} // namespace

int runReceive(const QStringList& args) {
    // Decided on the raw arguments, before this parser exists, so the mobile command does all of
    // its own parsing.
    if (args.contains(QStringLiteral("--mobile"))) return runMobileReceive(args);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Announces this device and receives transfers like the desktop application. Each offer is shown\n"
            "with its sender, files and sizes and answered here (y/n) within %1 s.\n"
            "--accept-from takes an offer without asking only when the connection that carried it presented\n"
            "that certificate; a fingerprint merely written in an offer is asked about like any other.\n"
            "Exit codes: 0 stopped (or, with --once, received), 1 with --once: not received, 2 bad\n"
            "arguments, 4 port or save folder not available, 130 interrupted during a transfer.")
            .arg(protocol::kAnswerWindowSeconds));
    parser.addOption({QStringLiteral("save-dir"),
                      QStringLiteral("Save received files here for this run (the stored setting is kept)."),
                      QStringLiteral("DIR")});
    addReceiveOptions(parser, QStringLiteral("Do not announce this device; serve only."));
    parser.addOption(
        {QStringLiteral("json"),
         QStringLiteral("Print one JSON object per line for each event (offer, accepted, progress, "
                        "saved, done) instead of text; answers are then given by --accept-from only.")});
    addDiscoveryOptions(parser);
    int exit = kExitOk;
    const auto common = startReceiveCommand(parser, args, kUsage, &exit);
    // No options means that the run is already over, and startReceiveCommand() has put the code to
    // leave with into exit.
    if (!common) return exit;
    // Set before the command is built, so that the lines printed by start() already follow the
    // chosen mode.
    Console::instance().setJsonEvents(parser.isSet(QStringLiteral("json")));

    ReceiveOptions options;
    // Fills only the shared base part of the options; name and discoveryConfig are set separately.
    static_cast<ReceiveCommonOptions&>(options) = *common;
    bool ok = true;
    options.discoveryConfig = discoveryConfig(parser, options.port, &ok);
    if (!ok) return kExitUsage;

    // Comes before the command is built, because its constructor hands the certificate service to
    // the server and start() prints the fingerprint.
    if (!loadIdentity()) return kExitFailed;
    options.name = runDeviceName(parser.value(QStringLiteral("name")));
    ReceiveCommand command(std::move(options));
    if (const int exit = command.start(); exit >= 0) return exit;
    return QCoreApplication::exec();
}

} // namespace lumaro::cli
