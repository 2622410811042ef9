// How long a large offer keeps the receive server's event loop (the window's, in the app) from
// running: a real server on 127.0.0.1, curl posting the offer, and a 5 ms timer that notes its
// longest gap meanwhile. Also prints how long reading the offer takes by itself.
//
//   bench_offer_stall [--entries N]   (default 120000 entries, about 8 MiB)

#include "core/identity/tls_cert_service.h"
#include "core/protocol/offer_body.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace lumaro;

// Measures how long one big offer holds up an event loop that also has to serve a 5 ms timer. The
// server, the timer and the handling of curl's exit share this thread's loop, so while the server
// works on the offer the timer cannot fire, and the delay shows up as a gap between two ticks. The
// body is first read once directly, before the loop runs, which gives a figure to compare the gap
// with. The run ends when curl exits.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"entries", "Offered entries.", "N", "120000"});
    parser.process(app);
    const int entries = parser.value("entries").toInt();

    QTemporaryDir dir;
    FileSecureStore secure(dir.filePath("secure.json"));
    const GeneratedIdentity id = generateIdentity();
    secure.write("tls_cert_pem", id.certificatePem);
    secure.write("tls_private_key_pem", id.privateKeyPem);
    secure.write("tls_cert_fingerprint", fingerprintOfPem(id.certificatePem));
    TlsCertService identity(secure);
    identity.init();
    PreferenceStore prefs(dir.filePath("prefs.json"));
    WinLocalServerService::Options options;
    // Port 0 lets the system pick a free port; server.port() gives the real one for curl's URL.
    options.port = 0;
    options.address = QHostAddress::LocalHost;
    WinLocalServerService server(identity, prefs, options);
    if (!server.start()) return 1;

    QByteArray body = R"({"senderName":"BENCH","files":[)";
    for (int i = 0; i < entries; ++i) {
        if (i) body += ',';
        // An entry with a six-digit index takes 70 bytes with its comma, so 120000 of them come to
        // about 8 MiB.
        body += R"({"name":"holiday-photo-)" + QByteArray::number(i) +
                R"(.jpg","size":123456,"type":"image/jpeg"})";
    }
    body += "]}";
    QFile file(dir.filePath("offer.json"));
    file.open(QIODevice::WriteOnly);
    file.write(body);
    file.close();

    QElapsedTimer direct;
    direct.start();
    const auto parsed = readDesktopOffer(body);
    const qint64 directMs = direct.elapsed();

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Ticks at 5, 10 and 90 ms give gaps of 5 and 80, so worst becomes 80.
        worst = std::max(worst, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticker.start(5);
    QProcess curl;
    QElapsedTimer request;
    QObject::connect(&curl, &QProcess::finished, [&] {
        std::printf("offer: %d entries, %.1f MiB; reading it alone: %lld ms\n", entries,
                    body.size() / 1048576.0, qint64(directMs));
        std::printf("answered in %lld ms; longest event-loop gap meanwhile: %lld ms; answer %s\n",
                    qint64(request.elapsed()), worst, curl.readAllStandardOutput().left(80).constData());
        app.quit();
    });
    // The first 200 ms are left out: last and worst start afresh just before curl is launched.
    QTimer::singleShot(200, [&] {
        last = clock.elapsed();
        worst = 0;
        request.start();
        // -k is needed because the certificate was generated above and no authority vouches for
        // it.
        curl.start("curl", {"-s", "-k", "--data-binary", "@" + file.fileName(), "-H",
                            "Content-Type: application/json",
                            QStringLiteral("https://127.0.0.1:%1/transfer/request").arg(server.port())});
    });
    Q_UNUSED(parsed);
    return app.exec();
}
