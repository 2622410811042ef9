// The link-share page's readers of browser input: Accept-Language, and names made safe as text.
#include "core/i18n/app_localizations.h"
#include "core/share/share_page.h"
#include "fuzz_support.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // Any header picks one of our catalogues.
    const QString locale = share_page::localeForAcceptLanguage(bytes);
    FUZZ_CHECK(AppLocalizations::supportedLocaleCodes().contains(locale));
    // Any name becomes text with no markup character left, and reads back as it was.
    const QString name = QString::fromUtf8(bytes);
    const QString escaped = share_page::escapeHtml(name);
    for (const QChar c : escaped)
        FUZZ_CHECK(c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('"') &&
                   c != QLatin1Char('\''));
    QString back = escaped;
    back.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    FUZZ_CHECK(back == name);
    return 0;
}
