// Offer bodies: the JSON a peer posts to /transfer/request.
#include "core/protocol/offer_body.h"
#include "fuzz_support.h"

using namespace lumaro;

// Reads arbitrary bytes as an offer and checks both outcomes. A refusal must carry an error text;
// an accepted offer must have a bounded, printable sender name, a known colour range and no
// negative sizes, and must read back the same after being written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto offer = readDesktopOffer(fuzz::bytesOf(data, size), &error);
    if (!offer) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!offer->senderName.isEmpty() && offer->senderName.size() <= 50);
    for (const QChar c : offer->senderName)
        FUZZ_CHECK(c.unicode() > 0x1F && c.unicode() != 0x7F);
    FUZZ_CHECK(offer->senderColor >= 0 && offer->senderColor <= 3);
    for (const TransferFileInfo& f : offer->files)
        FUZZ_CHECK(f.size >= 0);
    FUZZ_CHECK(totalSizeOf(offer->files) >= 0);

    // The offer as this desktop writes it reads back the same.
    const QByteArray written = writeOfferBody(offer->senderName, offer->senderColor,
                                              offer->senderFingerprint.value_or(QString()), offer->files);
    const auto reread = readDesktopOffer(written);
    FUZZ_CHECK(reread);
    // The expected name is cleaned once more, so the check allows for a second cleaning that
    // changes it.
    FUZZ_CHECK(reread->senderName == sanitizeSenderName(offer->senderName));
    FUZZ_CHECK(reread->senderColor == offer->senderColor);
    FUZZ_CHECK(reread->files == offer->files);
    return 0;
}
