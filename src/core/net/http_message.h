#pragma once

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace lumaro {

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};

// Header fields in arrival (or writing) order; names compare case-insensitively.
class HttpHeaders {
public:
    void add(const QByteArray& name, const QByteArray& value) { m_entries.append({name, value}); }
    // Replaces every field of this name by one.
    void set(const QByteArray& name, const QByteArray& value);
    void remove(QByteArrayView name);
    bool contains(QByteArrayView name) const;
    // The first value of this name, or an empty array.
    QByteArray value(QByteArrayView name) const;
    const QList<HttpHeader>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QList<HttpHeader> m_entries;
};

struct HttpRequestHead {
    QByteArray method; // "GET", "POST", …
    QByteArray target; // as sent: path and optional "?query", still percent-encoded
    int version = 11;  // 10 or 11
    HttpHeaders headers;
    // Framing as the parser understood it (filled by HttpParser; ignored when writing).
    std::optional<quint64> contentLength;
    bool chunked = false;
    bool keepAlive = true;
    bool expectContinue = false;

    // The target without its query.
    QByteArray path() const;
};

struct HttpResponseHead {
    int status = 0;
    QByteArray reason;
    int version = 11;
    HttpHeaders headers;
    std::optional<quint64> contentLength;
    bool chunked = false;
    bool keepAlive = true;
};

// The standard reason phrase of a status ("OK", "Not Found", …).
QByteArray reasonPhrase(int status);

// Request line or status line, the header fields as given, and the blank line. Control characters
// in any field are replaced by spaces so that no value can start a new header line.
QByteArray serializeRequestHead(const HttpRequestHead& head);
QByteArray serializeResponseHead(const HttpResponseHead& head);

// A complete response with Content-Type (when not empty), Content-Length and, unless kept alive,
// "Connection: close".
QByteArray serializeResponse(int status, const QByteArray& contentType, const QByteArray& body,
                             bool keepAlive);

} // namespace lumaro
