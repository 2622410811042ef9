// Upload throughput and memory of the LAN transport: a real receive server in a child process
// and the real pinned client in this one, over TLS on 127.0.0.1, writing into the save folder.
//
//   bench_receive_upload [--size-mib N] [--dir DIR] [--verify]
//
// Prints MB/s and each side's peak resident memory (VmHWM). The server's figure shows whether it
// buffers files: a 1 GiB upload must leave it near its idle size.

#include "core/identity/tls_cert_service.h"
#include "core/net/lan_http_client.h"
#include "core/protocol/offer_body.h"
#include "core/protocol/uri_component.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace lumaro;

namespace {

// Times one file upload between two processes and reports speed, memory and CPU time. main starts
// its own executable again with --serve; that child runs the server, reports through READY, STORED
// and VMHWM lines on its standard output, and stops when its standard input closes. The parent
// keeps a fixed order: write the source, wait for READY, post the offer, poll until accepted,
// upload, wait for STORED, close the input, wait for VMHWM. Callbacks fill local variables that
// main's loops watch while they process events. Memory is read from /proc/self/status, so each
// process has to report its own.
qint64 statusKib(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// VmHWM is the highest resident size since the process started and does not fall when memory is
// freed. -1 means that it could not be read.
qint64 peakRssKib() {
    return statusKib("VmHWM:");
}

// Adds user and system time. For example, 1 s 500000 us of user time and 0 s 250000 us of system
// time give 1 + 0.75 = 1.75. who selects this process or its children that have ended and been
// waited for.
double cpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Hashes the file through the device rather than from one big array. An unreadable file gives an
// empty result.
QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Child: a receive server that accepts every offer, reports where files went, and its peak memory
// when its standard input closes.
int serve(const QString& dir) {
    const GeneratedIdentity id = generateIdentity();
    FileSecureStore secure(QDir(dir).filePath("secure.json"));
    secure.write("tls_cert_pem", id.certificatePem);
    secure.write("tls_private_key_pem", id.privateKeyPem);
    secure.write("tls_cert_fingerprint", fingerprintOfPem(id.certificatePem));
    TlsCertService identity(secure);
    identity.init();
    PreferenceStore prefs(QDir(dir).filePath("prefs.json"));
    // The save folder lies inside the bench's own working folder, so the stored copy goes away
    // with it.
    prefs.setString("win_save_path", QDir(dir).filePath("save"));
    WinLocalServerService::Options options;
    options.port = 0;
    options.address = QHostAddress::LocalHost;
    WinLocalServerService service(identity, prefs, options);
    QObject::connect(&service, &WinLocalServerService::onTransferRequest, &service,
                     [&service](const WinIncomingTransferRequestPtr& request) {
                         // Each offer is accepted at once, without a person deciding, which is
                         // what lets the parent's polling end.
                         request->accept();
                         service.registerAcceptedTransfer(request);
                     });
    QObject::connect(&service, &WinLocalServerService::onTransferComplete, &service,
                     [](const TransferCompleteEvent& e) {
                         std::printf("STORED %s\n", qPrintable(e.savedPaths.value(0)));
                         // Standard output is a pipe here and therefore block buffered; without
                         // the flush the parent would go on waiting for this line.
                         std::fflush(stdout);
                     });
    if (!service.start()) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    // The parent needs both values: the port because the system chose it, and the fingerprint
    // because its client pins the certificate by it.
    std::printf("READY %u %s\n", service.port(), qPrintable(identity.fingerprint()));
    std::fflush(stdout);
    // LUMARO_BENCH_TRACE=1: the server's resident memory every 100 ms, on standard error.
    QTimer trace;
    QObject::connect(&trace, &QTimer::timeout,
                     [] { std::fprintf(stderr, "server RSS %lld KiB\n", statusKib("VmRSS:")); });
    // Only the presence of the variable is tested, so any value turns the trace on, even 0.
    if (qEnvironmentVariableIsSet("LUMARO_BENCH_TRACE")) trace.start(100);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [] {
        char buf[64];
        // 0 means that the parent closed its end, and a negative result is treated the same way.
        // Bytes that do arrive are read and dropped; left unread, they would make the notifier
        // fire again and again.
        if (::read(0, buf, sizeof buf) <= 0) {
            std::printf("VMHWM %lld\n", peakRssKib());
            std::fflush(stdout);
            qApp->quit();
        }
    });
    return QCoreApplication::exec();
}

// Writes the file in blocks of 1 MiB, refilled with random data each time, so memory use does not
// grow with the file size. The last write is cut to what is left. An empty path means that the
// file could not be opened.
QString makeSource(const QString& path, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    QByteArray block(1 << 20, '\0');
    auto* rng = QRandomGenerator::global();
    for (qint64 left = bytes; left > 0; left -= block.size()) {
        rng->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    return path;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"serve", "Run the receiving side in DIR.", "DIR"},
                       {"size-mib", "Upload size in MiB (default 1024).", "N", "1024"},
                       {"dir", "Working folder (default: a temporary one).", "DIR"},
                       {"verify", "Compare SHA-256 of source and stored file."}});
    parser.addHelpOption();
    parser.process(app);
    if (parser.isSet("serve")) return serve(parser.value("serve"));

    // With --dir, a uniquely named folder is made inside DIR, which must already exist. Either way
    // the folder and its contents are removed when tmp goes out of scope.
    QTemporaryDir tmp(parser.isSet("dir") ? QDir(parser.value("dir")).filePath("bench-XXXXXX") : QString());
    if (!tmp.isValid()) return 1;
    const qint64 size = parser.value("size-mib").toLongLong() * 1024 * 1024;
    std::printf("preparing a %lld MiB source file in %s\n", size >> 20, qPrintable(tmp.path()));
    const QString source = makeSource(tmp.filePath("source.bin"), size);
    QDir().mkpath(tmp.filePath("server"));

    QProcess server;
    // The child's error output goes straight to the terminal, which keeps the trace and error
    // messages out of the lines parsed below.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(app.applicationFilePath(), {"--serve", tmp.filePath("server")});
    quint16 port = 0;
    QString fingerprint, storedPath;
    qint64 serverPeak = -1;
    QObject::connect(&server, &QProcess::readyReadStandardOutput, &app, [&] {
        // Only whole lines are taken; a partial one stays buffered until the next signal.
        while (server.canReadLine()) {
            const QList<QByteArray> words = server.readLine().trimmed().split(' ');
            if (words.value(0) == "READY") {
                port = words.value(1).toUShort();
                fingerprint = QString::fromLatin1(words.value(2));
            } else if (words.value(0) == "STORED") {
                storedPath = QString::fromUtf8(words.value(1));
            } else if (words.value(0) == "VMHWM") {
                serverPeak = words.value(1).toLongLong();
            }
        }
    });
    // The state test ends the wait if the child exits before it has printed READY; port is then
    // still 0.
    while (port == 0 && server.state() != QProcess::NotRunning)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    if (port == 0) return 1;

    LanHttpClient client("127.0.0.1", port, fingerprint);
    bool done = false;
    LanHttpResponse last;
    // Turns a callback request into a blocking step. done is cleared on entry, so finished has to
    // run from the event loop, after send or uploadFile has returned.
    auto wait = [&] {
        done = false;
        while (!done)
            app.processEvents(QEventLoop::WaitForMoreEvents);
    };
    auto finished = [&](const LanHttpResponse& r) {
        last = r;
        done = true;
    };

    LanHttpRequest offer;
    offer.method = "POST";
    offer.target = "/transfer/request";
    offer.headers.add("Content-Type", "application/json");
    offer.body = writeOfferBody("BENCH", 0, "", {{"source.bin", size, "application/octet-stream"}});
    client.send(offer, finished);
    wait();
    const QString transferId = QJsonDocument::fromJson(last.body).object().value("transferId").toString();
    // The offer's answer supplies the id, and the decision is asked for separately, every 50 ms,
    // until the status reads accepted.
    for (;;) {
        LanHttpRequest poll;
        poll.target = "/transfer/result/" + transferId.toUtf8();
        client.send(poll, finished);
        wait();
        if (QJsonDocument::fromJson(last.body).object().value("status").toString() == "accepted") break;
        QThread::msleep(50);
    }

    LanHttpRequest upload;
    upload.method = "POST";
    upload.target = "/transfer/send/" + transferId.toUtf8() + "/" + encodeUriComponent("source.bin");
    upload.headers.add("Content-Type", "application/octet-stream");
    // Taken right before the upload, so that writing the source file and the polling do not count
    // towards the client's CPU time.
    const double clientCpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    client.uploadFile(upload, source, {}, finished);
    wait();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!last.ok() || last.status != 200) {
        std::fprintf(stderr, "upload failed: %s %d %s\n", qPrintable(last.error), last.status,
                     last.body.constData());
        return 1;
    }
    // Read before the optional hashing. The figure still covers the process from its start,
    // including the preparation of the source.
    const qint64 clientPeak = peakRssKib();
    const double clientCpu = cpuSeconds(RUSAGE_SELF) - clientCpuBefore;
    // The STORED line travels by pipe and the upload's answer by socket, so the answer may be here
    // first.
    while (storedPath.isEmpty() && server.state() != QProcess::NotRunning)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    // Closing the child's input is its signal to print VMHWM and quit.
    server.closeWriteChannel();
    while (serverPeak < 0 && server.state() != QProcess::NotRunning)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    // The child must have ended and been waited for before RUSAGE_CHILDREN includes its CPU time.
    server.waitForFinished(10000);

    std::printf("upload of %lld MiB into %s\n", size >> 20, qPrintable(storedPath));
    std::printf("  time        %.2f s\n", seconds);
    // 1024 MiB in 2 s prints as 537 MB/s (512 MiB/s).
    std::printf("  throughput  %.0f MB/s (%.0f MiB/s)\n", size / seconds / 1e6, size / seconds / 1048576.0);
    std::printf("  server peak RSS (VmHWM)  %.1f MiB\n", serverPeak / 1024.0);
    std::printf("  client peak RSS (VmHWM)  %.1f MiB\n", clientPeak / 1024.0);
    // CPU time tells the cost of the path even when other work shares the cores.
    std::printf("  CPU time    client %.2f s during the upload, server %.2f s in all\n", clientCpu,
                cpuSeconds(RUSAGE_CHILDREN));
    if (QFileInfo(storedPath).size() != size) {
        std::fprintf(stderr, "stored file has the wrong size\n");
        return 1;
    }
    if (parser.isSet("verify")) {
        const bool same = sha256Of(source) == sha256Of(storedPath);
        std::printf("  SHA-256     %s\n", same ? "identical" : "DIFFERENT");
        if (!same) return 1;
    }
    return 0;
}
