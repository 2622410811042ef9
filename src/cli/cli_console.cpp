/*
 * Writes what the commands print and reads the answers typed to them. Console keeps track of
 * whether a progress line is open, and line() and error() close it first so that their text starts
 * on a fresh line; in JSON mode the plain output falls silent and events take its place.
 * StdinReader hands out one line for each requestLine(), from its buffer if a whole line is there,
 * otherwise by switching on a socket notifier until one arrives.
 */
#include "cli/cli_console.h"

#include "core/discovery/trusted_names.h"
#include "core/util/visible_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace lumaro::cli {

namespace {

void write(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Flushed each time, because a progress line on a terminal has no line break and a script
    // reading a pipe needs each event at once.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fflush(to);
}

} // namespace

Console& Console::instance() {
    static Console console;
    return console;
}

QString peerText(const QString& text) {
    return text::escapeControls(text);
}

// The arg() call with several strings fills all places in one pass, so a device name containing
// "%3" is printed as it is.
QString identityChangeText(const IdentityChange& change) {
    const QString since = change.addedByAddress ? QStringLiteral("since you added it by address")
                                                : QStringLiteral("since your last transfer");
    return QStringLiteral("This device's identity changed %1: %2\n"
                          "  fingerprint before: %3\n  fingerprint now:    %4\n"
                          "Send only if you expected this (--accept-changed-identity).")
        .arg(since, peerText(change.name), peerText(change.before), peerText(change.now));
}

// m_escapeCodes reads m_tty, which works because m_tty is declared first in the class and so is
// initialised first.
Console::Console()
    : m_tty(::isatty(STDOUT_FILENO) == 1),
      // https://no-color.org: set to anything but the empty text, it asks for plain output.
      m_escapeCodes(m_tty && qEnvironmentVariableIsEmpty("NO_COLOR")) {}

// QJsonObject sorts its keys, so "event" cannot be put first through it and the line is joined
// from two pieces. Wrapping the name in an array and cutting off the brackets gives it quoted and
// escaped.
void Console::event(const QString& name, const QJsonObject& fields) {
    if (!m_json) return;
    // "event" first, so that a reader can dispatch on the start of the line.
    const QByteArray head =
        "{\"event\":" + QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    const QByteArray rest = QJsonDocument(fields).toJson(QJsonDocument::Compact); // "{…}"
    // With fields {"sent":5}, dropping the opening brace gives {"event":"progress","sent":5}.
    // Empty fields are just "{}", two bytes, and need only the closing brace.
    const QByteArray json = rest.size() > 2 ? head + ',' + rest.mid(1) : head + '}';
    write(stdout, text::terminalSafeJson(json) + QLatin1Char('\n'));
}

void Console::progressEvent(const QJsonObject& fields, bool force) {
    if (!m_json) return;
    // The timer is invalid until its first start, so the first event passes. A forced event
    // restarts the second as well.
    if (!force && m_lastProgressEvent.isValid() && m_lastProgressEvent.elapsed() < 1000) return;
    m_lastProgressEvent.start();
    event(QStringLiteral("progress"), fields);
}

void Console::line(const QString& text) {
    if (m_json) return;
    endProgress();
    write(stdout, text + QLatin1Char('\n'));
}

// Also written in JSON mode, since stderr is separate from the events. The text is kept without
// the program prefix.
void Console::error(const QString& text) {
    m_lastError = text;
    endProgress();
    write(stderr, QStringLiteral("lumaro-cli: ") + text + QLatin1Char('\n'));
}

void Console::progress(const QString& text, bool force) {
    if (m_json) return;
    if (m_escapeCodes) {
        write(stdout, QStringLiteral("\r\033[K") + text); // erase to the end of the line
        m_progressShown = true;
        return;
    }
    if (m_tty) {
        // No erase code: blanks cover what a longer previous line left.
        write(stdout, QLatin1Char('\r') + text.leftJustified(m_progressWidth));
        // After 10 characters, a text of 6 is padded to 10 and 6 is stored: the other four columns
        // are blank by now.
        m_progressWidth = text.size();
        m_progressShown = true;
        return;
    }
    // These lines end with their own break, so m_progressShown stays false and endProgress() adds
    // nothing.
    if (!force && m_lastProgress.isValid() && m_lastProgress.elapsed() < 1000) return;
    m_lastProgress.start();
    write(stdout, text + QLatin1Char('\n'));
}

void Console::endProgress() {
    if (!m_progressShown) return;
    m_progressShown = false;
    m_progressWidth = 0;
    write(stdout, QStringLiteral("\n"));
}

StdinReader::StdinReader(QObject* parent) : QObject(parent), m_tty(::isatty(STDIN_FILENO) == 1) {
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    // A new notifier starts enabled; it has to stay off until a question is open.
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &StdinReader::onReadable);
}

void StdinReader::requestLine() {
    if (m_closed) {
        // Queued, so that the caller gets the signal from the event loop and not inside its own
        // call.
        QMetaObject::invokeMethod(this, &StdinReader::closed, Qt::QueuedConnection);
        return;
    }
    m_wanted = true;
    if (m_tty) {
        ::tcflush(STDIN_FILENO, TCIFLUSH);
        m_buffer.clear();
    }
    // A piped answer may already be waiting in the buffer: hand it out from the event loop, as
    // a read would.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // cancel() may have run since this was queued, hence the second look at m_wanted.
            if (m_wanted && !deliverBuffered()) m_notifier->setEnabled(true);
        },
        Qt::QueuedConnection);
}

void StdinReader::cancel() {
    m_wanted = false;
    m_notifier->setEnabled(false);
}

// Takes only the first line: "y\nn\n" delivers "y" and leaves "n\n" for the next request.
bool StdinReader::deliverBuffered() {
    const qsizetype nl = m_buffer.indexOf('\n');
    if (nl < 0) return false;
    const QString line = QString::fromUtf8(m_buffer.left(nl)).trimmed();
    m_buffer.remove(0, nl + 1);
    // Before the signal, so that a slot calling requestLine() does not have its new request
    // cancelled.
    cancel();
    Q_EMIT lineRead(line);
    return true;
}

void StdinReader::onReadable() {
    if (!m_wanted) {
        m_notifier->setEnabled(false);
        return;
    }
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // Nothing was lost here; the notifier is still on and fires again when input is there.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        cancel();
        m_closed = true;
        // A last answer without its line break still counts.
        if (!m_buffer.trimmed().isEmpty()) {
            // The added break lets deliverBuffered() find the unfinished line, and lineRead() goes
            // out before closed().
            m_buffer.append('\n');
            deliverBuffered();
        }
        Q_EMIT closed();
        return;
    }
    m_buffer.append(chunk, qsizetype(n));
    if (deliverBuffered()) return;
    // No line break in sight: whatever this is, it is not an answer.
    if (m_buffer.size() > kMaxLineBytes) m_buffer.clear();
}

} // namespace lumaro::cli
