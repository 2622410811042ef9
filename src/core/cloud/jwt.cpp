/*
 * Decodes the payload of a JSON Web Token to find when it expires. expiryUtc() does the reading
 * and gives nullopt for whatever it cannot read; the other two functions convert its result to
 * local time or compare it with a given moment.
 */
#include "core/cloud/jwt.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <QByteArray>

namespace lumaro::jwt {

std::optional<QDateTime> expiryUtc(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 2) return std::nullopt;
    QByteArray payload = parts.at(1).toLatin1();
    // Tokens usually drop the "=" fill; base64url decoding wants it back.
    while (payload.size() % 4 != 0)
        payload.append('=');
    // The abort flag turns a foreign character into a failure; by default Qt would skip it and
    // decode the rest.
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::Base64UrlEncoding |
                                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray bytes = decoded.decoded;
    try {
        // nlohmann rejects invalid UTF-8 in strings, as a strict decoder would.
        const auto json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        if (!json.is_object()) return std::nullopt;
        const auto exp = json.find("exp");
        if (exp == json.end() || !exp->is_number()) return std::nullopt;
        const double seconds = exp->get<double>();
        // The bound keeps the later conversion in range: 1e13 seconds are 1e16 milliseconds, well
        // below the 9.2e18 a qint64 holds.
        if (!std::isfinite(seconds) || std::fabs(seconds) > 1e13) return std::nullopt;
        return QDateTime::fromSecsSinceEpoch(qint64(std::trunc(seconds)), Qt::UTC);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QDateTime> _jwtExpiry(const QString& token) {
    const auto utc = expiryUtc(token);
    if (!utc) return std::nullopt;
    return utc->toLocalTime();
}

bool _isTokenExpired(const QString& token, const QDateTime& nowUtc) {
    const auto utc = expiryUtc(token);
    // At exactly the expiry time the result is still false.
    return utc && nowUtc > *utc;
}

} // namespace lumaro::jwt
