/*
 * Resolves service addresses and sign-in settings when asked: a non-blank environment variable
 * wins, otherwise the compiled-in default applies. Nothing is cached, so a changed variable shows
 * in the next call. The site address is the root from which the page and receive addresses, and
 * the fallback manifest address, are built.
 */
#include "core/update/product_urls.h"

#include <QtGlobal>

// Build-time defaults; CMake passes the configured values.
#ifndef LUMARO_CLOUD_API_URL_DEFAULT
#define LUMARO_CLOUD_API_URL_DEFAULT "https://api.lumaro.app"
#endif
#ifndef LUMARO_OAUTH_CLIENT_ID_DEFAULT
#define LUMARO_OAUTH_CLIENT_ID_DEFAULT ""
#endif
#ifndef LUMARO_OAUTH_CLIENT_SECRET_DEFAULT
#define LUMARO_OAUTH_CLIENT_SECRET_DEFAULT ""
#endif
#ifndef LUMARO_OAUTH_AUTH_URL_DEFAULT
#define LUMARO_OAUTH_AUTH_URL_DEFAULT "https://accounts.google.com/o/oauth2/v2/auth"
#endif
#ifndef LUMARO_OAUTH_TOKEN_URL_DEFAULT
#define LUMARO_OAUTH_TOKEN_URL_DEFAULT "https://oauth2.googleapis.com/token"
#endif
#ifndef LUMARO_SITE_URL_DEFAULT
#define LUMARO_SITE_URL_DEFAULT "https://lumaro.app"
#endif

namespace lumaro::product {

namespace {

// Unset, empty and whitespace-only variables all give the fallback, so a variable cannot blank out
// a setting whose default is not empty.
QString fromEnvironmentText(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name).trimmed();
    return value.isEmpty() ? fallback : value;
}

QUrl fromEnvironment(const char* name, const QString& fallback) {
    return QUrl(fromEnvironmentText(name, fallback));
}

// Drops all slashes at the end ("a//" becomes "a"), so that appending "/path" never doubles the
// slash at the join.
QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

QUrl siteBaseUrl() {
    return fromEnvironment("LUMARO_SITE_URL", QString::fromLatin1(LUMARO_SITE_URL_DEFAULT));
}

QUrl updateManifestUrl() {
    // Overriding LUMARO_SITE_URL moves the manifest too, unless the manifest has its own variable.
    return fromEnvironment("LUMARO_UPDATE_MANIFEST_URL",
                           withoutTrailingSlash(siteBaseUrl().toString()) + QStringLiteral("/version.json"));
}

QUrl sitePageUrl(const QString& path) {
    const QString base = withoutTrailingSlash(siteBaseUrl().toString());
    // "terms" and "/terms" give the same address.
    return QUrl(path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path);
}

QUrl siteReceiveUrl(const QString& code) {
    return QUrl(withoutTrailingSlash(siteBaseUrl().toString()) + QStringLiteral("/receive/") +
                QString::fromLatin1(QUrl::toPercentEncoding(code)));
}

QUrl cloudApiBaseUrl() {
    // The result ends without a slash, so an appended path must bring its own.
    return QUrl(withoutTrailingSlash(
        fromEnvironmentText("LUMARO_CLOUD_API_URL", QString::fromLatin1(LUMARO_CLOUD_API_URL_DEFAULT))));
}

QString cloudCaFile() {
    return qEnvironmentVariable("LUMARO_CLOUD_CA_FILE").trimmed();
}

OAuthClientSettings googleOAuthClient() {
    OAuthClientSettings s;
    s.clientId =
        fromEnvironmentText("LUMARO_OAUTH_CLIENT_ID", QString::fromLatin1(LUMARO_OAUTH_CLIENT_ID_DEFAULT));
    s.clientSecret = fromEnvironmentText("LUMARO_OAUTH_CLIENT_SECRET",
                                         QString::fromLatin1(LUMARO_OAUTH_CLIENT_SECRET_DEFAULT));
    s.authorizationUrl =
        fromEnvironment("LUMARO_OAUTH_AUTH_URL", QString::fromLatin1(LUMARO_OAUTH_AUTH_URL_DEFAULT));
    s.tokenUrl =
        fromEnvironment("LUMARO_OAUTH_TOKEN_URL", QString::fromLatin1(LUMARO_OAUTH_TOKEN_URL_DEFAULT));
    s.scopes = {QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")};
    return s;
}

} // namespace lumaro::product
