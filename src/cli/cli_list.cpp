#include "cli_commands.h"
#include "cli_common.h"
#include "cli_console.h"
#include "identity/tls_cert_service.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumaro::cli {

namespace {

QString padded(const QString& text, qsizetype width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

int runList(const QStringList& args) {
    if (args.contains(QStringLiteral("--gossip"))) return runGossipList(args);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the Lumaro devices heard on the local network."));
    parser.addOption({QStringLiteral("wait"), QStringLiteral("Seconds to listen (default 3)."),
                      QStringLiteral("SECONDS")});
    addDiscoveryOptions(parser);
    if (auto exit = parseCommand(parser, args, QStringLiteral("Usage: lumaro-cli list [--wait SECONDS]")))
        return *exit;
    bool ok = true;
    double seconds = 3;
    if (parser.isSet(QStringLiteral("wait"))) {
        seconds = parser.value(QStringLiteral("wait")).toDouble(&ok);
        if (!ok || seconds < 0) {
            Console::instance().error(QStringLiteral("--wait must be a number of seconds"));
            return kExitUsage;
        }
    }
    const WinDiscoveryConfig config = discoveryConfig(parser, protocol::kHttpsPort, &ok);
    if (!ok) return kExitUsage;
    if (!loadIdentity()) return kExitFailed;

    WinDiscoveryService discovery(discoveryIdentity(runDeviceName(parser.value(QStringLiteral("name")))),
                                  config);
    SignalWatcher watcher;
    QObject::connect(&watcher, &SignalWatcher::interrupted, qApp,
                     [] { QCoreApplication::exit(kExitInterrupted); });
    discovery.start([&discovery, seconds] {
        QTimer::singleShot(qint64(seconds * 1000), qApp, [] { QCoreApplication::exit(kExitOk); });
    });
    const int code = QCoreApplication::exec();
    const QList<LocalDevice> devices = discovery.devices();
    discovery.stop();
    if (code != kExitOk) return code;

    Console& out = Console::instance();
    if (devices.isEmpty()) {
        out.line(QStringLiteral("No devices found."));
        return kExitOk;
    }
    qsizetype nameWidth = 4;
    for (const LocalDevice& d : devices)
        nameWidth = qMax(nameWidth, d.name.size());
    out.line(padded(QStringLiteral("NAME"), nameWidth + 2) + padded(QStringLiteral("ADDRESS"), 22) +
             padded(QStringLiteral("PLATFORM"), 10) + QStringLiteral("FINGERPRINT"));
    for (const LocalDevice& d : devices) {
        const QString address =
            d.port == protocol::kHttpsPort ? d.address : QStringLiteral("%1:%2").arg(d.address).arg(d.port);
        const QString fingerprint = d.fingerprintText().isEmpty() ? QStringLiteral("-") : d.fingerprintText();
        out.line(padded(d.name, nameWidth + 2) + padded(address, 22) + padded(d.platform, 10) + fingerprint);
    }
    return kExitOk;
}

int runIdentity(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows this device's name and certificate fingerprint, which "
                       "receivers can pass to --accept-from."));
    parser.addOption({QStringLiteral("fingerprint"), QStringLiteral("Print only the fingerprint.")});
    parser.addOption({QStringLiteral("name"), QStringLiteral("Device name for this run (not stored)."),
                      QStringLiteral("NAME")});
    if (auto exit = parseCommand(parser, args, QStringLiteral("Usage: lumaro-cli identity [--fingerprint]")))
        return *exit;
    if (!loadIdentity()) return kExitFailed;
    const QString fingerprint = TlsCertService::instance().fingerprint();
    if (parser.isSet(QStringLiteral("fingerprint"))) {
        Console::instance().line(fingerprint);
        return kExitOk;
    }
    Console::instance().line(QStringLiteral("Name:        ") +
                             runDeviceName(parser.value(QStringLiteral("name"))));
    Console::instance().line(QStringLiteral("Fingerprint: ") + fingerprint);
    return kExitOk;
}

} // namespace lumaro::cli
