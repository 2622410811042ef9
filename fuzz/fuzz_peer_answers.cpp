// What a receiving peer answers a sender: the offer's answer, the decision poll, upload answers.
#include "core/protocol/peer_answers.h"
#include "fuzz_support.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytesOf(data, size);
    const peer_answers::OfferAnswer answer = peer_answers::readOfferAnswer(body);
    FUZZ_CHECK(answer.isObject || answer.transferId.isEmpty());
    const peer_answers::Decision decision = peer_answers::readDecision(body);
    // A decision can only come from an object.
    FUZZ_CHECK(decision == peer_answers::Decision::pending || answer.isObject);
    const bool cancelled = peer_answers::readUploadCancelled(body);
    FUZZ_CHECK(!cancelled || answer.isObject);
    return 0;
}
