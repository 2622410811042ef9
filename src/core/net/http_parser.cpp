// The only file that includes Boost.Beast: its headers are heavy and stay out of our interfaces.
#include "core/net/http_parser.h"

#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include <cstdint>
#include <limits>

namespace lumaro {

namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

namespace {

// Makes a deep copy, because Beast's views are only good during the callback that passes them.
QByteArray bytes(string_view s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Hides the template parameter of BeastEngine, whose request and response forms are unrelated
// types, so that Impl can hold either through one pointer.
struct Engine {
    virtual ~Engine() = default;
    virtual std::size_t put(const char* data, std::size_t len, error_code& ec) = 0;
    virtual void putEof(error_code& ec) = 0;
    virtual bool headerDone() const = 0;
    virtual bool done() const = 0;
    virtual void setEager(bool) = 0;
};

// What the callbacks collect. It lives outside the engine, so heads and counters can be read even
// before an engine exists.
struct Shared {
    HttpRequestHead request;
    HttpResponseHead response;
    HttpParser::BodySink sink;
    quint64 bodyBytes = 0;

    // Counts the bytes even when no sink is set. Returning the full size tells Beast that the
    // whole piece was consumed.
    std::size_t body(string_view data) {
        bodyBytes += data.size();
        if (sink && !data.empty()) sink(data.data(), data.size());
        return data.size();
    }
};

// Beast calls the on_*_impl() overrides from within put() and put_eof(), and they copy what was
// parsed into Shared. The instance keeps only a reference, so Shared must outlive it.
template <bool isRequest> class BeastEngine final : public http::basic_parser<isRequest>, public Engine {
public:
    BeastEngine(Shared& shared, quint32 headerLimit, bool skipBody) : m_shared(shared) {
        this->header_limit(headerLimit);
        // body_limit(none) is broken in Boost 1.74; the largest value means "no limit".
        this->body_limit(std::numeric_limits<std::uint64_t>::max());
        if (skipBody) this->skip(true);
    }

    std::size_t put(const char* data, std::size_t len, error_code& ec) override {
        // Qualified with the base class because this override hides Beast's own put().
        return http::basic_parser<isRequest>::put(boost::asio::const_buffer(data, len), ec);
    }
    void putEof(error_code& ec) override { http::basic_parser<isRequest>::put_eof(ec); }
    bool headerDone() const override { return this->is_header_done(); }
    bool done() const override { return this->is_done(); }
    void setEager(bool v) override { this->eager(v); }

private:
    void on_request_impl(http::verb, string_view method, string_view target, int version,
                         error_code&) override {
        m_shared.request.method = bytes(method);
        m_shared.request.target = bytes(target);
        m_shared.request.version = version;
    }
    void on_response_impl(int code, string_view reason, int version, error_code&) override {
        m_shared.response.status = code;
        m_shared.response.reason = bytes(reason);
        m_shared.response.version = version;
    }
    void on_field_impl(http::field, string_view name, string_view value, error_code&) override {
        if constexpr (isRequest) {
            // Repeated fields are kept as separate entries in arrival order.
            m_shared.request.headers.add(bytes(name), bytes(value));
            if (boost::beast::iequals(name, "expect") && boost::beast::iequals(value, "100-continue"))
                m_shared.request.expectContinue = true;
        } else {
            m_shared.response.headers.add(bytes(name), bytes(value));
        }
    }
    // Runs once all header fields are in, when Beast has worked out the framing. The length stays
    // unset when there is no Content-Length, which differs from a declared length of 0.
    void on_header_impl(error_code&) override {
        std::optional<quint64> length;
        if (const auto cl = this->content_length()) length = *cl;
        if constexpr (isRequest) {
            m_shared.request.contentLength = length;
            m_shared.request.chunked = this->chunked();
            m_shared.request.keepAlive = this->keep_alive();
        } else {
            m_shared.response.contentLength = length;
            m_shared.response.chunked = this->chunked();
            m_shared.response.keepAlive = this->keep_alive();
        }
    }
    void on_body_init_impl(boost::optional<std::uint64_t> const&, error_code&) override {}
    std::size_t on_body_impl(string_view body, error_code&) override { return m_shared.body(body); }
    void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override {
        return m_shared.body(body);
    }
    void on_finish_impl(error_code&) override {}

    Shared& m_shared;
};

} // namespace

struct HttpParser::Impl {
    Kind kind;
    quint32 headerLimit;
    bool skipBody = false;
    // Declared before the engine, so it is destroyed after the engine that refers to it.
    Shared shared;
    std::unique_ptr<Engine> engine;
    bool eagerSet = false;
    bool failed = false;
    bool headerTooLarge = false;
    QString error;

    // Creates the engine on first use, which leaves time for setSkipBody() after construction.
    // Once the engine exists, a changed skipBody has no effect, whereas the sink is looked up for
    // each piece of body.
    Engine& get() {
        if (!engine) {
            if (kind == Kind::Request)
                engine = std::make_unique<BeastEngine<true>>(shared, headerLimit, skipBody);
            else
                engine = std::make_unique<BeastEngine<false>>(shared, headerLimit, skipBody);
        }
        return *engine;
    }

    // The failed state is final: feed() then consumes nothing and feedEof() returns at once.
    void fail(const error_code& ec) {
        failed = true;
        headerTooLarge = ec == http::error::header_limit;
        error = QString::fromStdString(ec.message());
    }
};

HttpParser::HttpParser(Kind kind, quint32 headerLimit) : d(std::make_unique<Impl>()) {
    d->kind = kind;
    d->headerLimit = headerLimit;
}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
HttpParser::~HttpParser() = default;

void HttpParser::setBodySink(BodySink sink) {
    d->shared.sink = std::move(sink);
}

void HttpParser::setSkipBody(bool skip) {
    d->skipBody = skip;
}

// Returns how many bytes were consumed, which may be fewer than len; the caller must offer the
// rest again. With a 100-byte head and its 50-byte body in one 150-byte call, it returns 100, and
// a second call with the other 50 passes them to the sink. Bytes left after the message has ended
// are not touched, so one parser handles one message.
std::size_t HttpParser::feed(const char* data, std::size_t len) {
    if (d->failed || len == 0) return 0;
    Engine& engine = d->get();
    if (engine.done()) return 0;
    std::size_t total = 0;
    // Beast returns after each structured element (head, chunk header); keep going until the
    // input is used up, more bytes are needed, the head has just completed, or the message ended.
    while (total < len) {
        // Remembered to spot the very step that completes the head. Stopping there lets the caller
        // inspect the head before any body byte reaches the sink.
        const bool headBefore = engine.headerDone();
        error_code ec;
        const std::size_t n = engine.put(data + total, len - total, ec);
        total += n;
        // Not a failure: an element is still incomplete. Its bytes are not counted in n, so the
        // caller must keep them and pass them again together with what follows.
        if (ec == http::error::need_more) break;
        if (ec) {
            d->fail(ec);
            break;
        }
        if (engine.done()) break;
        if (!headBefore && engine.headerDone()) {
            if (!d->eagerSet) {
                // Eager mode lets one put() run through several body elements. Set any earlier, it
                // would carry on from the head into the body without the stop below.
                engine.setEager(true);
                d->eagerSet = true;
            }
            break;
        }
        // A step that consumed nothing and reported no error would otherwise repeat forever.
        if (n == 0) break;
    }
    return total;
}

// Tells Beast that the connection has ended. That completes a body delimited by the close, while a
// message cut short becomes an error.
void HttpParser::feedEof() {
    if (d->failed) return;
    Engine& engine = d->get();
    if (engine.done()) return;
    error_code ec;
    engine.putEof(ec);
    if (ec) d->fail(ec);
}

// False until the first non-empty feed() or a feedEof() has created the engine.
bool HttpParser::isHeadDone() const {
    return d->engine && d->engine->headerDone();
}
bool HttpParser::isDone() const {
    return d->engine && d->engine->done();
}
bool HttpParser::hasError() const {
    return d->failed;
}
bool HttpParser::isHeaderTooLarge() const {
    return d->headerTooLarge;
}
QString HttpParser::errorText() const {
    return d->error;
}
// The reference points into the parser's own state and stays valid as long as the parser does. The
// fields fill in during parsing, so they are complete only once isHeadDone() is true.
const HttpRequestHead& HttpParser::requestHead() const {
    return d->shared.request;
}
const HttpResponseHead& HttpParser::responseHead() const {
    return d->shared.response;
}
// Counts payload only: chunk headers go to another callback and are not added.
quint64 HttpParser::bodyBytes() const {
    return d->shared.bodyBytes;
}

} // namespace lumaro
