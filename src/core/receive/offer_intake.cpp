/*
 * Takes an offer from its HTTP request to the server's holder in three steps: a slot in the guard,
 * the body, then parsing on a pool thread. The id made here ties the steps together. Since the
 * offer can give way or the server stop between them, the last step asks the guard whether it
 * still holds the id before it answers.
 */
#include "core/receive/offer_intake.h"

#include "core/net/json_answer.h"

#include <nlohmann/json.hpp>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QUuid>

namespace lumaro {

namespace {

// Carries the reader's result back from the pool thread; the error is used only when there is no
// offer.
struct Parsed {
    std::optional<OfferBody> offer;
    QString error;
};

} // namespace

void receiveOffer(PendingOfferGuard& guard, QObject* context, const HttpServerRequestPtr& request,
                  OfferReader read, OfferHolder hold) {
    const QString address = request->peerAddress().protocol() == QAbstractSocket::IPv4Protocol
                                ? request->peerAddress().toString()
                                : QString();
    const OfferLimits& limits = guard.limits();
    const auto length = request->contentLength();
    // A body of exactly the limit passes. Without a declared length this check is skipped, and
    // readBody() enforces the limit instead.
    if (length && *length > quint64(limits.maxOfferBytes)) {
        request->respond(500, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Offer too large")));
        return;
    }
    // The slot is held from now on, so that offers still being read count too.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Giving way to a newcomer before it is held is told the way a full server tells it.
    const auto gaveWay = [request] {
        request->respond(503, json_answer::kContentType,
                         json_answer::error(QStringLiteral("Too many pending offers")));
    };
    // An offer without a declared length is charged the full maxOfferBytes until resize() learns
    // its real size.
    if (const auto refusal =
            guard.admit(id, address, length ? qint64(*length) : limits.maxOfferBytes, gaveWay)) {
        request->respond(refusal->status, json_answer::kContentType, json_answer::error(refusal->error));
        return;
    }
    QPointer<PendingOfferGuard> g(&guard);
    request->setAbortHandler([g, id] {
        if (g) g->release(id);
    });
    request->readBody(limits.maxOfferBytes, [g, context, request, id, address, read = std::move(read),
                                             hold = std::move(hold)](const QByteArray& body, bool tooLarge) {
        if (!g) return;
        if (tooLarge) {
            g->release(id);
            request->respond(500, json_answer::kContentType,
                             json_answer::error(QStringLiteral("Offer too large")));
            return;
        }
        // Does nothing when the offer gave way during the read; the holds() check after parsing
        // then ends the work.
        g->resize(id, body.size());
        auto* watcher = new QFutureWatcher<Parsed>(context);
        QObject::connect(
            watcher, &QFutureWatcherBase::finished, context, [g, watcher, request, id, address, hold] {
                watcher->deleteLater();
                Parsed parsed = watcher->result();
                // The server stopped, or the offer gave way (and was answered).
                if (!g || !g->holds(id)) return;
                if (request->isAborted()) {
                    g->release(id); // the sender left: nobody would ever ask about it
                    return;
                }
                if (!parsed.offer) {
                    g->release(id);
                    request->respond(500, json_answer::kContentType, json_answer::error(parsed.error));
                    return;
                }
                // The guard must leave the Arriving stage before the holder answers: an eviction
                // in between would otherwise call gaveWay and respond to the same request twice.
                g->hold(id);
                hold(id, address, std::move(*parsed.offer));
            });
        // Set after the connection, so that a quick parse cannot finish unnoticed. The task runs
        // off the event loop and therefore touches only its own copies, not the guard or the
        // request.
        watcher->setFuture(QtConcurrent::run([read, body] {
            Parsed parsed;
            parsed.offer = read(body, &parsed.error);
            return parsed;
        }));
    });
}

} // namespace lumaro
