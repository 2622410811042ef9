#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// Readers of what a receiving peer answers to a sender: the offer's answer, the poll for the
// user's decision and the answer to an upload. Bodies come from the network: anything that is not
// a JSON object of the expected shape reads as "no usable answer", never as an error thrown.
namespace lumaro::peer_answers {

// POST /transfer/request → {"transferId": "..."}; the mobile-flavour server adds
// "pending": true while its user decides, or "accepted": true when the sender was known.
struct OfferAnswer {
    bool isObject = false; // the body is a JSON object at all
    QString transferId;    // empty when absent, empty or not a text
    bool pending = false;  // "pending" is the JSON value true
    bool accepted = false; // "accepted" is the JSON value true
};
OfferAnswer readOfferAnswer(const QByteArray& body);

enum class Decision { pending, accepted, declined };
// GET /transfer/result/<id> → {"status": "pending" | "accepted" | "declined"}: anything else,
// including a body that is not JSON, is still pending (the sender asks again).
Decision readDecision(const QByteArray& body);

// POST /transfer/send/... → {"cancelled": true} when the receiver has cancelled the transfer.
bool readUploadCancelled(const QByteArray& body);

// Why a receiver refused an upload, as a person may read it: the JSON "error" text, else a plain
// body of at most 120 characters, else "receiver returned <status>".
QString readErrorReason(const QByteArray& body, int status);

} // namespace lumaro::peer_answers
