#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The fixed settings of the build, in one place: the product web site, the cloud service and the
// sign-in provider. Each has a build-time default (CMake cache variables of the same name plus
// "_DEFAULT") and an environment variable that overrides it, so tests and users can point the
// application at another service.
namespace lumaro::product {

inline constexpr const char* kDefaultSiteBaseUrl = "https://lumaro.app";

// LUMARO_SITE_URL overrides the default (tests, staging).
QUrl siteBaseUrl();
// The update manifest: LUMARO_UPDATE_MANIFEST_URL, else the site's "/version.json".
QUrl updateManifestUrl();
// A page of the site: "/changelog", "/feedback", "/privacy", "/terms".
QUrl sitePageUrl(const QString& path);
// Where a transfer code can be received on the web: the site's "/receive/" followed by the code.
QUrl siteReceiveUrl(const QString& code);

// The cloud REST API: LUMARO_CLOUD_API_URL.
QUrl cloudApiBaseUrl();

// PEM file of further certificate authorities trusted for the cloud service and the sign-in
// provider (LUMARO_CLOUD_CA_FILE), beside the system's own; empty when none is configured.
QString cloudCaFile();

// The OAuth 2.0 client used for Google sign-in on the desktop.
struct OAuthClientSettings {
    QString clientId;      // LUMARO_OAUTH_CLIENT_ID
    QString clientSecret;  // LUMARO_OAUTH_CLIENT_SECRET (installed-app clients; may be empty)
    QUrl authorizationUrl; // LUMARO_OAUTH_AUTH_URL
    QUrl tokenUrl;         // LUMARO_OAUTH_TOKEN_URL
    QStringList scopes;    // "openid", "email", "profile"
};
OAuthClientSettings googleOAuthClient();

} // namespace lumaro::product
