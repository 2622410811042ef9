/*
 * Manages devices that are stored by address instead of being discovered, and prints the result of
 * each action. The arguments are parsed first. Listing and removing then finish without contacting
 * a device, while probing and adding share one network round trip that fetches the presented
 * certificate fingerprint. Adding goes further: it compares that fingerprint with the one the user
 * passed and stores the device only on a match. The order of the checks matters, because each
 * early return guarantees something to the code below it, such as a parsed address or a given
 * fingerprint.
 */
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "core/discovery/manual_devices.h"
#include "core/net/fingerprint_probe.h"
#include "core/storage/preference_store.h"
#include "core/util/visible_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumaro::cli {

namespace {

const QString kUsage =
    QStringLiteral("Usage: lumaro-cli devices probe ADDRESS[:PORT]\n"
                   "       lumaro-cli devices add ADDRESS[:PORT] --fingerprint FP [--name NAME]\n"
                   "       lumaro-cli devices remove ADDRESS[:PORT]\n"
                   "       lumaro-cli devices list [--json]");

struct Probed {
    // Stays false with empty texts until the finished signal fills in the whole struct at once.
    bool ok = false;
    QString fingerprint;
    QString error;
};

// Turns the asynchronous probe into a blocking call by running the application's event loop until
// finished arrives. The lambda writes to a local by reference, which works because this function
// does not return before the loop has ended.
Probed probe(const QString& address, int port) {
    FingerprintProbe p;
    Probed result;
    QObject::connect(&p, &FingerprintProbe::finished, qApp,
                     [&result](bool ok, const QString& fp, const QString& e) {
                         result = {ok, fp, e};
                         QCoreApplication::exit(0);
                     });
    p.start(address, quint16(port));
    QCoreApplication::exec();
    return result;
}

} // namespace

int runDevices(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Devices added by address, for networks that drop discovery broadcasts. 'probe' prints the\n"
        "certificate fingerprint a device presents (compare it with the one its Settings show);\n"
        "'add' stores the device once it presents the given fingerprint; the app and 'send --to NAME'\n"
        "then reach it while it answers. Exit codes: 0 done, 1 no answer or another fingerprint,\n"
        "2 bad arguments."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("probe, add, remove or list."));
    parser.addPositionalArgument(QStringLiteral("address"), QStringLiteral("IPv4 address, optionally :PORT."),
                                 QStringLiteral("[ADDRESS[:PORT]]"));
    parser.addOption({QStringLiteral("fingerprint"),
                      QStringLiteral("The fingerprint the device must present (as its Settings show it)."),
                      QStringLiteral("FP")});
    parser.addOption({QStringLiteral("name"),
                      QStringLiteral("The name to list the device under (default: its address)."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("With list: one JSON array for scripts.")});
    if (auto exit = parseCommand(parser, args, kUsage)) return *exit;
    Console& out = Console::instance();
    const QStringList pos = parser.positionalArguments();
    const QString action = pos.value(0);
    ManualDevices manual(PreferenceStore::instance());

    if (action == QLatin1String("list") && pos.size() == 1) {
        // The stored entries are shown as they are; start() is not called here, so no entry is
        // left out for being silent.
        const QList<LocalDevice> devices = manual.stored();
        // An empty store prints [] in this form, so a script gets valid JSON in place of the
        // sentence below.
        if (parser.isSet(QStringLiteral("json"))) {
            QJsonArray list;
            for (const LocalDevice& d : devices)
                list.append(QJsonObject{{QStringLiteral("name"), d.name},
                                        {QStringLiteral("address"), d.address},
                                        {QStringLiteral("port"), d.port},
                                        {QStringLiteral("fingerprint"), d.fingerprintText()}});
            out.line(text::terminalSafeJson(QJsonDocument(list).toJson(QJsonDocument::Compact)));
            return kExitOk;
        }
        if (devices.isEmpty()) out.line(QStringLiteral("No devices added by address."));
        for (const LocalDevice& d : devices)
            out.line(QStringLiteral("%1  %2:%3  %4")
                         .arg(peerText(d.name), d.address)
                         .arg(d.port)
                         .arg(d.fingerprintText()));
        return kExitOk;
    }
    // The size test comes first because pos[1] exists only with two positionals. Anything else
    // leaves this empty and ends in the usage error.
    const auto where = pos.size() == 2 ? ManualDevices::parseAddress(pos[1]) : std::nullopt;
    if (!where || (action != QLatin1String("probe") && action != QLatin1String("add") &&
                   action != QLatin1String("remove"))) {
        out.error(
            pos.size() == 2 && !where
                ? QStringLiteral("\"%1\" is not an IPv4 address with an optional :PORT").arg(peerText(pos[1]))
                : QStringLiteral("give an action and an address"));
        out.line(kUsage);
        return kExitUsage;
    }
    const auto [address, port] = *where;
    // Handled before the probe, so a device that is switched off or gone can still be removed.
    if (action == QLatin1String("remove")) {
        manual.remove(address, port);
        out.line(QStringLiteral("Removed %1:%2.").arg(address).arg(port));
        return kExitOk;
    }
    // Kept optional to tell a missing option from a given one. It is normalized because the
    // comparison below is an exact string match.
    const std::optional<QString> wanted =
        parser.isSet(QStringLiteral("fingerprint"))
            ? std::optional(normalizedFingerprint(parser.value(QStringLiteral("fingerprint"))))
            : std::nullopt;
    if (action == QLatin1String("add") && !wanted) {
        out.error(QStringLiteral(
                      "add needs --fingerprint: run 'lumaro-cli devices probe %1:%2' and compare it with "
                      "the other device's Settings first")
                      .arg(address)
                      .arg(port));
        return kExitUsage;
    }
    const Probed answer = probe(address, port);
    if (!answer.ok) {
        out.error(QStringLiteral("no answer at %1:%2: %3").arg(address).arg(port).arg(answer.error));
        return kExitFailed;
    }
    // Probing ends here, so a --fingerprint passed with it is not compared.
    if (action == QLatin1String("probe")) {
        out.line(answer.fingerprint);
        return kExitOk;
    }
    // Only "add" gets this far, and without a fingerprint it has already returned, so wanted holds
    // a value here.
    if (answer.fingerprint != *wanted) {
        out.error(QStringLiteral(
                      "the device at %1:%2 presents another fingerprint:\n  presented: %3\n  expected:  %4\n"
                      "Nothing was added.")
                      .arg(address)
                      .arg(port)
                      .arg(answer.fingerprint, peerText(*wanted)));
        return kExitFailed;
    }
    LocalDevice d;
    d.address = address;
    d.port = port;
    d.fingerprint = answer.fingerprint;
    // Empty when --name is absent or blank; the closing message then shows the address instead.
    d.name = parser.value(QStringLiteral("name")).trimmed();
    if (!manual.add(d)) {
        out.error(
            QStringLiteral("could not store the device: %1").arg(PreferenceStore::instance().lastError()));
        return kExitFailed;
    }
    out.line(QStringLiteral("Added %1 at %2:%3.")
                 .arg(peerText(d.name.isEmpty() ? address : d.name), address)
                 .arg(port));
    return kExitOk;
}

} // namespace lumaro::cli
