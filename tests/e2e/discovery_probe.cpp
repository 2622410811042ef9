// Runs the production discovery service headless (real identity, production ports and timings)
// and prints what it sees, one line per event, for the multi-host tests:
//   SELF <ms> <name> <fingerprint>        once the identity is loaded and discovery starts
//   SENT <ms>                              after each announcement
//   LIST <ms> <count>                      whenever the device list changes, followed by
//   PEER <ms> <name> <address> <port> <color> <platform> <version> <fingerprint|->
// <ms> is wall-clock milliseconds since the epoch. Exits cleanly on SIGTERM or SIGINT.
#include "core/discovery/win_discovery_service.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/tls_cert_service.h"

#include <csignal>
#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

using namespace lumaro;

namespace {

int g_signalPipe[2];

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString now() {
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumaro"));
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].isEmpty() || args[1].contains(QLatin1Char(' '))) {
        std::fprintf(stderr, "usage: discovery_probe <device-name without spaces>\n");
        return 2;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return 1;
    QSocketNotifier quitNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    DeviceNameUtils::setDeviceName(args[1]);
    TlsCertService& identity = TlsCertService::instance();
    QObject::connect(&identity, &TlsCertService::failed, &app, [](const QString& error) {
        std::fprintf(stderr, "identity failed: %s\n", qPrintable(error));
        QCoreApplication::exit(1);
    });
    identity.init();
    identity.whenReady(&app, [&identity] {
        WinDiscoveryService& discovery = WinDiscoveryService::instance();
        QObject::connect(&discovery, &WinDiscoveryService::announced, [] { say("SENT " + now()); });
        QObject::connect(&discovery, &WinDiscoveryService::devicesChanged,
                         [](const QList<LocalDevice>& list) {
                             const QString at = now();
                             say(QStringLiteral("LIST %1 %2").arg(at).arg(list.size()));
                             for (const LocalDevice& d : list) {
                                 say(QStringList{"PEER", at, d.name, d.address, QString::number(d.port),
                                                 QString::number(d.colorIndex), d.platform, d.version,
                                                 d.fingerprint.value_or(QStringLiteral("-"))}
                                         .join(QLatin1Char(' ')));
                             }
                         });
        say(QStringList{"SELF", now(), DeviceNameUtils::getDeviceName(), identity.fingerprint()}.join(
            QLatin1Char(' ')));
        discovery.start();
    });
    return app.exec();
}
