/*
 * Turns names from outside into names for local files and finds a free path for them. The two
 * cleaners repeat their own round of replacements until the name stops changing, and each round
 * ends in the shared portable rules. Lengths are counted in UTF-8 bytes while positions are UTF-16
 * units, so the two must not be mixed. Numbered alternatives are built from a name that has
 * already been cleaned; nothing in that step cleans it again.
 */
#include "core/protocol/file_name_rules.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace lumaro::file_names {

namespace {

// Extensions longer than this are not worth keeping whole when a name must be shortened.
constexpr int kMaxKeptExtensionBytes = 32;
// The pipelines converge in one or two rounds; the bound only guards against a rule mistake.
constexpr int kMaxRounds = 8;

// Counts the UTF-8 size without encoding: "é" is 2 bytes, "€" 3, and a surrogate pair 4. A lone
// surrogate counts as 3, the size of the replacement character.
int utf8Length(QStringView text) {
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

// Invisible characters that change how a name reads without being seen: the direction
// controls (an RLO makes "txt.exe" read "exe.txt"), zero-width spaces and joiners of words, the
// byte-order mark. ZWJ and ZWNJ stay: several scripts and emoji need them.
bool isHiddenFormat(char16_t u) {
    return u == 0x061C || u == 0x200B || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2060 && u <= 0x2064) || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
}

bool isControl(char16_t u) {
    return u <= 0x1F || (u >= 0x7F && u <= 0x9F);
}

// With no separator both searches give -1 and the name stays whole; "a/b\c" gives "c", and "a/"
// gives an empty name.
QString lastPiece(const QString& raw) {
    const qsizetype cut = std::max(raw.lastIndexOf(u'/'), raw.lastIndexOf(u'\\'));
    return cut >= 0 ? raw.mid(cut + 1) : raw;
}

QString withoutHiddenFormat(QString name) {
    name.removeIf([](QChar c) { return isHiddenFormat(c.unicode()); });
    return name;
}

QString trimTrailingDotsAndSpaces(QString name) {
    qsizetype end = name.size();
    while (end > 0 && (name.at(end - 1) == u'.' || name.at(end - 1) == u' '))
        --end;
    name.truncate(end);
    return name;
}

// The order matters. Folders are cut off before "/" and "\" could turn into "_", and hidden
// characters go before the search for "..", since one of them between two dots would hide the
// pair.
QString desktopRound(const QString& input) {
    QString name = withoutHiddenFormat(lastPiece(input));
    name.remove(QStringLiteral(".."));
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        if (isControl(u) || u == u'<' || u == u'>' || u == u':' || u == u'"' || u == u'/' || u == u'\\' ||
            u == u'|' || u == u'?' || u == u'*')
            c = u'_';
    }
    return makePortable(name);
}

// Works on UTF-16 units, so "é.jpg" becomes "_.jpg" but an emoji outside the basic plane becomes
// "__". Hidden characters are not removed first here, they turn into "_" as well.
QString mobileRound(const QString& input) {
    QString name = lastPiece(input);
    name.remove(QStringLiteral(".."));
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                          u == u'_' || u == u'-' || u == u'.' || u == u' ';
        if (!keep) c = u'_';
    }
    return makePortable(name);
}

// Stops at the first round that changes nothing, so cleaning a converged name again returns it as
// it is. "a:b" becomes "a_b" in round one, and round two confirms it.
template <typename Round> QString converge(const QString& raw, Round round) {
    QString current = raw;
    for (int i = 0; i < kMaxRounds; ++i) {
        QString next = round(current);
        if (next == current) break;
        current = std::move(next);
    }
    return current;
}

} // namespace

QString truncateUtf8(const QString& text, int maxBytes) {
    if (maxBytes <= 0) return {};
    if (utf8Length(text) <= maxBytes) return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype keep = 0;
    int bytes = 0;
    // Whole graphemes are added while they fit; toNextBoundary gives -1 past the end. With 5 bytes
    // allowed, "ab" plus a 4-byte emoji keeps "ab", because 2 + 4 is too much.
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        const int piece = utf8Length(QStringView(text).mid(keep, next - keep));
        if (bytes + piece > maxBytes) break;
        bytes += piece;
        keep = next;
    }
    return text.left(keep);
}

NameParts splitExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return {name, {}};
    return {name.left(dot), name.mid(dot)};
}

bool isReservedDeviceName(const QString& name) {
    // The stem ends at the first dot, not the last, and loses its trailing spaces, so "nul.tar.gz"
    // and "con .txt" are both caught.
    QString stem = name.section(u'.', 0, 0);
    while (stem.endsWith(u' '))
        stem.chop(1);
    stem = stem.toUpper();
    static const QStringList fixed = {
        QStringLiteral("CON"),    QStringLiteral("PRN"),     QStringLiteral("AUX"),   QStringLiteral("NUL"),
        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"), QStringLiteral("CLOCK$")};
    if (fixed.contains(stem)) return true;
    // Exactly one character may follow COM or LPT: "COM1" goes on to the digit test, "COM10" is an
    // ordinary name.
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    // Windows also reserves the superscript digits ¹ ² ³.
    const char16_t last = stem.at(3).unicode();
    return (last >= u'0' && last <= u'9') || last == 0x00B9 || last == 0x00B2 || last == 0x00B3;
}

QString makePortable(const QString& input) {
    QString name = trimTrailingDotsAndSpaces(withoutHiddenFormat(input));
    if (name.isEmpty()) return name;
    // The prefix is added before the length check so that its byte counts towards the limit.
    if (isReservedDeviceName(name)) name.prepend(u'_');
    if (utf8Length(name) > kMaxNameBytes) {
        NameParts parts = splitExtension(name);
        if (utf8Length(parts.extension) > kMaxKeptExtensionBytes) parts = {name, {}};
        // For 300 ASCII letters plus ".jpg" the base gets 240 - 4 = 236 bytes. The cut can expose
        // a dot or space at its end, hence the second trim.
        const QString base =
            trimTrailingDotsAndSpaces(truncateUtf8(parts.base, kMaxNameBytes - utf8Length(parts.extension)));
        name = base + parts.extension;
    }
    return name;
}

QString cleanDesktopName(const QString& raw) {
    return converge(raw, desktopRound);
}

QString cleanMobileName(const QString& raw) {
    return converge(raw, mobileRound);
}

QString numberedName(const QString& name, int n, const QString& pattern, int reserve) {
    const NameParts parts = splitExtension(name);
    const QString suffix = pattern.arg(n);
    // With suffix " (1)", extension ".jpg" and a reserve of 4, the base may take 255 - 4 - 4 - 4 =
    // 243 bytes. A budget of zero or less leaves no base at all.
    const int budget = kMaxComponentBytes - reserve - utf8Length(suffix) - utf8Length(parts.extension);
    return truncateUtf8(parts.base, budget) + suffix + parts.extension;
}

bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link and answers for its target, so a dangling link is caught only by
    // isSymLink().
    return info.exists() || info.isSymLink();
}

QString uniqueFilePath(const QString& folder, const QString& name, const QString& pattern,
                       const std::function<bool(const QString& path)>& reserved) {
    constexpr int kTmpSuffixBytes = 4; // ".tmp"
    const QDir dir(folder);
    auto taken = [&](const QString& path) { return pathTaken(path) || (reserved && reserved(path)); };
    QString path = dir.filePath(name);
    // Every try starts from the original name, giving "a (1).txt" and then "a (2).txt". Nothing is
    // created here: a second call returns the same path unless the file has been made or
    // `reserved` claims it by then.
    for (int n = 1; taken(path); ++n)
        path = dir.filePath(numberedName(name, n, pattern, kTmpSuffixBytes));
    return path;
}

} // namespace lumaro::file_names
