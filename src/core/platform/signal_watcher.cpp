/*
 * Carries signals from the handler to the event loop: the handler writes the signal number as one
 * byte, and a notifier on the other end reads it and emits the Qt signals. The socket pair is
 * global because a handler receives no object pointer, and it outlives the watcher, so a later one
 * reuses it.
 */
#include "core/platform/signal_watcher.h"

#include <cerrno>
#include <csignal>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaro {

namespace {

int g_signalPipe[2] = {-1, -1};
constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP};

void onSignal(int signalNumber) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char c = char(signalNumber);
    [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
    errno = saved;
}

} // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {
    // Without a socket pair no handler is installed, and the signals keep their previous action.
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char c = 0;
        // One byte is read per activation; bytes still waiting make the notifier fire again, so
        // each is counted.
        if (::read(g_signalPipe[0], &c, 1) != 1) return;
        ++m_count;
        Q_EMIT received(int(c), m_count);
        Q_EMIT interrupted(m_count);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kWatched)
        ::sigaction(s, &action, nullptr);
}

SignalWatcher::~SignalWatcher() {
    for (int s : kWatched)
        std::signal(s, SIG_DFL);
}

} // namespace lumaro
