#include "core/util/visible_text.h"

#include <algorithm>

namespace lumaro::text {

bool isUnsafeForTerminal(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true; // C0, DEL, C1
    switch (c) {
    case 0x061C: // arabic letter mark
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
        return true;
    default:
        break;
    }
    if (c >= 0x202A && c <= 0x202E) return true; // embeddings and overrides
    if (c >= 0x2066 && c <= 0x2069) return true; // isolates
    return false;
}

QString escapeControls(const QString& text) {
    // Every character escaped here lies in the basic plane, so walking UTF-16 units is enough and
    // keeps surrogate pairs (emoji) untouched.
    const auto unsafe = [](QChar ch) { return isUnsafeForTerminal(ch.unicode()); };
    if (std::none_of(text.begin(), text.end(), unsafe)) return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        if (!unsafe(ch))
            out.append(ch);
        else if (ch.unicode() < 0x80)
            out.append(QStringLiteral("\\x%1").arg(uint(ch.unicode()), 2, 16, QLatin1Char('0')));
        else
            out.append(QStringLiteral("\\u%1").arg(uint(ch.unicode()), 4, 16, QLatin1Char('0')));
    }
    return out;
}

QString terminalSafeJson(const QByteArray& compactJson) {
    const QString json = QString::fromUtf8(compactJson);
    QString out;
    out.reserve(json.size());
    for (const QChar c : json) {
        // Outside strings JSON holds only ASCII punctuation, digits and letters: every match
        // is inside a string, where an escape means the same character.
        if (c.unicode() >= 0x7f && isUnsafeForTerminal(c.unicode()))
            out += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace lumaro::text
