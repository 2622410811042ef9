// A gossip peer's answer to GET /discovery/peers: any bytes another device sends back.
#include "core/protocol/peer_list.h"
#include "fuzz_support.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000);
    const QList<LocalDevice> peers = readPeerList(fuzz::bytesOf(data, size), now);
    for (const LocalDevice& d : peers) {
        // Another peer's word never sends us anywhere implausible, and names stay bounded.
        FUZZ_CHECK(isPlausibleReportedAddress(d.address));
        FUZZ_CHECK(isPlausibleServerPort(d.port));
        FUZZ_CHECK(d.name == boundedDeviceName(d.name));
        FUZZ_CHECK(d.lastSeen == now);
    }
    // What we would answer for these peers reads back as the same peers.
    const QList<LocalDevice> reread = readPeerList(writePeerList(peers), now);
    FUZZ_CHECK(reread.size() == peers.size());
    for (qsizetype i = 0; i < peers.size(); ++i)
        FUZZ_CHECK(reread[i] == peers[i] && reread[i].port == peers[i].port &&
                   reread[i].colorIndex == peers[i].colorIndex &&
                   reread[i].fingerprintText() == peers[i].fingerprintText());
    return 0;
}
