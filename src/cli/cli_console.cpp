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

QString printable(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control) c = QChar(QChar::ReplacementCharacter);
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
