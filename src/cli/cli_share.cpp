// lumaro-cli share: serves files, a folder or a text at a link that any browser on the network can
// open, and reports the downloads as they happen.
#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "cli/cli_console.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/https_server.h"
#include "core/share/link_share.h"
#include "core/util/qr_matrix.h"
#include "core/util/transfer_texts.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTimer>

namespace lumaro::cli {

namespace {

// The code in Unicode half blocks, two rows of modules per line, with the four-module quiet zone
// readers expect. On a terminal the colours are set so the code is dark on light whatever the
// terminal's own colours.
QStringList terminalQrLines(const QString& text, bool colours) {
    QStringList lines;
    const QrMatrix qr = encodeQr(text);
    // An empty list makes the caller print no code at all; the link itself has already been
    // printed as text.
    if (qr.size == 0) return lines;
    constexpr int kQuiet = 4;
    // Shifts the coordinates so that (0, 0) on the screen is (-4, -4) in the matrix. The quiet
    // zone depends on qr.dark() answering false for positions outside the code.
    auto dark = [&](int x, int y) { return qr.dark(x - kQuiet, y - kQuiet); };
    const int side = qr.size + 2 * kQuiet;
    // Each text line covers two rows. A code of 21 modules has a side of 29 and gives 15 lines;
    // the last one starts at y = 28 and has no lower row, which is why bottom tests y + 1 against
    // the side.
    for (int y = 0; y < side; y += 2) {
        QString row;
        if (colours) row += QStringLiteral("\x1b[30;107m");
        for (int x = 0; x < side; ++x) {
            const bool top = dark(x, y);
            const bool bottom = y + 1 < side && dark(x, y + 1);
            // The four cases are both halves dark, upper only, lower only, and neither. Dark
            // modules are drawn in the foreground colour and light ones left as background.
            row += top && bottom ? QChar(0x2588)
                   : top         ? QChar(0x2580)
                   : bottom      ? QChar(0x2584)
                                 : QLatin1Char(' ');
        }
        // Reset at the end of every row, so the light background does not run on past the code.
        if (colours) row += QStringLiteral("\x1b[0m");
        lines << row;
    }
    return lines;
}

// These words go into the JSON events, so scripts depend on them; changing one changes the output
// format. There is no default case, which lets a compiler warn when a new state is not handled.
// The empty string is for a value outside the enumeration.
QString stateName(ShareDownload::State s) {
    switch (s) {
    case ShareDownload::State::running:
        return QStringLiteral("running");
    case ShareDownload::State::done:
        return QStringLiteral("done");
    case ShareDownload::State::stopped:
        return QStringLiteral("stopped");
    case ShareDownload::State::failed:
        return QStringLiteral("failed");
    }
    return {};
}

// Shared by the "download" and "progress" events, so both have the same fields. The byte counts
// are passed as double, the number type of JSON in Qt, which is exact for whole numbers up to
// 2^53.
QJsonObject downloadFields(const ShareDownload& d) {
    return {{QStringLiteral("id"), d.id},
            {QStringLiteral("address"), d.address},
            {QStringLiteral("item"), d.item},
            {QStringLiteral("state"), stateName(d.state)},
            {QStringLiteral("bytes"), double(d.bytes)},
            {QStringLiteral("total"), double(d.total)}};
}

// An empty item stands for the download of everything as one archive. The JSON fields keep it
// empty; just the text output gets these words.
QString itemText(const ShareDownload& d) {
    return d.item.isEmpty() ? QStringLiteral("all files (zip)") : peerText(d.item);
}

} // namespace

// Starts the server and the share, prints the link, then stays in the event loop until the share
// stops. The handlers capture locals of this function by reference, which holds because it does
// not return while the loop runs.
int runShare(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shares files, folders or a text at a link that a browser on the same network can open."));
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("Files and folders to share."),
                                 QStringLiteral("PATH..."));
    parser.addOption({QStringLiteral("text"), QStringLiteral("Share this text instead of files."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("pin"), QStringLiteral("Protect the link with a new 6-digit PIN.")});
    parser.addOption(
        {QStringLiteral("once"), QStringLiteral("Stop sharing after the first complete download.")});
    parser.addOption({QStringLiteral("port"),
                      QStringLiteral("HTTPS port to serve (default %1).").arg(protocol::kHttpsPort),
                      QStringLiteral("PORT")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print events as JSON lines (sharing, download, "
                                                             "progress, stopped) for scripts.")});
    if (auto exit =
            parseCommand(parser, args,
                         QStringLiteral("Usage: lumaro-cli share PATH... [--pin] [--once] [--json]\n"
                                        "       lumaro-cli share --text TEXT [--pin] [--once] [--json]")))
        return *exit;
    Console& out = Console::instance();
    out.setJsonEvents(parser.isSet(QStringLiteral("json")));
    const QStringList paths = parser.positionalArguments();
    const bool text = parser.isSet(QStringLiteral("text"));
    // Refuses both wrong combinations in one test: paths together with --text, and neither of
    // them.
    if (paths.isEmpty() == !text) {
        out.error(QStringLiteral("give the paths to share, or --text"));
        return kExitUsage;
    }
    bool ok = true;
    // On a bad option the default is filled in too, but the test of ok right after it returns
    // before that value is used.
    const quint16 port = portOption(parser, QStringLiteral("port"), &ok).value_or(protocol::kHttpsPort);
    if (!ok) return kExitUsage;

    ShareSelection selection;
    if (text) {
        selection = textShareSelection(parser.value(QStringLiteral("text")));
    } else {
        QString error;
        auto collected = collectShareSelection(paths, &error);
        if (!collected) {
            out.error(peerText(error));
            return kExitUsage;
        }
        selection = *collected;
    }
    // Must come before the server is set up, since the TLS context and the fingerprint are taken
    // from the identity.
    if (!loadIdentity()) return kExitFailed;
    TlsCertService& identity = TlsCertService::instance();

    // The service asks for the fingerprint and the device name through callbacks instead of being
    // given fixed values. It is declared before the server and so outlives it, which matters
    // because the server's routes lead into it.
    LinkShareService service([&identity] { return identity.fingerprint(); },
                             [] { return runDeviceName(QString()); });
    HttpsServer server;
    // The routes are installed before listening starts, so the first request already finds them.
    service.installRoutes(server);
    if (!server.listen(identity.getServerContext(), QHostAddress(QHostAddress::AnyIPv4), port)) {
        out.error(QStringLiteral("cannot serve port %1: %2").arg(port).arg(server.errorString()));
        return kExitUnavailable;
    }
    const bool once = parser.isSet(QStringLiteral("once"));
    // An empty PIN means the link is not protected; the PIN line further down is skipped in that
    // case.
    LinkShare* share = service.startShare(
        selection, parser.isSet(QStringLiteral("pin")) ? LinkShareService::makePin(6) : QString(), once,
        &service);
    // Built after listen(), because the port is read back from the server rather than taken from
    // the option.
    const QString link =
        LinkShareService::linkFor(LinkShareService::lanAddress(), server.serverPort(), share->token());

    out.event(QStringLiteral("sharing"), {{QStringLiteral("link"), link},
                                          {QStringLiteral("pin"), share->pin()},
                                          {QStringLiteral("fingerprint"), identity.fingerprint()},
                                          {QStringLiteral("files"), int(selection.files.size())},
                                          {QStringLiteral("bytes"), double(selection.totalSize())}});
    out.line(QStringLiteral("Sharing %1 at")
                 .arg(text ? QStringLiteral("a text")
                           : QStringLiteral("%1 file(s), %2")
                                 .arg(selection.files.size())
                                 .arg(transfer_texts::sizeText(selection.totalSize()))));
    out.line(QStringLiteral("  ") + link);
    // The code is left out with --json, where the link is already in the "sharing" event. Colours
    // are used only if the console accepts escape codes.
    if (!out.jsonEvents()) {
        for (const QString& row : terminalQrLines(link, out.usesEscapeCodes()))
            out.line(row);
    }
    if (!share->pin().isEmpty()) out.line(QStringLiteral("PIN: ") + share->pin());
    out.line(QStringLiteral("Fingerprint (the browser shows it too): ") + identity.fingerprint());
    out.line(QStringLiteral("Press Ctrl-C to stop sharing."));

    // The handlers are connected after the share has started but before the loop runs. The share
    // is also the context object, so they go away with it.
    QObject::connect(share, &LinkShare::downloadStarted, share, [&out](const ShareDownload& d) {
        out.event(QStringLiteral("download"), downloadFields(d));
        // Ends a progress line that another download may have left open, so this message starts on
        // a line of its own.
        out.endProgress();
        out.line(QStringLiteral("%1 is downloading %2").arg(d.address, itemText(d)));
    });
    QObject::connect(share, &LinkShare::downloadChanged, share, [&out](const ShareDownload& d) {
        // A running download only refreshes the progress. Any other state is final and is reported
        // as a "download" event and a line of text.
        if (d.state == ShareDownload::State::running) {
            out.progressEvent(downloadFields(d));
            out.progress(
                QStringLiteral("%1: %2 of %3")
                    .arg(itemText(d), transfer_texts::sizeText(d.bytes), transfer_texts::sizeText(d.total)));
            return;
        }
        out.event(QStringLiteral("download"), downloadFields(d));
        out.endProgress();
        const QString how = d.state == ShareDownload::State::done ? QStringLiteral("downloaded")
                            : d.state == ShareDownload::State::stopped
                                ? QStringLiteral("was stopped downloading")
                                : QStringLiteral("did not finish");
        // Shows the bytes counted so far, not the total, so a stopped or failed download tells how
        // far it got.
        out.line(QStringLiteral("%1 %2 %3 (%4)")
                     .arg(d.address, how, itemText(d), transfer_texts::sizeText(d.bytes)));
    });
    // Captured by reference and read when the posted exit runs. It keeps the success code, so
    // ending the share with Ctrl-C returns success, unlike an interrupted send.
    int code = kExitOk;
    QObject::connect(share, &LinkShare::stopped, qApp, [&out, &code] {
        out.endProgress();
        out.event(QStringLiteral("stopped"));
        out.line(QStringLiteral("Stopped sharing."));
        // Let the cut connections go before the loop ends.
        QTimer::singleShot(0, qApp, [&code] { QCoreApplication::exit(code); });
    });
    SignalWatcher watcher;
    // An interrupt does not leave the loop directly. It stops the share, whose stopped signal
    // prints the closing lines and then ends the loop, so the "stopped" event is written in this
    // case too.
    QObject::connect(&watcher, &SignalWatcher::interrupted, share, [share] { share->stop(); });
    const int result = QCoreApplication::exec();
    // Closed once the loop has ended, while the service and the share behind the routes still
    // exist.
    server.close();
    return result;
}

} // namespace lumaro::cli
