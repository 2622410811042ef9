// The HTTP/1.1 parser (Beast behind our interface) for requests, as the receive server feeds it
// socket bytes, and for responses, as the pinned client does. The first byte picks the size of
// the pieces the bytes arrive in; the rest is the stream.
#include "core/net/http_parser.h"
#include "fuzz_support.h"

using namespace lumaro;

namespace {

void parse(HttpParser::Kind kind, const char* data, size_t size, size_t piece) {
    HttpParser parser(kind);
    quint64 sunk = 0;
    parser.setBodySink([&sunk](const char*, std::size_t len) { sunk += len; });
    QByteArray pending; // what the parser has not consumed yet, as a caller keeps it
    size_t offset = 0;
    while (!parser.isDone() && !parser.hasError()) {
        if (offset < size) {
            const size_t n = std::min(piece, size - offset);
            pending.append(data + offset, qsizetype(n));
            offset += n;
        }
        const std::size_t used = parser.feed(pending.constData(), std::size_t(pending.size()));
        FUZZ_CHECK(used <= std::size_t(pending.size()));
        pending.remove(0, qsizetype(used));
        if (used == 0 && offset >= size) break; // needs bytes that will never come
    }
    if (kind == HttpParser::Kind::Response && !parser.isDone() && !parser.hasError()) parser.feedEof();
    FUZZ_CHECK(parser.bodyBytes() == sunk);
    FUZZ_CHECK(sunk <= size);
    if (parser.hasError()) FUZZ_CHECK(!parser.errorText().isEmpty());
    if (!parser.isHeadDone()) return;
    if (kind == HttpParser::Kind::Request) {
        const HttpRequestHead& head = parser.requestHead();
        FUZZ_CHECK(head.path().size() <= head.target.size());
        FUZZ_CHECK(!head.method.isEmpty());
        if (head.contentLength) FUZZ_CHECK(sunk <= *head.contentLength);
        (void)head.headers.value("content-type");
    } else {
        const HttpResponseHead& head = parser.responseHead();
        FUZZ_CHECK(head.status >= 0 && head.status <= 999);
        if (head.contentLength) FUZZ_CHECK(sunk <= *head.contentLength);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;
    const char* stream = reinterpret_cast<const char*>(data + 1);
    parse(HttpParser::Kind::Request, stream, size - 1, piece);
    parse(HttpParser::Kind::Response, stream, size - 1, piece);
    return 0;
}
