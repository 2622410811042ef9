/*
 * Percent-encodes text as a URI component and decodes it again. Both directions work on UTF-8
 * bytes, not on characters, so one character may take several escapes: "é" is the bytes C3 A9 and
 * becomes %C3%A9.
 */
#include "core/protocol/uri_component.h"

#include <QStringDecoder>

namespace lumaro {

namespace {

bool isUnreserved(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-':
    case '_':
    case '.':
    case '!':
    case '~':
    case '*':
    case '\'':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

QByteArray encodeUriComponent(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and the
        // shift below would give a negative index into hex.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.append(char(c));
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0xF]);
        }
    }
    return out;
}

std::optional<QString> decodeUriComponent(const QByteArray& component, QString* error) {
    QByteArray bytes;
    bytes.reserve(component.size());
    for (qsizetype i = 0; i < component.size(); ++i) {
        const char c = component.at(i);
        if (c != '%') {
            bytes.append(c);
            continue;
        }
        // Both digits must lie inside the input, so a trailing "%" or "%4" is reported as a bad
        // escape and nothing is read past the end.
        const bool complete = i + 2 < component.size();
        const int hi = complete ? hexValue(component.at(i + 1)) : -1;
        const int lo = complete ? hexValue(component.at(i + 2)) : -1;
        if (hi < 0 || lo < 0) {
            if (error) *error = QStringLiteral("URI malformed: bad escape at position %1").arg(i);
            return std::nullopt;
        }
        // For "%41" this is 4 * 16 + 1 = 65, the letter A. The index then skips the two digits,
        // and the loop's own step passes the last one.
        bytes.append(char(hi * 16 + lo));
        i += 2;
    }
    // A leading byte-order mark is part of the name, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Decoding waits until all bytes are collected, since a character's bytes may come from
    // separate escapes.
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        if (error) *error = QStringLiteral("URI malformed: escapes do not form UTF-8");
        return std::nullopt;
    }
    return text;
}

} // namespace lumaro
