#pragma once

#include "core/net/http_message.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <QString>

namespace lumaro {

// Incremental HTTP/1.1 parser for one message (request or response). It never buffers: the caller
// owns the bytes, feeds them, and keeps what was not consumed for the next call. Body bytes are
// handed to the body sink as they are parsed, for Content-Length and chunked bodies alike.
class HttpParser {
public:
    enum class Kind { Request, Response };
    static constexpr quint32 kDefaultHeaderLimit = 16 * 1024;

    explicit HttpParser(Kind kind, quint32 headerLimit = kDefaultHeaderLimit);
    ~HttpParser();
    HttpParser(const HttpParser&) = delete;
    HttpParser& operator=(const HttpParser&) = delete;

    // Receives body bytes; the view is valid only during the call.
    using BodySink = std::function<void(const char* data, std::size_t len)>;
    void setBodySink(BodySink sink);
    // Parse a response to HEAD: no body whatever the header says. Call before feeding.
    void setSkipBody(bool skip);

    // Parses from `data` and returns how many bytes were consumed. Parsing stops once the head is
    // complete (the caller may then decide about the body before feeding again) and at the end of
    // the message; bytes after the message are left unconsumed.
    std::size_t feed(const char* data, std::size_t len);
    // The connection ended: completes a response whose body runs until the close.
    void feedEof();

    bool isHeadDone() const;
    bool isDone() const;
    bool hasError() const;
    bool isHeaderTooLarge() const;
    QString errorText() const;

    const HttpRequestHead& requestHead() const;
    const HttpResponseHead& responseHead() const;
    // Body bytes parsed so far (decoded, for chunked bodies).
    quint64 bodyBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace lumaro
