#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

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

// Text that came from a peer (device, file and folder names, fingerprints), as it may be printed:
// control and direction characters become visible escapes such as \x1b and \u202e.
QString peerText(const QString& text);

// Terminal output: plain lines on stdout, errors on stderr, and one progress line that is redrawn
// in place on a terminal and written at most once a second otherwise (logs stay short).
class Console {
public:
    static Console& instance();

    void line(const QString& text);
    void error(const QString& text);
    void progress(const QString& text, bool force = false);
    // Ends the progress line, if one is shown.
    void endProgress();
    bool isTerminal() const { return m_tty; }

private:
    Console();
    bool m_tty = false;
    bool m_progressShown = false;
    QElapsedTimer m_lastProgress;
};

// Turns SIGINT and SIGTERM into a Qt signal on the event loop.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;
    int count() const { return m_count; }

Q_SIGNALS:
    void interrupted(int count);

private:
    QSocketNotifier* m_notifier = nullptr;
    int m_count = 0;
};

// Lines typed on standard input, read without blocking the event loop.
class StdinReader : public QObject {
    Q_OBJECT
public:
    explicit StdinReader(QObject* parent = nullptr);
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void lineRead(const QString& line);
    void closed();

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_buffer;
    bool m_closed = false;
};

} // namespace lumaro::cli
