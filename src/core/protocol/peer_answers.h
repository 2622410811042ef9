#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// Readers of what a receiving peer answers to a sender: the offer's answer, the poll for the
// user's decision and the answer to an upload. Bodies come from the network: anything that is not
// a JSON object of the expected shape reads as "no usable answer", never as an error thrown.
namespace lumaro::peer_answers {

// POST /transfer/request → {"transferId": "..."}.
struct OfferAnswer {
    bool isObject = false; // the body is a JSON object at all
    QString transferId;    // empty when absent, empty or not a text
};
OfferAnswer readOfferAnswer(const QByteArray& body);

enum class Decision { pending, accepted, declined };
// GET /transfer/result/<id> → {"status": "pending" | "accepted" | "declined"}: anything else,
// including a body that is not JSON, is still pending (the sender asks again).
Decision readDecision(const QByteArray& body);

// POST /transfer/send/... → {"cancelled": true} when the receiver has cancelled the transfer.
bool readUploadCancelled(const QByteArray& body);

} // namespace lumaro::peer_answers
