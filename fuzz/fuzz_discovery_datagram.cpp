// Discovery datagrams: any bytes on UDP port 53317, desktop and mobile-flavour readers.
#include "core/protocol/local_device.h"
#include "fuzz_support.h"

using namespace lumaro;

// Gives each input to both datagram readers with a fixed sender, own identity and clock, so the
// same bytes give the same result in every run. A refused datagram is fine; an accepted one must
// keep the checked ranges. The desktop result must also survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QHostAddress source(QStringLiteral("192.168.7.20"));
    static const DatagramSelf self{
        QStringLiteral("SWIFT-OTTER"), {QStringLiteral("192.168.7.10")}, QStringLiteral("AA:BB")};
    static const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000);
    const QByteArray bytes = fuzz::bytesOf(data, size);

    if (const auto device = readDiscoveryDatagram(bytes, source, self, now)) {
        // The address has to be the one the datagram came from, whatever its bytes say.
        FUZZ_CHECK(device->address == source.toString());
        FUZZ_CHECK(device->colorIndex >= 0 && device->colorIndex <= 3);
        FUZZ_CHECK(device->port >= 1 && device->port <= 65535);
        FUZZ_CHECK(device->name == device->name.trimmed());
        FUZZ_CHECK(device->name != self.name);
        FUZZ_CHECK(device->lastSeen == now);
        // What we would announce for it reads back as the same peer.
        const QByteArray again =
            writeDiscoveryDatagram(device->name, device->colorIndex, device->fingerprintText(), device->port);
        const auto reread = readDiscoveryDatagram(again, source, self, now);
        // Port and colour are compared separately, so the check does not depend on operator==
        // covering them.
        FUZZ_CHECK(reread && *reread == *device && reread->port == device->port &&
                   reread->colorIndex == device->colorIndex);
    }
    if (const auto device = readMobileDiscoveryDatagram(bytes, source, self, now)) {
        FUZZ_CHECK(device->address == source.toString());
        FUZZ_CHECK(device->port >= 1 && device->port <= 65535);
    }
    return 0;
}
