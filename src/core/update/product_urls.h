#pragma once

#include <QString>
#include <QUrl>

// Addresses of the product web site: the one place that names them.
namespace lumaro::product {

inline constexpr const char* kDefaultSiteBaseUrl = "https://lumaro.app";

// LUMARO_SITE_URL overrides the default (tests, staging).
QUrl siteBaseUrl();
// The update manifest: LUMARO_UPDATE_MANIFEST_URL, else the site's "/version.json".
QUrl updateManifestUrl();
// A page of the site: "/changelog", "/feedback", "/privacy", "/terms".
QUrl sitePageUrl(const QString& path);

} // namespace lumaro::product
