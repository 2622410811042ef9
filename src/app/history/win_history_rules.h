#pragma once

#include "core/history/win_history_item.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the history tab shows, as plain functions of the records, the screen's state and the clock.
namespace lumaro::history_view {

enum class DateGroup { today, yesterday, thisWeek, earlier };

// Direction filter of the chips.
enum Filter { filterAll = 0, filterSent = 1, filterReceived = 2 };

// The search field's text as the list filters by it: trimmed and lower case.
QString normalizedQuery(const QString& fieldText);

// The records the list shows, in history order.
QList<WinHistoryItem> visibleItems(const QList<WinHistoryItem>& all, int filter, const QString& query);

// Calendar days between the two local dates decide; a record dated after today is "this week".
DateGroup _groupOf(const QDateTime& timestamp, const QDateTime& now);

// "09:41 PM" for today and yesterday; "Mar 5" this year, "Mar 5, 2024" otherwise.
QString dateText(const QDateTime& timestamp, DateGroup group, const QDateTime& now);

// "" below one byte, else B / KB / MB with one decimal / GB with two (units of 1024).
QString _fmtBytes(qint64 bytes);

// "→ Laptop  ·  1.5 KB" (the size part only when there is a size).
QString deviceLine(const WinHistoryItem& item);

struct HighlightSpan {
    QString text;
    bool highlighted = false;
    bool operator==(const HighlightSpan&) const = default;
};

// The name cut into plain and matching pieces (matches do not overlap). The pieces carry the
// name's own letters even where lower-casing changes a letter's length.
QList<HighlightSpan> _buildHighlightedSpans(const QString& name, const QString& query);

// The spans as styled text for a single-line label: escaped, matches bold in highlightColor.
QString highlightMarkup(const QList<HighlightSpan>& spans, const QString& highlightColor);

struct Stats {
    int sent = 0;
    int received = 0;
    int total = 0;
};
Stats statsOf(const QList<WinHistoryItem>& all);

} // namespace lumaro::history_view
