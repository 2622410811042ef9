#pragma once

#include "core/platform/signal_watcher.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace lumaro {
struct IdentityChange;
}

namespace lumaro::cli {

// Exit codes of every command.
enum ExitCode {
    kExitOk = 0,
    kExitFailed = 1,      // the transfer did not complete (declined, cancelled, error)
    kExitUsage = 2,       // bad arguments or unreadable input
    kExitNoPeer = 3,      // the peer could not be found
    kExitUnavailable = 4, // a port or folder needed locally is not available
    kExitInterrupted = 130,
};

// Text that came from a peer (device, file and folder names, fingerprints) or from outside this
// program (paths, stored names), as it may be printed: control and direction characters become
// visible escapes such as \x1b and \u202e. Every message that shows such text passes it through
// here.
QString peerText(const QString& text);

// Why a send stops when the peer carries a name the user tied to another certificate, and how to
// go ahead anyway.
QString identityChangeText(const IdentityChange& change);

// Terminal output: plain lines on stdout, errors on stderr, and one progress line that is redrawn
// in place on a terminal and written at most once a second otherwise (logs stay short). Cursor
// and colour codes of our own are written only to a terminal, and not when NO_COLOR is set.
class Console {
public:
    static Console& instance();

    void line(const QString& text);
    void error(const QString& text);
    // For scripts (--json): stdout carries only events, one compact JSON object per line, safe to
    // print on a terminal; the lines and progress meant for people are not written, errors still
    // go to stderr.
    void setJsonEvents(bool on) { m_json = on; }
    bool jsonEvents() const { return m_json; }
    // The last error written, for the closing event.
    QString lastError() const { return m_lastError; }
    // Writes the event in JSON mode ("event" first, then the fields); nothing otherwise.
    void event(const QString& name, const QJsonObject& fields = {});
    // A progress event at most once a second, unless forced.
    void progressEvent(const QJsonObject& fields, bool force = false);
    void progress(const QString& text, bool force = false);
    // Ends the progress line, if one is shown.
    void endProgress();
    bool isTerminal() const { return m_tty; }
    bool usesEscapeCodes() const { return m_escapeCodes; }

private:
    Console();
    bool m_tty = false;
    bool m_escapeCodes = false;
    bool m_progressShown = false;
    bool m_json = false;
    QString m_lastError;
    QElapsedTimer m_lastProgressEvent;
    qsizetype m_progressWidth = 0;
    QElapsedTimer m_lastProgress;
};

using lumaro::SignalWatcher;

// Answers typed on standard input, read without blocking the event loop and only while a
// question is open: between questions nothing is read, so input that never stops (`yes y |`)
// costs nothing while idle. On a terminal, what was typed before the question was shown is
// dropped, so that a stray "y" cannot accept an offer nobody has seen yet; piped answers are
// kept in order.
class StdinReader : public QObject {
    Q_OBJECT
public:
    explicit StdinReader(QObject* parent = nullptr);
    // Delivers the next line with lineRead() (or closed() at the end of the input), then reads
    // nothing until asked again.
    void requestLine();
    // The question was answered otherwise (time-out, Ctrl-C): stop reading.
    void cancel();
    bool isReading() const { return m_wanted; }
    bool isClosed() const { return m_closed; }

    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

Q_SIGNALS:
    void lineRead(const QString& line);
    void closed();

private:
    void onReadable();
    // Hands out one buffered line, if a whole one is there; true when it did.
    bool deliverBuffered();

    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_buffer;
    bool m_tty = false;
    bool m_wanted = false;
    bool m_closed = false;
};

} // namespace lumaro::cli
