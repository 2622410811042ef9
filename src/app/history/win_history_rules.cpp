/*
 * Turns history records into what the list displays: which records pass the filter and search,
 * which date group each belongs to, and the texts and highlighted names on the cards. The
 * functions keep no state and take the current time as an argument, so equal input gives equal
 * output within one time zone. Filtering and highlighting both expect a query that has been
 * through normalizedQuery().
 */
#include "app/history/win_history_rules.h"

#include "core/history/history_notifier.h"

namespace lumaro::history_view {

QString normalizedQuery(const QString& fieldText) {
    return fieldText.trimmed().toLower();
}

QList<WinHistoryItem> visibleItems(const QList<WinHistoryItem>& all, int filter, const QString& query) {
    QList<WinHistoryItem> out;
    for (const auto& item : all) {
        if (filter == filterSent && item.direction != WinHistoryDirection::sent) continue;
        if (filter == filterReceived && item.direction != WinHistoryDirection::received) continue;
        // Only the record's side is lower-cased here, so a query with capitals would find nothing.
        if (!query.isEmpty() && !item.itemName.toLower().contains(query) &&
            !item.deviceName.toLower().contains(query))
            continue;
        out.append(item);
    }
    return out;
}

DateGroup _groupOf(const QDateTime& timestamp, const QDateTime& now) {
    // Positive for past dates. Seven days back is still thisWeek and eight is earlier; a negative
    // count passes all three tests and also ends in thisWeek.
    const qint64 days = timestamp.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 0) return DateGroup::today;
    if (days == 1) return DateGroup::yesterday;
    if (days > 7) return DateGroup::earlier;
    return DateGroup::thisWeek;
}

QString dateText(const QDateTime& timestamp, DateGroup group, const QDateTime& now) {
    const QDateTime local = timestamp.toLocalTime();
    if (group == DateGroup::today || group == DateGroup::yesterday) {
        const int hour = local.time().hour();
        // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 01 PM.
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        return QStringLiteral("%1:%2 %3")
            .arg(hour12, 2, 10, QLatin1Char('0'))
            .arg(local.time().minute(), 2, 10, QLatin1Char('0'))
            .arg(hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
    }
    // Fixed English month names, whatever the interface language.
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = local.date();
    QString text = QStringLiteral("%1 %2").arg(QLatin1String(months[date.month() - 1])).arg(date.day());
    if (date.year() != now.toLocalTime().date().year()) text += QStringLiteral(", %1").arg(date.year());
    return text;
}

QString _fmtBytes(qint64 bytes) {
    if (bytes < 1) return {};
    return HistoryNotifier::_formatBytes(double(bytes));
}

QString deviceLine(const WinHistoryItem& item) {
    QString line = item.direction == WinHistoryDirection::sent ? QStringLiteral("→ ") : QStringLiteral("← ");
    line += item.deviceName;
    const QString size = _fmtBytes(item.totalBytes);
    if (!size.isEmpty()) line += QStringLiteral("  ·  ") + size;
    return line;
}

namespace {

// The lower-cased name, and for each of its code units the range of the name's letter it came from.
struct LoweredName {
    QString text;
    QList<qsizetype> from;
    QList<qsizetype> to;
};

// Lower-cases letter by letter, because a letter may change length and positions in the result
// would then not fit the name. If the first letter lowers to two units and a plain one follows,
// from is 0, 0, 1 and to is 1, 1, 2.
LoweredName lowered(const QString& name) {
    LoweredName out;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair is lowered as one letter; a high surrogate at the very end counts
        // alone.
        const qsizetype len = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString piece = name.mid(i, len).toLower();
        for (qsizetype k = 0; k < piece.size(); ++k) {
            out.from.append(i);
            out.to.append(i + len);
        }
        out.text += piece;
        i += len;
    }
    return out;
}

} // namespace

QList<HighlightSpan> _buildHighlightedSpans(const QString& name, const QString& query) {
    if (query.isEmpty()) return {HighlightSpan{name, false}};
    const LoweredName low = lowered(name);
    QList<HighlightSpan> spans;
    qsizetype done = 0; // end of the last piece, in the name
    // Counts in the lowered text, while done counts in the name; the two must not be mixed.
    qsizetype search = 0;
    while (true) {
        const qsizetype at = low.text.indexOf(query, search);
        if (at < 0) break;
        const qsizetype start = low.from[at];
        // Taken from the match's last unit, so a match that ends inside a letter highlights the
        // whole letter. The query is not empty here, which keeps the index valid.
        const qsizetype end = low.to[at + query.size() - 1];
        if (start > done) spans.append({name.mid(done, start - done), false});
        spans.append({name.mid(start, end - start), true});
        done = end;
        // Go on after the whole letter that the match ended in.
        search = at + query.size();
        // Without this, a second match could start in the remaining units of a letter already
        // output and repeat that letter.
        while (search < low.text.size() && low.from[search] < end)
            ++search;
    }
    if (done < name.size()) spans.append({name.mid(done), false});
    return spans;
}

QString highlightMarkup(const QList<HighlightSpan>& spans, const QString& highlightColor) {
    QString markup;
    for (const auto& span : spans) {
        const QString text = span.text.toHtmlEscaped();
        // Both values go into one arg() call, so a "%1" in a file name is not taken for a
        // placeholder.
        if (span.highlighted)
            markup += QStringLiteral("<b><font color=\"%1\">%2</font></b>").arg(highlightColor, text);
        else
            markup += text;
    }
    return markup;
}

// Counts the list as given, so passing the unfiltered history keeps the figures independent of
// filter and search.
Stats statsOf(const QList<WinHistoryItem>& all) {
    Stats stats;
    for (const auto& item : all) {
        if (item.direction == WinHistoryDirection::sent)
            ++stats.sent;
        else
            ++stats.received;
    }
    stats.total = int(all.size());
    return stats;
}

} // namespace lumaro::history_view
