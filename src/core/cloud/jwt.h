#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

// Reads the expiry of a JSON Web Token from its payload. The signature is not checked: the
// service that issued the token checks it on every request; the client only avoids sending a
// token it already knows to be dead.
namespace lumaro::jwt {

// The "exp" claim as a UTC time (fractions of a second dropped); nothing when the token has no
// payload, the payload is not base64url JSON, or "exp" is not a number.
std::optional<QDateTime> expiryUtc(const QString& token);

// `_jwtExpiry`: the expiry in local time.
std::optional<QDateTime> _jwtExpiry(const QString& token);

// `_isTokenExpired`: true only for a readable expiry that lies before `nowUtc`.
bool _isTokenExpired(const QString& token, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());

} // namespace lumaro::jwt
