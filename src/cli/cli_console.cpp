#include "cli_console.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaro::cli {

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}

void write(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fflush(to);
}

} // namespace

QString peerText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool direction =
            (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (c.category() == QChar::Other_Control && u < 0x100)
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Other_Control || direction)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

Console& Console::instance() {
    static Console console;
    return console;
}

Console::Console() : m_tty(::isatty(STDOUT_FILENO) == 1) {}

void Console::line(const QString& text) {
    endProgress();
    write(stdout, text + QLatin1Char('\n'));
}

void Console::error(const QString& text) {
    endProgress();
    write(stderr, QStringLiteral("lumaro-cli: ") + text + QLatin1Char('\n'));
}

void Console::progress(const QString& text, bool force) {
    if (m_tty) {
        write(stdout, QStringLiteral("\r\033[K") + text);
        m_progressShown = true;
        return;
    }
    if (!force && m_lastProgress.isValid() && m_lastProgress.elapsed() < 1000) return;
    m_lastProgress.start();
    write(stdout, text + QLatin1Char('\n'));
}

void Console::endProgress() {
    if (!m_progressShown) return;
    m_progressShown = false;
    write(stdout, QStringLiteral("\n"));
}

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char c;
        [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
        Q_EMIT interrupted(++m_count);
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

SignalWatcher::~SignalWatcher() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

StdinReader::StdinReader(QObject* parent) : QObject(parent) {
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StdinReader::onReadable);
}

void StdinReader::onReadable() {
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        m_notifier->setEnabled(false);
        m_closed = true;
        Q_EMIT closed();
        return;
    }
    m_buffer.append(chunk, qsizetype(n));
    qsizetype nl;
    while ((nl = m_buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.left(nl)).trimmed();
        m_buffer.remove(0, nl + 1);
        Q_EMIT lineRead(line);
    }
}

} // namespace lumaro::cli
