/*
 * Listens for devices on the local network for a limited time and prints them as a table or as
 * JSON; a second command prints this device's own name and fingerprint. Listing runs two sources
 * in one event loop, network discovery and the devices stored by address, until a timer or an
 * interrupt ends it. Their results are then merged and both output forms are made from the merged
 * list. In both commands the identity has to load before the name or certificate is used.
 */
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "core/discovery/manual_devices.h"
#include "core/identity/tls_cert_service.h"
#include "core/storage/preference_store.h"
#include "core/util/visible_text.h"

#include <algorithm>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace lumaro::cli {

namespace {

// Pads but does not cut: a text longer than the width is kept whole and pushes the later columns
// to the right.
QString padded(const QString& text, qsizetype width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

int runList(const QStringList& args) {
    // Handed over before any parsing, because the parser below does not define --gossip and the
    // other command has options and defaults of its own.
    if (args.contains(QStringLiteral("--gossip"))) return runGossipList(args);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the Lumaro devices heard on the local network."));
    parser.addOption({QStringLiteral("wait"), QStringLiteral("Seconds to listen (default 3)."),
                      QStringLiteral("SECONDS")});
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("Print the devices as one JSON array (name, address, port, platform, "
                                     "version, fingerprint, colorIndex, lastSeen) for scripts.")});
    addDiscoveryOptions(parser);
    if (auto exit =
            parseCommand(parser, args, QStringLiteral("Usage: lumaro-cli list [--wait SECONDS] [--json]")))
        return *exit;
    bool ok = true;
    double seconds = 3;
    if (parser.isSet(QStringLiteral("wait"))) {
        seconds = parser.value(QStringLiteral("wait")).toDouble(&ok);
        // Zero is accepted and ends the listening as soon as the loop handles the timer.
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
    // The time is counted from discovery's callback, not from the call to start(). Fractions work:
    // --wait 1.5 gives a timer of 1500 ms.
    discovery.start([seconds] {
        QTimer::singleShot(qint64(seconds * 1000), qApp, [] { QCoreApplication::exit(kExitOk); });
    });
    // Devices added by address are listed while they answer with their stored certificate.
    ManualDevices manual(PreferenceStore::instance());
    manual.start();
    const int code = QCoreApplication::exec();
    // Copied before stop(), so the list shows what was known at the moment the waiting ended.
    QList<LocalDevice> devices = discovery.devices();
    discovery.stop();
    manual.stop();
    for (const LocalDevice& d : manual.answering()) {
        const bool heard = std::any_of(devices.cbegin(), devices.cend(),
                                       [&d](const LocalDevice& h) { return h.address == d.address; });
        if (!heard) devices.append(d);
    }
    // Checked only after both services have stopped, so an interrupted run shuts down the same way
    // but prints no list.
    if (code != kExitOk) return code;

    Console& out = Console::instance();
    if (parser.isSet(QStringLiteral("json"))) {
        // Peer texts travel as JSON strings: the encoder escapes every control character.
        QJsonArray list;
        // The fingerprint becomes JSON null when a device has none, and lastSeen is converted to
        // UTC so that scripts need not know the local time zone.
        for (const LocalDevice& d : devices)
            list.append(QJsonObject{
                {QStringLiteral("name"), d.name},
                {QStringLiteral("address"), d.address},
                {QStringLiteral("port"), d.port},
                {QStringLiteral("platform"), d.platform},
                {QStringLiteral("version"), d.version},
                {QStringLiteral("fingerprint"), d.fingerprint ? QJsonValue(*d.fingerprint) : QJsonValue()},
                {QStringLiteral("colorIndex"), d.colorIndex},
                {QStringLiteral("lastSeen"), d.lastSeen.toUTC().toString(Qt::ISODateWithMs)}});
        out.line(text::terminalSafeJson(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        return kExitOk;
    }
    if (devices.isEmpty()) {
        out.line(QStringLiteral("No devices found."));
        return kExitOk;
    }
    // Columns as wide as their widest entry (peer texts as printed), two blanks apart.
    qsizetype nameWidth = 4;
    // The starting widths, 4 and 8, are the lengths of the headings NAME and PLATFORM, so short
    // entries cannot make a column narrower than its title.
    qsizetype platformWidth = 8;
    for (const LocalDevice& d : devices) {
        nameWidth = qMax(nameWidth, peerText(d.name).size());
        platformWidth = qMax(platformWidth, peerText(d.platform).size());
    }
    out.line(padded(QStringLiteral("NAME"), nameWidth + 2) + padded(QStringLiteral("ADDRESS"), 22) +
             padded(QStringLiteral("PLATFORM"), platformWidth + 2) + QStringLiteral("FINGERPRINT"));
    for (const LocalDevice& d : devices) {
        // The port is shown only when it differs from the default one.
        const QString address =
            d.port == protocol::kHttpsPort ? d.address : QStringLiteral("%1:%2").arg(d.address).arg(d.port);
        const QString fingerprint =
            d.fingerprintText().isEmpty() ? QStringLiteral("-") : peerText(d.fingerprintText());
        out.line(padded(peerText(d.name), nameWidth + 2) + padded(peerText(address), 22) +
                 padded(peerText(d.platform), platformWidth + 2) + fingerprint);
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
    // Prints the bare value without a label, so its output can be passed on directly.
    if (parser.isSet(QStringLiteral("fingerprint"))) {
        Console::instance().line(fingerprint);
        return kExitOk;
    }
    Console::instance().line(QStringLiteral("Name:        ") +
                             peerText(runDeviceName(parser.value(QStringLiteral("name")))));
    Console::instance().line(QStringLiteral("Fingerprint: ") + fingerprint);
    return kExitOk;
}

} // namespace lumaro::cli
