// URI components: the percent-encoded file name of an upload path.
#include "core/protocol/uri_component.h"
#include "fuzz_support.h"

using namespace lumaro;

namespace {

// Checks URI decoding and encoding against each other. Bytes that decode must encode to unreserved
// characters and percent escapes only and decode back to the same text; refused bytes must give an
// error.
bool onlyUnreservedOrEscapes(const QByteArray& encoded) {
    static const QByteArray unreserved("-_.!~*'()");
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            unreserved.contains(c))
            continue;
        // The length test comes first, so a cut-off escape such as "%4" is rejected before the
        // digits are read.
        if (c != '%' || i + 2 >= encoded.size() + 0 || !isxdigit(uchar(encoded[i + 1])) ||
            !isxdigit(uchar(encoded[i + 2])))
            return false;
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString error;
    if (const auto decoded = decodeUriComponent(bytes, &error)) {
        const QByteArray encoded = encodeUriComponent(*decoded);
        FUZZ_CHECK(onlyUnreservedOrEscapes(encoded));
        FUZZ_CHECK(decodeUriComponent(encoded) == decoded);
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    // Any text survives the trip through its encoding.
    const QString text = QString::fromUtf8(bytes);
    const QByteArray encoded = encodeUriComponent(text);
    FUZZ_CHECK(onlyUnreservedOrEscapes(encoded));
    // Here the text need not have come from a valid encoding.
    FUZZ_CHECK(decodeUriComponent(encoded) == std::optional<QString>(text));
    return 0;
}
