#include "update/product_urls.h"

#include <QtGlobal>

namespace lumaro::product {

namespace {

QUrl fromEnvironment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name).trimmed();
    return QUrl(value.isEmpty() ? fallback : value);
}

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

QUrl siteBaseUrl() {
    return fromEnvironment("LUMARO_SITE_URL", QString::fromLatin1(kDefaultSiteBaseUrl));
}

QUrl updateManifestUrl() {
    return fromEnvironment("LUMARO_UPDATE_MANIFEST_URL",
                           withoutTrailingSlash(siteBaseUrl().toString()) + QStringLiteral("/version.json"));
}

QUrl sitePageUrl(const QString& path) {
    const QString base = withoutTrailingSlash(siteBaseUrl().toString());
    return QUrl(path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path);
}

} // namespace lumaro::product
