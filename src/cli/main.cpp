// lumaro-cli: a headless front end over the Lumaro core — list nearby devices, send, receive, and
// receive cloud transfers by code.
#include "cli/cli_commands.h"
#include "cli/cli_console.h"
#include "core/platform/descriptor_limit.h"

#include <QCoreApplication>

using namespace lumaro::cli;

namespace {

// Raw string, so the quotes in its last line need no escapes. A new command needs an entry here as
// well as a branch in main, since nothing ties the two together.
const char* kHelp = R"(Usage: lumaro-cli COMMAND [OPTIONS]

Moves files, folders and texts between Lumaro devices on the local network.

Commands:
  list       List the devices heard on the network (--gossip: the mobile-flavour discovery,
             which also learns devices from other devices' lists).
  send       Offer files, folders or a text to a device and send them once accepted.
  receive    Announce this device and receive transfers (--mobile: the mobile-flavour stack).
  identity   Show this device's name and certificate fingerprint.
  cloud      Look up (info) or download a cloud transfer by its code.
  devices    Add, list or remove devices reached by address (networks without broadcast).
  share      Share files, folders or a text at a link any browser on the network can open.

Run "lumaro-cli COMMAND --help" for the options of a command.)";

} // namespace

// Picks a command by the first argument and leaves its options to the matching run function, whose
// return value becomes the exit status.
int main(int argc, char** argv) {
    // The receive server sizes its connection budgets from what the system allows.
    lumaro::platform::raiseDescriptorLimit();
    QCoreApplication app(argc, argv);
    // The same application folders as the desktop application: one device, one identity.
    QCoreApplication::setApplicationName(QStringLiteral("Lumaro"));
    QCoreApplication::setOrganizationName(QStringLiteral("Lumaro"));
    // LUMARO_VERSION must expand to a string literal, because QStringLiteral works on literals.
    // The --version branch reads the value back from here.
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMARO_VERSION));

    QStringList args = app.arguments();
    // Index 0 is the program name. value() gives an empty string when no command was typed, where
    // at() would be out of range.
    const QString command = args.value(1);
    if (command.isEmpty() || command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        Console::instance().line(QString::fromUtf8(kHelp));
        // The same help text counts as a usage error when the command is missing and as success
        // when help was asked for.
        return command.isEmpty() ? kExitUsage : kExitOk;
    }
    if (command == QLatin1String("--version")) {
        Console::instance().line(QStringLiteral("lumaro-cli ") + QCoreApplication::applicationVersion());
        return kExitOk;
    }
    // Drops the command but keeps the program name in front: "lumaro-cli send --help" reaches
    // runSend as "lumaro-cli --help".
    args.removeAt(1);
    if (command == QLatin1String("list")) return runList(args);
    if (command == QLatin1String("send")) return runSend(args);
    if (command == QLatin1String("receive")) return runReceive(args);
    if (command == QLatin1String("identity")) return runIdentity(args);
    if (command == QLatin1String("cloud")) return runCloud(args);
    if (command == QLatin1String("devices")) return runDevices(args);
    if (command == QLatin1String("share")) return runShare(args);
    // The comparisons above are exact and case-sensitive, so "List" ends up here.
    Console::instance().error(QStringLiteral("unknown command \"%1\"").arg(command));
    Console::instance().line(QString::fromUtf8(kHelp));
    return kExitUsage;
}
