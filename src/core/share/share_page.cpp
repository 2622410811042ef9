/*
 * Builds the HTML pages, response headers and static files that a link share sends to a browser.
 * listPage and pinPage each grow one string: pageHead opens the document, the body follows, then
 * the fingerprint block and the closing tags. Wording comes from the catalogue that pageTexts
 * loads and keeps for the page's locale. Outside text is escaped once, where it enters the markup,
 * so titles and notices passed between functions are still raw.
 */
#include "core/share/share_page.h"

#include "core/i18n/app_localizations.h"
#include "core/util/core_resources.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <QFile>

namespace lumaro::share_page {

namespace {

// Loads one catalogue per distinct code, on first use. The returned reference stays valid across
// later calls, since nothing is erased from the cache and each catalogue sits in its own heap
// object.
const AppLocalizations& pageTexts(const QString& code) {
    // Main thread only, like the catalogues themselves.
    static std::map<QString, std::unique_ptr<AppLocalizations>> cache;
    auto it = cache.find(code);
    if (it == cache.end()) {
        initCoreResources();
        it = cache
                 .emplace(code, std::make_unique<AppLocalizations>(
                                    lookupAppLocalizations(AppLocalizations::localeOf(code))))
                 .first;
    }
    return *it->second;
}

QString esc(const QString& text) {
    return escapeHtml(text);
}

// The result is already escaped and goes straight into markup; a second esc() would make entities
// show as text. Callers that need raw text, such as a title for pageHead, use pageTexts()
// directly.
QString tr(const QString& locale, const char* key) {
    return esc(pageTexts(locale).text(QString::fromLatin1(key)));
}

QString pageHead(const PageContext& c, const QString& title) {
    const bool rtl = AppLocalizations::localeOf(c.locale).textDirection() == Qt::RightToLeft;
    QString lang = c.locale;
    // HTML language tags use hyphens, so a code like pt_BR is written as pt-BR.
    lang.replace(QLatin1Char('_'), QLatin1Char('-'));
    // The multi-argument arg() fills all places in one pass, so a "%1" inside a title or name
    // stays plain text. Chained arg() calls would substitute into it. The other templates here
    // with outside text rely on this too.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\" dir=\"%2\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<meta name=\"color-scheme\" content=\"light dark\">"
                          "<meta name=\"referrer\" content=\"no-referrer\">"
                          "<title>%3</title><link rel=\"stylesheet\" href=\"%4/assets/share.css\">"
                          "<link rel=\"icon\" href=\"%4/assets/icons.svg\">"
                          "<script src=\"%4/assets/share.js\" defer></script></head><body>")
        .arg(esc(lang), rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), esc(title), esc(c.base));
}

QString fingerprintBlock(const PageContext& c) {
    return QStringLiteral(
               "<section class=\"fingerprint\"><h2>%1</h2><p>%2</p><code id=\"fingerprint\">%3</code>"
               "</section>")
        .arg(tr(c.locale, "shareFingerprint"), tr(c.locale, "shareFingerprintHint"), esc(c.fingerprint));
}

// The kind is both the CSS class suffix and the fragment that picks a symbol from icons.svg, so a
// new kind needs a symbol with that id.
QString icon(const QString& base, const QString& kind) {
    return QStringLiteral("<svg class=\"icon kind-%2\" aria-hidden=\"true\"><use "
                          "href=\"%1/assets/icons.svg#%2\"/></svg>")
        .arg(esc(base), esc(kind));
}

} // namespace

// The apostrophe is replaced last: done first, its ampersand would itself be escaped. For example,
// a'b & c becomes a&#39;b &amp; c.
QString escapeHtml(const QString& text) {
    // Qt's escape leaves the apostrophe, which would end a single-quoted attribute.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// Parses the entries, sorts them by weight and returns the first that has a catalogue. For
// "fr;q=0.5, de, en;q=0.8" the weights are 0.5, 1.0 and 0.8, so de is tried first, then en, then
// fr.
QString localeForAcceptLanguage(const QByteArray& acceptLanguage) {
    struct Choice {
        QString tag;
        double weight;
        int order;
    };
    QList<Choice> choices;
    int order = 0;
    // Bounded: a header is at most the server's head limit, and only its first entries matter.
    const QList<QByteArray> parts = acceptLanguage.left(1024).split(',');
    for (const QByteArray& part : parts) {
        const QList<QByteArray> fields = part.split(';');
        const QString tag = QString::fromLatin1(fields.value(0).trimmed());
        if (tag.isEmpty() || tag == QLatin1String("*")) continue;
        double weight = 1.0;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QByteArray f = fields.at(i).trimmed();
            if (f.startsWith("q=")) {
                bool ok = false;
                weight = f.mid(2).toDouble(&ok);
                // An unreadable weight counts as 0, and 0 means "not acceptable", so the entry is
                // dropped below.
                if (!ok) weight = 0;
            }
        }
        if (weight > 0) choices.append({tag, weight, order++});
        // Only accepted entries count towards the 16; wildcards and zero weights do not.
        if (choices.size() >= 16) break;
    }
    // Stable, so languages of equal weight keep the order the browser listed them in.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    for (const Choice& c : std::as_const(choices))
        if (const auto code = AppLocalizations::catalogueCodeFor(c.tag)) return *code;
    return QStringLiteral("en");
}

HttpHeaders securityHeaders(const QByteArray& contentType) {
    HttpHeaders h;
    if (!contentType.isEmpty()) h.add("Content-Type", contentType);
    // Everything is refused unless a directive opens it, so an inline script or style added to a
    // page would not run or apply; it has to go into share.js or share.css.
    h.add("Content-Security-Policy",
          "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
          "form-action 'self'; base-uri 'none'; frame-ancestors 'none'");
    h.add("X-Content-Type-Options", "nosniff");
    h.add("Referrer-Policy", "no-referrer");
    h.add("X-Frame-Options", "DENY");
    h.add("Cache-Control", "no-store");
    h.add("Cross-Origin-Resource-Policy", "same-origin");
    return h;
}

QByteArray listPage(const PageContext& c, const ShareSelection& selection) {
    // Left raw because pageHead escapes its title.
    const QString heading = pageTexts(c.locale).text(QStringLiteral("shareFromDevice"), {c.deviceName});
    QString html = pageHead(c, heading);
    // The name keeps its own direction inside a right-to-left sentence.
    const QString marker = QStringLiteral("\x01");
    // The sentence is formatted and escaped around a control character, which escaping leaves
    // alone, and the marker is then swapped for the bdi element. Passing the element in as the
    // argument would get its tags escaped.
    QString h1 = esc(pageTexts(c.locale).text(QStringLiteral("shareFromDevice"), {marker}));
    h1.replace(marker, QStringLiteral("<bdi>") + esc(c.deviceName) + QStringLiteral("</bdi>"));
    html += QStringLiteral("<main><header><h1>%1</h1></header>").arg(h1);
    // Tests whether a text was set, not whether it has content: an empty shared text still gets
    // its section.
    if (selection.text) {
        html += QStringLiteral("<section class=\"text\"><pre id=\"shared-text\">%1</pre>"
                               "<button type=\"button\" id=\"copy\" data-done=\"%3\">%2</button></section>")
                    .arg(esc(*selection.text), tr(c.locale, "shareCopyText"), tr(c.locale, "shareCopied"));
    }
    if (!selection.files.isEmpty()) {
        html += QStringLiteral("<ul class=\"items\" id=\"items\">");
        for (qsizetype i = 0; i < selection.files.size(); ++i) {
            const ShareFile& f = selection.files.at(i);
            const QString kind = file_kinds::kindName(file_kinds::kindOfFileName(f.name));
            // The link carries the position in selection.files, not the name, so the list must
            // keep its order while the share runs.
            html += QStringLiteral(
                        "<li class=\"item\">%1<span class=\"meta\"><span class=\"name\"><bdi>%2</bdi></span>"
                        "<span class=\"size\"><bdi>%3</bdi></span></span>"
                        "<a class=\"button\" href=\"%4/file/%5\" download>%6</a></li>")
                        .arg(icon(c.base, kind), esc(f.name), esc(transfer_texts::sizeText(f.size)),
                             esc(c.base), QString::number(i), tr(c.locale, "shareDownload"));
        }
        html += QStringLiteral("</ul>");
        html +=
            QStringLiteral("<p class=\"all\"><a class=\"button primary\" id=\"download-all\" href=\"%1/all\" "
                           "download>%2</a> <span class=\"size\"><bdi>%3</bdi></span></p>")
                .arg(esc(c.base), tr(c.locale, "shareDownloadAll"),
                     esc(transfer_texts::sizeText(selection.totalSize())));
    }
    html += fingerprintBlock(c);
    html += QStringLiteral("</main></body></html>\n");
    return html.toUtf8();
}

// The pattern and length limits only guide the browser; a request can carry any value, so they do
// not replace the server's check.
QByteArray pinPage(const PageContext& c, const QString& message) {
    QString html = pageHead(c, pageTexts(c.locale).text(QStringLiteral("sharePinTitle")));
    html += QStringLiteral(
                "<main><header><h1>%1</h1></header><form class=\"pin\" method=\"post\" action=\"%2/pin\">"
                "<label for=\"pin\">%3</label>"
                "<input id=\"pin\" name=\"pin\" type=\"password\" inputmode=\"numeric\" "
                "autocomplete=\"off\" pattern=\"[0-9]{4,6}\" maxlength=\"6\" required autofocus>"
                "<button type=\"submit\" class=\"button primary\" id=\"pin-submit\">%4</button>")
                .arg(tr(c.locale, "sharePinTitle"), esc(c.base), tr(c.locale, "sharePinHint"),
                     tr(c.locale, "sharePinOpen"));
    if (!message.isEmpty())
        html += QStringLiteral("<p class=\"error\" id=\"pin-error\" role=\"alert\">%1</p>").arg(esc(message));
    html += QStringLiteral("</form>");
    html += fingerprintBlock(c);
    html += QStringLiteral("</main></body></html>\n");
    return html.toUtf8();
}

QString wrongPinText(const QString& locale) {
    return pageTexts(locale).text(QStringLiteral("sharePinWrong"));
}

// Returns raw text, like wrongPinText; pinPage escapes the notice when it inserts it.
QString lockedText(const QString& locale, int seconds) {
    return pageTexts(locale).text(QStringLiteral("sharePinLocked"), {QString::number(seconds)});
}

QByteArray asset(const QString& name, QByteArray* contentType) {
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("share.css"), "text/css; charset=utf-8"},
        {QStringLiteral("share.js"), "text/javascript; charset=utf-8"},
        {QStringLiteral("icons.svg"), "image/svg+xml"},
    };
    // Only exact names from the table reach the resource path, so a requested name cannot lead
    // elsewhere. A new asset needs an entry here. The content type is written only once the file
    // has opened.
    const auto it = types.find(name);
    if (it == types.end()) return {};
    initCoreResources();
    QFile file(QStringLiteral(":/share-web/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (contentType) *contentType = *it;
    return file.readAll();
}

} // namespace lumaro::share_page
