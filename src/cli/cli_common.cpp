/*
 * Turns a command line into checked options and gets this device's identity ready for the
 * commands. The functions that add options only register them, so they have to run before
 * startReceiveCommand() parses the arguments and reads the values. What is wrong with an argument
 * is printed through the shared Console where it is found, and the caller gets an empty or false
 * result. parseCommand() is the other way round: its empty result means that the command may go
 * on, and a value is the exit code to stop with.
 */
#include "cli/cli_common.h"

#include "cli/cli_console.h"
#include "core/identity/device_name_utils.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/pinned_ssl_socket.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace lumaro::cli {

std::optional<int> parseCommand(QCommandLineParser& parser, const QStringList& args, const QString& usage) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    // Lets options stand behind positional arguments, so "photo.jpg --once" still sets --once.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    if (!parser.parse(args)) {
        Console::instance().error(parser.errorText());
        Console::instance().line(usage);
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Qt starts with its own "Usage:" line built from the program name; ours names the command.
        const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
        // mid(firstBreak) keeps the line break, so only the first line of Qt's text is replaced by
        // the usage. Without a break, Qt's text stays whole.
        if (firstBreak >= 0) text = usage + text.mid(firstBreak);
        Console::instance().line(text.trimmed());
        return kExitOk;
    }
    return std::nullopt;
}

// Makes the signal-driven service look like a blocking call by running a local event loop until it
// reports ready or failed.
bool loadIdentity() {
    TlsCertService& identity = TlsCertService::instance();
    if (identity.isReady()) return true;
    QEventLoop loop;
    QString failure;
    // Connected before init(), so that a failure reported early is still recorded. The loop is the
    // context object: the connection ends with it, and the lambda's references to these locals are
    // not used after the return.
    QObject::connect(&identity, &TlsCertService::failed, &loop, [&](const QString& error) {
        failure = error.isEmpty() ? QStringLiteral("unknown error") : error;
        loop.quit();
    });
    identity.whenReady(&loop, [&loop] { loop.quit(); });
    identity.init();
    // init() may have finished already. A quit() that comes before exec() is not remembered, so
    // waiting on a ready identity would never end.
    if (!identity.isReady()) loop.exec();
    if (!identity.isReady()) {
        Console::instance().error(
            QStringLiteral("could not load or create this device's identity: %1").arg(failure));
        return false;
    }
    // Receivers can then tell this device by its connection, not by what its offers say.
    presentIdentity(identity);
    return true;
}

// An override of blanks only counts as not given.
QString runDeviceName(const QString& overrideName) {
    const QString trimmed = overrideName.trimmed();
    return trimmed.isEmpty() ? DeviceNameUtils::getDeviceName() : trimmed;
}

void addDiscoveryOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("name"), QStringLiteral("Device name for this run (not stored)."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("discovery-port"),
                      QStringLiteral("UDP port for announcements (default 53317)."), QStringLiteral("N")});
}

// An empty result means either absent or invalid, so callers have to look at `*ok` to tell the two
// apart. 0 passes as a number; discoveryConfigOf() then keeps its default ports for it.
std::optional<quint16> portOption(const QCommandLineParser& parser, const QString& name, bool* ok) {
    *ok = true;
    if (!parser.isSet(name)) return std::nullopt;
    bool number = false;
    // Parsed wider than a port on purpose: 65536 is caught by the range check, while a direct cast
    // to quint16 would turn it into 0. A minus sign already fails in toUInt().
    const uint value = parser.value(name).toUInt(&number);
    if (!number || value > 65535) {
        *ok = false;
        Console::instance().error(
            QStringLiteral("--%1 must be a port number, not \"%2\"").arg(name, parser.value(name)));
        return std::nullopt;
    }
    return quint16(value);
}

DiscoveryIdentity discoveryIdentity(const QString& name) {
    DiscoveryIdentity identity = DiscoveryIdentity::production();
    // The name is captured by value, because the callback can be called after this function has
    // returned.
    identity.deviceName = [name] { return name; };
    return identity;
}

// Colons are kept and not added: "ab:cd" becomes "AB:CD", but "ab cd" becomes "ABCD".
// ReceiveCommonOptions::trusts() compares whole strings, so this form has to match that of the
// proven fingerprint.
QString normalizedFingerprint(const QString& text) {
    QString out = text.toUpper();
    out.remove(QLatin1Char(' '));
    return out;
}

// A proven certificate hides whatever the offer declares. A missing claim and an empty one both
// print as none.
QString offerFingerprintLine(const QString& provenFingerprint, const std::optional<QString>& declared) {
    if (!provenFingerprint.isEmpty())
        return QStringLiteral("  fingerprint: %1 (its connection holds this certificate)")
            .arg(peerText(provenFingerprint));
    const QString claim = declared.value_or(QString());
    return claim.isEmpty()
               ? QStringLiteral("  fingerprint: (none)")
               : QStringLiteral("  fingerprint: not proven (the offer claims %1)").arg(peerText(claim));
}

// Registers no --save-dir, although startReceiveCommand() reads it; a command that offers it has
// to add it to the parser itself.
void addReceiveOptions(QCommandLineParser& parser, const QString& noDiscoveryHelp) {
    parser.addOption(
        {QStringLiteral("accept-from"),
         QStringLiteral("Accept offers without asking from the device holding this certificate (repeatable): "
                        "its connection must present it."),
         QStringLiteral("FINGERPRINT")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("HTTPS port to listen on (default 53318)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("no-discovery"), noDiscoveryHelp});
    parser.addOption(
        {QStringLiteral("once"), QStringLiteral("Exit after the first offer has been handled.")});
    parser.addOption({QStringLiteral("answer-timeout"),
                      QStringLiteral("Seconds before an unanswered offer is declined (default %1).")
                          .arg(protocol::kAnswerWindowSeconds),
                      QStringLiteral("SECONDS")});
}

// Ignores case but does not trim: " y" would be neither. StdinReader already delivers its lines
// trimmed.
OfferAnswer readOfferAnswer(const QString& line) {
    const QString a = line.toLower();
    if (a == QLatin1String("y") || a == QLatin1String("yes")) return OfferAnswer::yes;
    if (a == QLatin1String("n") || a == QLatin1String("no")) return OfferAnswer::no;
    Console::instance().line(QStringLiteral("Please answer y or n."));
    return OfferAnswer::neither;
}

namespace {

// Starts from the defaults in ReceiveCommonOptions and overwrites only what was given. The first
// bad value ends the reading, with its message already printed.
std::optional<ReceiveCommonOptions> readReceiveOptions(const QCommandLineParser& parser) {
    Console& out = Console::instance();
    ReceiveCommonOptions options;
    bool ok = true;
    if (const auto port = portOption(parser, QStringLiteral("port"), &ok)) options.port = *port;
    if (!ok) return std::nullopt;
    options.discovery = !parser.isSet(QStringLiteral("no-discovery"));
    options.once = parser.isSet(QStringLiteral("once"));
    if (parser.isSet(QStringLiteral("answer-timeout"))) {
        // toInt() clears `ok` for text such as "1.5" or "abc"; 0 and negative numbers parse and
        // are refused by the lower bound.
        options.answerSeconds = parser.value(QStringLiteral("answer-timeout")).toInt(&ok);
        if (!ok || options.answerSeconds < 1) {
            out.error(QStringLiteral("--answer-timeout must be a whole number of seconds, at least 1"));
            return std::nullopt;
        }
    }
    for (const QString& fp : parser.values(QStringLiteral("accept-from"))) {
        const QString normalized = normalizedFingerprint(fp);
        // 32 pairs are 64 digits, and the 31 colons between them make 95 characters. Pairs typed
        // with spaces instead of colons shrink to 64 and are refused.
        if (normalized.size() != 95) {
            out.error(QStringLiteral(
                          "--accept-from \"%1\" is not a fingerprint (32 hexadecimal pairs joined by \":\")")
                          .arg(fp));
            return std::nullopt;
        }
        options.trusted.insert(normalized);
    }
    return options;
}

} // namespace

// On success `*exit` still holds the usage code set below, so the caller has to decide by the
// returned value and not by `*exit`.
std::optional<ReceiveCommonOptions> startReceiveCommand(QCommandLineParser& parser, const QStringList& args,
                                                        const QString& usage, int* exit) {
    if (const auto code = parseCommand(parser, args, usage)) {
        *exit = *code;
        return std::nullopt;
    }
    Console& out = Console::instance();
    *exit = kExitUsage;
    if (!parser.positionalArguments().isEmpty()) {
        out.error(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        out.line(usage);
        return std::nullopt;
    }
    // Needs no exit code of its own: kExitUsage, set above, fits each way this can fail.
    auto options = readReceiveOptions(parser);
    if (!options) return std::nullopt;
    // Comes last, so that a mistake in another option does not leave a new folder behind.
    if (parser.isSet(QStringLiteral("save-dir"))) {
        const QString dir = QFileInfo(parser.value(QStringLiteral("save-dir"))).absoluteFilePath();
        // mkpath() creates missing parents and also succeeds when the folder exists, so the
        // writable test is still needed for a folder that was there before.
        if (!QDir().mkpath(dir) || !QFileInfo(dir).isWritable()) {
            out.error(QStringLiteral("cannot write to the save folder \"%1\"").arg(dir));
            *exit = kExitUnavailable;
            return std::nullopt;
        }
        options->saveDir = dir;
    }
    return options;
}

} // namespace lumaro::cli
