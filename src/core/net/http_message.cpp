/*
 * Keeps header fields in a list and writes HTTP/1.x heads and complete responses as bytes. Each
 * serializer builds its start line, then appendHeaders() adds the fields and the closing blank
 * line. Text from the caller is filtered on the way into a head, while a response body is appended
 * untouched.
 */
#include "core/net/http_message.h"

namespace lumaro {

namespace {

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Replaces one byte by one space, so the length stays the same: "a\r\nb" becomes "a", two spaces,
// "b". Without the unsigned cast, bytes from 0x80 up could compare as negative where char is
// signed, and UTF-8 text would be blanked.
void appendClean(QByteArray& out, const QByteArray& text) {
    for (const char c : text)
        out.append((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c);
}

void appendHeaders(QByteArray& out, const HttpHeaders& headers) {
    for (const HttpHeader& h : headers.entries()) {
        appendClean(out, h.name);
        out.append(": ");
        appendClean(out, h.value);
        out.append("\r\n");
    }
    out.append("\r\n");
}

// Any version other than 10 is written as HTTP/1.1.
QByteArray versionText(int version) {
    return version == 10 ? QByteArrayLiteral("HTTP/1.0") : QByteArrayLiteral("HTTP/1.1");
}

} // namespace

// The new field goes to the end of the list, not to the place of the one it replaces.
void HttpHeaders::set(const QByteArray& name, const QByteArray& value) {
    remove(name);
    add(name, value);
}

void HttpHeaders::remove(QByteArrayView name) {
    m_entries.removeIf([name](const HttpHeader& h) { return sameName(h.name, name); });
}

bool HttpHeaders::contains(QByteArrayView name) const {
    for (const HttpHeader& h : m_entries)
        if (sameName(h.name, name)) return true;
    return false;
}

// An empty result can also mean a field that is present with an empty value; contains() tells the
// two apart.
QByteArray HttpHeaders::value(QByteArrayView name) const {
    for (const HttpHeader& h : m_entries)
        if (sameName(h.name, name)) return h.value;
    return {};
}

// "/a/b?x=1" gives "/a/b"; percent escapes are left as they are.
QByteArray HttpRequestHead::path() const {
    const qsizetype q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        // Unlisted codes get a generic phrase: 206 gives "OK", 418 "Client Error" and 502 "Server
        // Error".
        return status < 300 ? "OK" : status < 500 ? "Client Error" : "Server Error";
    }
}

QByteArray serializeRequestHead(const HttpRequestHead& head) {
    QByteArray out;
    out.reserve(256);
    appendClean(out, head.method);
    out.append(' ');
    // Stricter than appendClean(): a space counts as well, since it would end the target early and
    // push the rest into the version's place.
    for (const char c : head.target)
        out.append((static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) ? '_' : c);
    out.append(' ');
    out.append(versionText(head.version));
    out.append("\r\n");
    appendHeaders(out, head.headers);
    return out;
}

QByteArray serializeResponseHead(const HttpResponseHead& head) {
    QByteArray out;
    out.reserve(256);
    out.append(versionText(head.version));
    out.append(' ');
    out.append(QByteArray::number(head.status));
    out.append(' ');
    appendClean(out, head.reason.isEmpty() ? reasonPhrase(head.status) : head.reason);
    out.append("\r\n");
    appendHeaders(out, head.headers);
    return out;
}

QByteArray serializeResponse(int status, const QByteArray& contentType, const QByteArray& body,
                             bool keepAlive) {
    HttpResponseHead head;
    head.status = status;
    if (!contentType.isEmpty()) head.headers.add("Content-Type", contentType);
    // Written for an empty body too, as 0, so that on a kept-alive connection the reader knows
    // where the response ends.
    head.headers.add("Content-Length", QByteArray::number(body.size()));
    if (!keepAlive) head.headers.add("Connection", "close");
    return serializeResponseHead(head) + body;
}

} // namespace lumaro
