#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace lumaro {

// Percent-encodes a text as one URI component: its UTF-8 bytes, every byte except A–Z, a–z,
// 0–9 and - _ . ! ~ * ' ( ) written as %XX (upper-case hexadecimal).
QByteArray encodeUriComponent(const QString& text);

// Decodes %XX escapes ("+" stays "+"). A "%" not followed by two hexadecimal digits, or bytes
// that are not valid UTF-8 once decoded, give nothing and set `error`.
std::optional<QString> decodeUriComponent(const QByteArray& component, QString* error = nullptr);

} // namespace lumaro
