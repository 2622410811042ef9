#pragma once

#include "core/net/http_message.h"
#include "core/share/link_share.h"

#include <QByteArray>
#include <QString>

// The browser pages of a link share, made on the server with every outside text escaped. The
// pages load only their own style sheet, script and icons (no inline script or style), so their
// Content-Security-Policy can forbid everything else.
namespace lumaro::share_page {

// The catalogue code for an Accept-Language header: the first supported language by weight,
// else "en".
QString localeForAcceptLanguage(const QByteArray& acceptLanguage);
// Text for an HTML text node or a quoted attribute value.
QString escapeHtml(const QString& text);
// Header fields every share answer carries: policy, no sniffing, no referrer (the link is the
// secret), no caching.
HttpHeaders securityHeaders(const QByteArray& contentType);

struct PageContext {
    QString locale;      // catalogue code
    QString base;        // "/share/<token>"
    QString fingerprint; // this device's, as the app shows it
    QString deviceName;
};

QByteArray listPage(const PageContext& context, const ShareSelection& selection);
// `message` is "" (first visit), the wrong-PIN notice or the lockout notice, already localised.
QByteArray pinPage(const PageContext& context, const QString& message);
// The localised notices of the PIN page.
QString wrongPinText(const QString& locale);
QString lockedText(const QString& locale, int seconds);

// The page's own files (style sheet, script, icons) by name; empty for any other name.
QByteArray asset(const QString& name, QByteArray* contentType);

} // namespace lumaro::share_page
