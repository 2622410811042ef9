#pragma once

#include "core/discovery/win_discovery_service.h"
#include "core/protocol/constants.h"

#include <optional>
#include <QCommandLineParser>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumaro::cli {

// Parses a command's arguments. Prints the help (exit 0) or the error and usage (exit 2) and
// returns the exit code when the command must not run.
std::optional<int> parseCommand(QCommandLineParser& parser, const QStringList& args, const QString& usage);

// Loads this device's identity (creating it on the first run). False, with a message, on failure.
bool loadIdentity();

// This device's name for this run: the override when given, else the stored (or a new) name.
QString runDeviceName(const QString& overrideName);

// Options shared by the commands that take part in discovery.
void addDiscoveryOptions(QCommandLineParser& parser);
// A port number option: nothing when absent, `*ok` false when not a port.
std::optional<quint16> portOption(const QCommandLineParser& parser, const QString& name, bool* ok);

// Discovery for this run: the named identity, the chosen UDP port, the announced HTTPS port;
// either discovery's config (desktop or gossip) takes the same options.
template <typename Config>
Config discoveryConfigOf(const QCommandLineParser& parser, int announcedHttpsPort, bool* ok) {
    Config config;
    config.announcedHttpsPort = announcedHttpsPort;
    if (const auto port = portOption(parser, QStringLiteral("discovery-port"), ok); port && *port != 0) {
        config.listenPort = *port;
        config.announcePort = *port;
    }
    return config;
}
inline WinDiscoveryConfig discoveryConfig(const QCommandLineParser& parser, quint16 announcedHttpsPort,
                                          bool* ok) {
    return discoveryConfigOf<WinDiscoveryConfig>(parser, announcedHttpsPort, ok);
}
DiscoveryIdentity discoveryIdentity(const QString& name);

// The fingerprint text form as typed by a user: upper-cased, spaces removed.
QString normalizedFingerprint(const QString& text);

// What both receive commands, the desktop one and the mobile-flavour one, take from the command line
// beside their own options.
struct ReceiveCommonOptions {
    quint16 port = protocol::kHttpsPort;
    QSet<QString> trusted; // normalised fingerprints from --accept-from
    bool discovery = true;
    bool once = false;
    int answerSeconds = protocol::kAnswerWindowSeconds;
    std::optional<QString> saveDir; // --save-dir: absolute, created and writable

    // True when the connection that carried an offer proved one of the --accept-from
    // certificates. What an offer declares never counts: every device's fingerprint is in its
    // announcements for anyone to copy.
    bool trusts(const QString& provenFingerprint) const {
        return !provenFingerprint.isEmpty() && trusted.contains(provenFingerprint);
    }
};
// The offer's "fingerprint:" line: the certificate its connection presented, or that it proved none.
QString offerFingerprintLine(const QString& provenFingerprint, const std::optional<QString>& declared);
// An answer typed at an offer's prompt: "y"/"yes" or "n"/"no" in any case; anything else is
// neither, and the person has been told to answer y or n.
enum class OfferAnswer { yes, no, neither };
OfferAnswer readOfferAnswer(const QString& line);
// --accept-from, --port, --no-discovery (with its help text), --once, --answer-timeout.
void addReceiveOptions(QCommandLineParser& parser, const QString& noDiscoveryHelp);
// The start both receive commands share: the arguments parsed (with --help answered), nothing
// left over, these options and --save-dir read. Prints what is wrong and returns nothing, with
// the exit code in `exit`.
std::optional<ReceiveCommonOptions> startReceiveCommand(QCommandLineParser& parser, const QStringList& args,
                                                        const QString& usage, int* exit);

} // namespace lumaro::cli
