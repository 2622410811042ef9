#pragma once

#include "core/net/https_server.h"
#include "core/protocol/offer_body.h"
#include "core/receive/offer_guard.h"

#include <functional>
#include <memory>
#include <optional>
#include <QList>
#include <QSet>

namespace lumaro {

namespace offer_answers {
// {"pending":true,"transferId":…}
void pending(const HttpServerRequestPtr& request, const QString& id);
// {"status":"pending"|"accepted"|"declined"}
void status(const HttpServerRequestPtr& request, std::optional<bool> decision);
// 404 {"error":"Unknown or expired transfer"}
void unknown(const HttpServerRequestPtr& request);
} // namespace offer_answers

// What both receive servers do with the offers that wait for their sender to learn the answer.
// `Offer` is the server's own request type; it has the fields every offer carries. An answered
// offer keeps only what its sender's next ask needs: the files stay with whoever shows the offer
// and, once accepted, with the transfer being received.
template <typename Offer> class PendingOffers {
public:
    using Ptr = std::shared_ptr<Offer>;

    explicit PendingOffers(PendingOfferGuard& guard) : m_guard(guard) {
        m_guard.setCompactor([this] { compact(); });
    }
    ~PendingOffers() { m_guard.setCompactor({}); }
    PendingOffers(const PendingOffers&) = delete;
    PendingOffers& operator=(const PendingOffers&) = delete;

    const QList<Ptr>& all() const { return m_pending; }

    Ptr find(const QString& id) const {
        for (const Ptr& offer : m_pending)
            if (offer->transferId == id) return offer;
        return nullptr;
    }

    // Keeps a parsed offer and answers its sender {"pending":true,"transferId":…}.
    Ptr hold(const HttpServerRequestPtr& request, const QString& id, const QString& senderAddress,
             OfferBody offer) {
        auto held = std::make_shared<Offer>();
        held->transferId = id;
        held->senderName = offer.senderName;
        held->senderColor = offer.senderColor;
        held->files = std::move(offer.files);
        held->senderAddress = senderAddress;
        held->senderFingerprint = offer.senderFingerprint;
        held->provenFingerprint = request->peerFingerprint();
        m_pending.append(held);
        offer_answers::pending(request, id);
        return held;
    }

    // Drops the offer and frees its slot in the guard.
    void forget(const Ptr& offer) {
        m_pending.removeOne(offer);
        m_answered.remove(offer->transferId);
        m_guard.release(offer->transferId);
    }

    // Answered offers shrink to their id, answer and sender address. The decision is taken on
    // the shared offer by whoever shows it, so this runs whenever the answer may have come.
    void compact() {
        for (Ptr& offer : m_pending) {
            if (!offer->decision || m_answered.contains(offer->transferId)) continue;
            auto kept = std::make_shared<Offer>();
            kept->transferId = offer->transferId;
            kept->senderAddress = offer->senderAddress;
            kept->decision = offer->decision;
            m_answered.insert(kept->transferId);
            m_guard.answered(kept->transferId, *kept->decision);
            offer = std::move(kept);
        }
    }

    // The sender withdrew its offer (POST /transfer/cancel): an undecided one is declined for
    // whoever shows it and forgotten at once. The sender asks nothing more about an offer it
    // withdrew, and its slot in the guard is free again. True when it was undecided: whoever
    // shows it must learn that it is gone.
    bool withdraw(const QString& id) {
        const Ptr offer = find(id);
        if (!offer || offer->decision) return false;
        offer->decline();
        forget(offer);
        return true;
    }

    // GET /transfer/result/:transferId: "pending" until the user answers; the answer is told once,
    // then the offer is forgotten.
    void answerResult(const HttpServerRequestPtr& request) {
        const Ptr offer = find(QString::fromUtf8(request->pathParam("transferId")));
        if (!offer) return offer_answers::unknown(request);
        if (offer->decision) forget(offer);
        offer_answers::status(request, offer->decision);
    }

    // The guard gave up on the offer (its lifetime ran out, or it gave way to a sender holding
    // less): it is dropped, and declined when nobody had answered it. True in that case: whoever
    // shows it must learn that it is gone.
    bool expire(const QString& id) {
        const Ptr offer = find(id);
        if (!offer) return false;
        m_pending.removeOne(offer);
        m_answered.remove(id);
        if (offer->decision) return false;
        offer->decline();
        return true;
    }

    void clear() {
        m_pending.clear();
        m_answered.clear();
        m_guard.clear();
    }

private:
    PendingOfferGuard& m_guard;
    QList<Ptr> m_pending;
    QSet<QString> m_answered; // ids already shrunk
};

// Opens a receive server's listener with its routes; null, with the reason in `error`, when the
// port cannot be served.
HttpsServer* openReceiveListener(QObject* owner, const HttpServerLimits& limits, const QSslConfiguration& tls,
                                 const QHostAddress& address, quint16 port,
                                 const std::function<void(HttpsServer&)>& addRoutes, QString* error);
// Closes it: running uploads see their abort handler at once and delete their ".tmp" files.
void closeReceiveListener(HttpsServer*& server);

} // namespace lumaro
