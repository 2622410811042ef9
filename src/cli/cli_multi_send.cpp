/*
 * Sends one set of files to several devices from the command line. runMultiSend() builds a
 * MultiSendCommand and runs the event loop; the command waits until discovery has matched each
 * typed target to a peer, then hands the peers to a MultiSendSession and turns its signals into
 * the lines of a LineBlock. m_stage guards the order: nothing is offered until all the targets are
 * found, are distinct and, unless the request waives it, have an unchanged identity. Once the loop
 * runs, the command ends through finish(), which settles the exit code and gives the history time
 * to load.
 */
#include "cli/cli_multi_send.h"

#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "core/discovery/manual_devices.h"
#include "core/discovery/trusted_names.h"
#include "core/history/history_notifier.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/known_devices.h"
#include "core/identity/tls_cert_service.h"
#include "core/send/local_transfer_client.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/transfer/multi_send_session.h"
#include "core/util/transfer_texts.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QTimer>
#include <unistd.h>

namespace lumaro::cli {

namespace {

// A peer's name as it may be printed: control and direction characters become visible escapes,
// so that a name cannot move the cursor or reorder the lines around it.
QString visible(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // 0x7F to 0x9F covers DEL and the C1 controls; some terminals act on those like an escape
        // sequence, 0x9B for example.
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        const bool direction = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
                               u == 0x200F || u == 0x061C;
        if (control)
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (direction)
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// One line per device: redrawn in place on a terminal; elsewhere a device's line is written when
// its state changes and at most once a second while it only progresses.
class LineBlock {
public:
    // -1 equals no Kind, so the first set() of a line counts as a state change and is written at
    // once. The three lists share one length, and an index passed to set() must lie below it.
    explicit LineBlock(int lines) : m_tty(::isatty(STDOUT_FILENO) == 1), m_shown(lines), m_kinds(lines, -1) {
        m_printed.resize(lines);
    }

    // `kind` tells a state change (always written) from mere progress.
    void set(int index, const QString& text, int kind) {
        if (m_tty) {
            m_shown[index] = text;
            // The old kind must still be in m_kinds here. A change of kind draws at once; progress
            // falls under the limit in redraw(), but its text is already stored and appears with
            // the next draw.
            redraw(m_kinds[index] != kind);
            m_kinds[index] = kind;
            return;
        }
        QElapsedTimer& last = m_printed[index];
        // Progress arriving 400 ms after the device's last line is dropped, not queued; a change
        // from sending to done after the same 400 ms is written.
        if (m_kinds[index] == kind && last.isValid() && last.elapsed() < 1000) return;
        m_kinds[index] = kind;
        last.start();
        write(text + QLatin1Char('\n'));
    }

    void redraw(bool force) {
        if (!m_tty) return;
        // The limit covers the whole block, not one line: progress of one device within 100 ms of
        // another's draw stays unseen until the next draw. Whoever needs the latest text on screen
        // has to force it.
        if (!force && m_lastDraw.isValid() && m_lastDraw.elapsed() < 100) return;
        m_lastDraw.start();
        QString out;
        // A draw leaves the cursor on the line below the block. With three devices it goes up
        // three lines, then each line is cleared and written anew. On the first draw m_drawn is 0
        // and there is nothing to go back over.
        if (m_drawn > 0) out += QStringLiteral("\033[%1A").arg(m_drawn);
        for (const QString& line : std::as_const(m_shown))
            out += QStringLiteral("\r\033[K") + line + QLatin1Char('\n');
        m_drawn = int(m_shown.size());
        write(out);
    }

private:
    static void write(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        // When standard output is a pipe or a file, C buffers it in blocks; without the flush a
        // reader would see the progress late and in bursts.
        std::fflush(stdout);
    }

    bool m_tty;
    QStringList m_shown;
    QList<int> m_kinds;
    QList<QElapsedTimer> m_printed;
    QElapsedTimer m_lastDraw;
    int m_drawn = 0;
};

class MultiSendCommand : public QObject {
public:
    // The second callback reads m_targets, which is declared after m_client and so does not exist
    // yet while the client is constructed: it may be stored then, but not called. Later calls see
    // the peers found up to that moment, and an address belonging to none of them gives nullopt.
    explicit MultiSendCommand(MultiSendRequest request)
        : m_request(std::move(request)),
          m_client([] { return TlsCertService::instance().fingerprint(); },
                   [this](const QString& address) -> std::optional<LocalDevice> {
                       for (const Target& t : std::as_const(m_targets))
                           if (t.peer && t.peer->address == address) return t.peer;
                       return std::nullopt;
                   }) {
        for (const QString& typed : std::as_const(m_request.targets)) {
            Target t;
            t.typed = typed;
            m_targets.append(t);
        }
        // This is the amount one device receives. It is not multiplied by the number of targets,
        // and progress and totals are worked out per device from it.
        for (const QString& path : std::as_const(m_request.filePaths))
            m_totalBytes += QFileInfo(path).size();
        connect(&m_watcher, &SignalWatcher::interrupted, this, [this](int count) { onInterrupt(count); });
    }

    void start() {
        Console::instance().line(QStringLiteral("Looking for %1…").arg(typedList()));
        m_discovery =
            std::make_unique<WinDiscoveryService>(discoveryIdentity(m_request.ownName), m_request.discovery);
        // Connected before the service starts, so that its first report of devices cannot be
        // missed.
        connect(m_discovery.get(), &WinDiscoveryService::devicesChanged, this,
                [this](const QList<LocalDevice>& devices) { onDevices(devices); });
        m_discovery->start();
        // A fraction of a second counts: 2.5 becomes 2500 ms. The timer is not cancelled when the
        // search succeeds; the stage check turns it into a no-op.
        QTimer::singleShot(qint64(m_request.waitSeconds * 1000), this, [this] {
            if (m_stage != Stage::finding) return;
            QStringList missing;
            for (const Target& t : std::as_const(m_targets))
                if (!t.peer) missing << QLatin1Char('"') + visible(t.typed) + QLatin1Char('"');
            Console::instance().error(
                QStringLiteral("no device %1 answered within %2 s; nothing was sent. Is "
                               "Lumaro open there? 'lumaro-cli list' shows the devices "
                               "nearby.")
                    .arg(missing.join(QStringLiteral(", ")))
                    .arg(m_request.waitSeconds));
            finish(kExitNoPeer);
        });
    }

private:
    enum class Stage { finding, sending, finished };
    enum Kind { offering, waiting, sending, done, failed };

    struct Target {
        QString typed;
        std::optional<LocalDevice> peer;
    };

    // The order of the tests matters. A peer that is done must be caught before finished() is read
    // as failure, and an upload that has begun outranks the waiting flag. A peer with none of
    // these set is still being offered the files.
    static Kind kindOf(const MultiSendPeer& p) {
        if (p.done) return done;
        if (p.finished()) return failed;
        if (p.upload.isValid()) return sending;
        return p.waiting ? waiting : offering;
    }

    QString typedList() const {
        QStringList out;
        for (const Target& t : m_targets)
            out << visible(t.typed);
        return out.join(QStringLiteral(", "));
    }

    // Each target must name exactly one device: an address, else a name (exactly, then ignoring
    // case).
    void onDevices(const QList<LocalDevice>& devices) {
        if (m_stage != Stage::finding) return;
        for (Target& t : m_targets) {
            // Typed text that does not parse as IPv4 is compared with device names. toString()
            // gives the usual dotted form, so the comparison does not hang on how the address was
            // typed.
            const QHostAddress address(t.typed);
            QList<LocalDevice> exact, loose;
            for (const LocalDevice& d : devices) {
                if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                    if (d.address == address.toString()) exact << d;
                } else if (d.name == t.typed) {
                    exact << d;
                } else if (d.name.compare(t.typed, Qt::CaseInsensitive) == 0) {
                    loose << d;
                }
            }
            // An exact name wins over names differing in case. With devices Desk and desk, typing
            // desk selects the second alone, while DESK fits both only loosely and is refused as
            // ambiguous.
            const QList<LocalDevice>& matches = exact.isEmpty() ? loose : exact;
            if (matches.size() > 1) {
                QStringList where;
                for (const LocalDevice& d : matches)
                    where << d.address;
                Console::instance().error(
                    QStringLiteral("several devices are named \"%1\" (%2); use --to ADDRESS")
                        .arg(visible(t.typed), where.join(QStringLiteral(", "))));
                return finish(kExitNoPeer);
            }
            // A match is kept when a later report lacks the device, so the targets need not all
            // appear in the same report.
            if (!matches.isEmpty()) t.peer = matches.first();
        }
        QSet<QString> addresses;
        for (const Target& t : std::as_const(m_targets)) {
            // Not all found yet: the next report tries again, until the deadline set in start().
            if (!t.peer) return;
            // A device typed once by name and once by address can be recognised as the same only
            // now that both have resolved to an address.
            if (addresses.contains(t.peer->address)) {
                Console::instance().error(QStringLiteral("\"%1\" names a device given twice (%2)")
                                              .arg(visible(t.typed), t.peer->address));
                return finish(kExitUsage);
            }
            addresses.insert(t.peer->address);
        }
        m_discovery->stop();
        // Each target is checked before giving up, so the user sees all the changed identities in
        // one run. One change stops the send for the other devices too.
        if (!m_request.acceptChangedIdentity) {
            bool changed = false;
            for (const Target& t : std::as_const(m_targets)) {
                if (const auto change = m_trusted.changeFor(*t.peer)) {
                    Console::instance().error(identityChangeText(*change));
                    changed = true;
                }
            }
            if (changed) {
                Console::instance().error(QStringLiteral("nothing was sent."));
                return finish(kExitFailed);
            }
        }
        send();
    }

    void send() {
        m_stage = Stage::sending;
        const int count = int(m_request.filePaths.size());
        Console::instance().line(
            QStringLiteral("Offering %1 file%2 (%3) to %4 devices; accept on each of them.")
                .arg(count)
                .arg(count == 1 ? QString() : QStringLiteral("s"), transfer_texts::sizeText(m_totalBytes))
                .arg(m_targets.size()));
        MultiSendSession::Request request;
        for (const Target& t : std::as_const(m_targets)) {
            // Width of the name column: the longest escaped name, capped at 24. Names of 5 and 30
            // characters give 24, and show() cuts the longer one to match.
            m_nameWidth = qMax(m_nameWidth, int(qMin<qsizetype>(24, visible(t.peer->name).size())));
            request.devices << *t.peer;
        }
        request.filePaths = m_request.filePaths;
        request.myName = m_request.ownName;
        request.myColor = DeviceNameUtils::getDeviceColorIndex();
        request.folderName = m_request.folderName;
        // The same record as the app's multi-peer screen, in the same history.
        m_history =
            std::make_unique<HistoryNotifier>(SecureStore::instance(), PreferenceStore::instance(), 0);
        // The session gets a bare pointer to the notifier, which therefore has to outlive it. The
        // hide setting is read whenever the callback is called, not once here.
        const LocalTransferHistory history{
            m_history.get(), [] { return prefs::hideHistory.read(PreferenceStore::instance()); }};
        m_send = std::make_unique<MultiSendSession>(m_client, history, request);
        connect(m_send.get(), &MultiSendSession::peerChanged, this, [this](int i) { show(i); });
        connect(m_send.get(), &MultiSendSession::finished, this, [this] {
            // The last progress may have been held back by the 100 ms limit; the forced draw
            // brings the block up to date before the summary is printed below it.
            m_lines->redraw(true);
            summarize();
        });
        // show() writes into m_lines and reads m_send, so both must exist before start() can bring
        // the first peerChanged.
        m_lines = std::make_unique<LineBlock>(int(m_targets.size()));
        for (int i = 0; i < m_targets.size(); ++i)
            show(i);
        m_send->start();
    }

    void show(int i) {
        const MultiSendPeer& t = m_send->peer(i);
        const QString name = visible(t.device.name).left(24).leftJustified(m_nameWidth);
        const Kind kind = kindOf(t);
        QString text;
        switch (kind) {
        case offering:
            text = QStringLiteral("offering…");
            break;
        case waiting:
            text = QStringLiteral("waiting for acceptance…");
            break;
        case sending: {
            text = QStringLiteral("%1  %2 / %3")
                       .arg(transfer_texts::percentText(t.progress).rightJustified(4),
                            transfer_texts::sizeText(qint64(t.progress * double(m_totalBytes))),
                            transfer_texts::sizeText(m_totalBytes));
            if (t.speed > 0) text += QStringLiteral("  ") + transfer_texts::speedText(t.speed);
            if (t.secondsLeft > 0 && t.progress < 1)
                text += QStringLiteral("  ") + transfer_texts::durationText(qint64(t.secondsLeft) * 1000) +
                        QStringLiteral(" left");
            const int files = int(m_request.filePaths.size());
            // fileIndex counts from 0. Of 3 files, index 0 shows as [1/3]; an index of 3, past the
            // last file, is held at [3/3].
            if (files > 1) text += QStringLiteral("  [%1/%2]").arg(qMin(t.fileIndex + 1, files)).arg(files);
            break;
        }
        case done:
            text = QStringLiteral("done: %1 in %2 (average %3)")
                       .arg(transfer_texts::sizeText(m_totalBytes),
                            transfer_texts::durationText(t.upload.isValid() ? t.upload.elapsed() : 0),
                            transfer_texts::speedText(t.speed));
            break;
        case failed:
            text = QStringLiteral("failed: ") + visible(t.error);
            break;
        }
        m_lines->set(i, name + QStringLiteral("  ") + text, int(kind));
    }

    // The session has recorded the devices that took the files.
    void summarize() {
        const int delivered = m_send->doneCount();
        if (m_request.stats)
            for (const MultiSendPeer& t : m_send->peers())
                if (t.done)
                    Console::instance().line(QStringLiteral("STATS device=%1 upload_ms=%2 bytes=%3 files=%4")
                                                 .arg(visible(t.device.name))
                                                 .arg(t.upload.isValid() ? t.upload.elapsed() : 0)
                                                 .arg(m_totalBytes)
                                                 .arg(m_request.filePaths.size()));
        Console::instance().line(
            QStringLiteral("Sent to %1 of %2 devices.").arg(delivered).arg(m_targets.size()));
        // An interrupt decides the exit code even if some or all devices had already taken the
        // files.
        if (m_interrupted) return finish(kExitInterrupted);
        finish(delivered == m_targets.size() ? kExitOk : kExitFailed);
    }

    void onInterrupt(int count) {
        if (count > 1 || m_stage == Stage::finding) return finish(kExitInterrupted);
        if (m_interrupted) return;
        m_interrupted = true;
        Console::instance().error(
            QStringLiteral("cancelling every send… (press Ctrl-C again to quit at once)"));
        // The command does not end here: the session's finished signal leads to summarize(), which
        // still reports what was delivered.
        m_send->cancelAll();
    }

    void finish(int code) {
        // The first caller settles the exit code; later calls change nothing.
        if (m_stage == Stage::finished) return;
        m_stage = Stage::finished;
        if (m_discovery) m_discovery->stop();
        // Lets cancel notices already on their way leave before the process ends.
        m_quitClock.start();
        waitThenExit(code, code == kExitInterrupted || code == kExitFailed ? 300 : 0);
    }

    // Records wait for the stored history to load; they are written out when it goes.
    void waitThenExit(int code, qint64 grace) {
        // m_history is null when no send began, so a failed search never waits for it. Otherwise
        // the wait for loading is limited to 5 s. After a failure or an interrupt at least 300 ms
        // pass; a success with the history loaded exits at once.
        const bool recording = m_history && !m_history->isLoaded();
        if ((recording && m_quitClock.elapsed() < 5000) || m_quitClock.elapsed() < grace) {
            QTimer::singleShot(50, this, [this, code, grace] { waitThenExit(code, grace); });
            return;
        }
        QCoreApplication::exit(code);
    }

    MultiSendRequest m_request;
    LocalTransferClient m_client;
    std::unique_ptr<HistoryNotifier> m_history; // written out when the command goes, at the latest
    // Declared after m_client and m_history, both of which it uses, so that it is destroyed before
    // them.
    std::unique_ptr<MultiSendSession> m_send;
    QElapsedTimer m_quitClock;
    QList<Target> m_targets;
    qint64 m_totalBytes = 0;
    int m_nameWidth = 0;
    std::unique_ptr<WinDiscoveryService> m_discovery;
    KnownDevices m_known{PreferenceStore::instance()};
    ManualDevices m_manual{PreferenceStore::instance()};
    // Built from m_known and m_manual, which must stay declared above it.
    TrustedNames m_trusted{m_known, m_manual};
    std::unique_ptr<LineBlock> m_lines;
    SignalWatcher m_watcher;
    Stage m_stage = Stage::finding;
    bool m_interrupted = false;
};

} // namespace

int runMultiSend(const MultiSendRequest& request) {
    MultiSendCommand command(request);
    // Deferred until the event loop runs, because QCoreApplication::exit() has no effect before
    // exec().
    QTimer::singleShot(0, &command, [&command] { command.start(); });
    return QCoreApplication::exec();
}

} // namespace lumaro::cli
