// What a receiving peer answers a sender, desktop or mobile-flavour: the offer's answer, the
// decision poll, upload answers and the reason of a refused upload.
#include "core/protocol/peer_answers.h"
#include "fuzz_support.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytesOf(data, size);
    const peer_answers::OfferAnswer answer = peer_answers::readOfferAnswer(body);
    FUZZ_CHECK(answer.isObject || answer.transferId.isEmpty());
    // The mobile-flavour flags can only come from an object.
    FUZZ_CHECK(answer.isObject || (!answer.pending && !answer.accepted));
    const peer_answers::Decision decision = peer_answers::readDecision(body);
    // A decision can only come from an object.
    FUZZ_CHECK(decision == peer_answers::Decision::pending || answer.isObject);
    const bool cancelled = peer_answers::readUploadCancelled(body);
    FUZZ_CHECK(!cancelled || answer.isObject);
    // A refusal that is no JSON object reads as at most what a line can show.
    const QString reason = peer_answers::readErrorReason(body, 500);
    FUZZ_CHECK(answer.isObject || (!reason.isEmpty() && reason.size() <= 120));
    return 0;
}
