/*
 * Tests the transfer history at three depths: the rules for date groups, sizes and highlights, the
 * screen model over a real stored history, and the tab inside the real main window. Rule and model
 * tests pin the time to kNow wherever dates matter, while the window tests use the current time.
 * The record helpers feed all three, and most model tests share one six-record sample whose ids a
 * to f appear in the expected lists. The translator, the snack, the opener and the global AppState
 * outlive a single test, so tests that change them leave them in a state the next one can start
 * from.
 */
#include "app/app_state.h"
#include "app/history/win_history_rules.h"
#include "app/history/win_history_screen_model.h"
#include "app/platform/desktop_opener.h"
#include "app/router/app_router.h"
#include "app/shell/win_snack.h"
#include "app/ui/fonts.h"
#include "core/history/win_history_notifier.h"
#include "core/i18n/translator_manager.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "qml_warning_guard.h"
#include "test_support.h"
#include "view_driving.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QUrl>

// The QML module is linked in statically; without this line its types would not be registered with
// the engine.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;
using namespace lumaro::history_view;

// Lets DateGroup travel through the test tables as a column type. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(lumaro::history_view::DateGroup)

namespace {

// Sunday 15 June 2025, 10:00 local time.
const QDateTime kNow(QDate(2025, 6, 15), QTime(10, 0));

// Steps back by calendar days and then sets the clock, so the result does not depend on the hour
// of kNow. A negative count lies ahead: at(-1, 9, 0) is 16 June, 09:00.
QDateTime at(int daysBack, int hour, int minute) {
    return QDateTime(kNow.date().addDays(-daysBack), QTime(hour, minute));
}

WinHistoryItem record(const QString& id, WinHistoryDirection direction, const QString& name,
                      const QString& device, const QDateTime& when, qint64 bytes = 2048,
                      WinHistoryType type = WinHistoryType::file) {
    WinHistoryItem item;
    item.id = id;
    item.direction = direction;
    item.type = type;
    item.itemName = name;
    item.deviceName = device;
    item.totalBytes = bytes;
    item.timestamp = when;
    return item;
}

// Newest first, as the store keeps them.
QList<WinHistoryItem> sampleHistory() {
    using D = WinHistoryDirection;
    // Chosen to hit the edges: a and b are today, c is yesterday, d and e (3 and 7 days back) are
    // this week, f (8 days) is earlier. Three are sent and three received. "report" occurs in the
    // names of a and c but only in the device of d, and b has 0 bytes for the line without a size.
    // 5ll keeps the 5 GB shift in 64 bits; as an int it would overflow.
    return {
        record("a", D::sent, "Report.pdf", "Office PC", at(0, 9, 30), 1536),
        record("b", D::received, "holiday.jpg", "Anna's Phone", at(0, 0, 5), 0),
        record("c", D::received, "quarterly report", "Laptop", at(1, 23, 50), 4096, WinHistoryType::text),
        record("d", D::sent, "Photos", "Reporter Tab", at(3, 12, 0), 3 << 20, WinHistoryType::folder),
        record("e", D::sent, "notes.txt", "Laptop", at(7, 8, 0), 10),
        record("f", D::received, "old.zip", "Desk", at(8, 8, 0), 5ll << 30, WinHistoryType::files),
    };
}

QStringList idsOf(const QList<WinHistoryItem>& items) {
    QStringList ids;
    for (const auto& item : items)
        ids << item.id;
    return ids;
}

} // namespace

class TestHistoryScreen : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    // Gives every store its own file name, so no test reads records written by another.
    int m_storeCount = 0;

    // A history holder over a fresh store, filled with `items` (newest first).
    std::unique_ptr<WinHistoryNotifier> historyWith(const QList<WinHistoryItem>& items,
                                                    std::unique_ptr<PreferenceStore>& store) {
        // The history is built on a reference to the store, so the store has to live longer.
        // Callers declare it before the history, and locals are destroyed in reverse order.
        store = std::make_unique<PreferenceStore>(m_home.file(QString("h%1.json").arg(++m_storeCount)));
        auto history = std::make_unique<WinHistoryNotifier>(*store);
        // Walks the list backwards so the oldest record is added first and the newest last, as
        // they would arrive in use.
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            history->addItem(*it);
        return history;
    }

    // Writes each row as one short string: "#TODAY@0" is a heading with no gap above it, "a@8" is
    // record a with a gap of 8. A comparison then covers order, grouping and spacing at once.
    static QStringList rowSummary(const WinHistoryScreenModel& model) {
        QStringList out;
        for (const auto& row : model.rowsModel().rows())
            out << QString("%1%2@%3")
                       .arg(row.kind == WinHistoryRow::Kind::heading ? "#" : "")
                       .arg(row.kind == WinHistoryRow::Kind::heading ? row.heading : row.key)
                       .arg(row.topGap);
        return out;
    }

    // An item without a snackId property reads as 0, so the id passed in must not be 0. The
    // opacity limit makes a caller wait until the card has almost fully faded in.
    static bool snackCardShowing(QQuickWindow* window, int id) {
        for (auto* item : window->findChildren<QQuickItem*>())
            if (item->property("snackId").toInt() == id && item->isVisible() && item->opacity() > 0.9)
                return true;
        return false;
    }

private Q_SLOTS:
    void initTestCase() {
        initCoreResources();
        // The style has to be chosen before the first QML file that uses Controls is loaded.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        // The expected texts are English, whatever language the machine is set to.
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
    }

    void groupOf_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<DateGroup>("group");
        const QDateTime justAfterMidnight(kNow.date(), QTime(0, 5));
        const QDateTime justBeforeMidnight(kNow.date(), QTime(23, 59));
        // Midnight itself already belongs to the new day.
        QTest::newRow("today, earlier hour") << kNow << at(0, 0, 0) << DateGroup::today;
        // Only 15 minutes lie between the two times, yet the date has changed: groups go by
        // calendar day, not by elapsed hours.
        QTest::newRow("yesterday 23:50 seen at 00:05")
            << justAfterMidnight << at(1, 23, 50) << DateGroup::yesterday;
        // The opposite case: almost 24 hours apart, but on the same date.
        QTest::newRow("today 00:01 seen at 23:59") << justBeforeMidnight << at(0, 0, 1) << DateGroup::today;
        QTest::newRow("yesterday 00:00") << kNow << at(1, 0, 0) << DateGroup::yesterday;
        // "This week" is a count of 2 to 7 days back, not a calendar week. kNow is a Sunday, and
        // the Sunday before it still counts.
        QTest::newRow("two days back") << kNow << at(2, 23, 59) << DateGroup::thisWeek;
        QTest::newRow("seven days back") << kNow << at(7, 0, 0) << DateGroup::thisWeek;
        // 7 June 23:59 is less than seven and a half days before kNow, but eight dates back.
        // Dividing elapsed time by 24 hours would give 7 and the wrong group.
        QTest::newRow("eight days back") << kNow << at(8, 23, 59) << DateGroup::earlier;
        QTest::newRow("eight days back, seen at 00:05")
            << justAfterMidnight << at(8, 23, 59) << DateGroup::earlier;
        // Dates ahead of the clock go to this week however far off they are, so a device with a
        // wrong clock gets no group of its own.
        QTest::newRow("tomorrow") << kNow << at(-1, 9, 0) << DateGroup::thisWeek;
        QTest::newRow("a month ahead") << kNow << at(-30, 9, 0) << DateGroup::thisWeek;
        QTest::newRow("last year") << kNow << QDateTime(QDate(2024, 3, 5), QTime(8, 0)) << DateGroup::earlier;
        // The stamp has to be turned into local time before its date is taken. East or west of
        // UTC, the UTC date can be a different day.
        QTest::newRow("utc stamp of local yesterday")
            << kNow << at(1, 23, 50).toUTC() << DateGroup::yesterday;
    }
    void groupOf() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, when);
        QFETCH(DateGroup, group);
        QCOMPARE(_groupOf(when, now), group);
    }

    void dateText_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        // Hour 0 is written as 12 AM and hour 12 stays 12 PM; other hours are padded to two
        // digits, as in "09:07 AM".
        QTest::newRow("00:05 today") << at(0, 0, 5) << "12:05 AM";
        QTest::newRow("12:30 today") << at(0, 12, 30) << "12:30 PM";
        QTest::newRow("09:07 today") << at(0, 9, 7) << "09:07 AM";
        QTest::newRow("11:59 today") << at(0, 11, 59) << "11:59 AM";
        // Yesterday still shows a clock time, because its heading already names the day.
        QTest::newRow("13:00 yesterday") << at(1, 13, 0) << "01:00 PM";
        QTest::newRow("23:50 yesterday") << at(1, 23, 50) << "11:50 PM";
        // From two days back on, the date replaces the clock: 15 June less 3 days is "Jun 12". The
        // day has no leading zero, as "Jan 2" shows.
        QTest::newRow("this week") << at(3, 23, 50) << "Jun 12";
        QTest::newRow("earlier this year") << QDateTime(QDate(2025, 1, 2), QTime(7, 0)) << "Jan 2";
        // The year is added whenever it differs from the clock's year, in the past as well as in
        // the future.
        QTest::newRow("earlier year") << QDateTime(QDate(2024, 3, 5), QTime(7, 0)) << "Mar 5, 2024";
        QTest::newRow("next year") << QDateTime(QDate(2026, 12, 31), QTime(7, 0)) << "Dec 31, 2026";
        // Tomorrow falls into the this-week group, so it gets a date even though it is less than a
        // day away.
        QTest::newRow("tomorrow: no clock") << at(-1, 9, 0) << "Jun 16";
    }
    void dateText() {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        // The group comes from _groupOf with the same clock, so this also checks that the two
        // rules fit together.
        QCOMPARE(history_view::dateText(when, _groupOf(when, kNow), kNow), text);
    }

    void sizeAndDeviceLine_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("line");
        const int sent = int(WinHistoryDirection::sent), received = int(WinHistoryDirection::received);
        // Without a positive size the separating dot goes too, so the line ends after the device
        // name.
        QTest::newRow("zero bytes: no size, no dot") << sent << 0ll << ""
                                                     << "→ Laptop";
        QTest::newRow("negative") << received << -5ll << ""
                                  << "← Laptop";
        QTest::newRow("1 B") << sent << 1ll << "1 B"
                             << "→ Laptop  ·  1 B";
        // Whole bytes carry no decimal; the unit changes at exactly 1024.
        QTest::newRow("1023 B") << received << 1023ll << "1023 B"
                                << "← Laptop  ·  1023 B";
        QTest::newRow("1.0 KB") << sent << 1024ll << "1.0 KB"
                                << "→ Laptop  ·  1.0 KB";
        QTest::newRow("1.5 KB") << sent << 1536ll << "1.5 KB"
                                << "→ Laptop  ·  1.5 KB";
        QTest::newRow("1.0 MB") << sent << 1048576ll << "1.0 MB"
                                << "→ Laptop  ·  1.0 MB";
        // The unit is chosen before rounding. 1073741823 is one byte short of a gigabyte, so it
        // stays in MB, and 1023.999999 with one decimal prints as "1024.0 MB".
        QTest::newRow("1023.9 MB") << sent << 1073741823ll << "1024.0 MB"
                                   << "→ Laptop  ·  1024.0 MB";
        // Gigabytes show two decimals, KB and MB one.
        QTest::newRow("1.00 GB") << sent << 1073741824ll << "1.00 GB"
                                 << "→ Laptop  ·  1.00 GB";
    }
    void sizeAndDeviceLine() {
        QFETCH(int, direction);
        QFETCH(qint64, bytes);
        QFETCH(QString, size);
        QFETCH(QString, line);
        QCOMPARE(_fmtBytes(bytes), size);
        const auto item = record("x", WinHistoryDirection(direction), "n", "Laptop", kNow, bytes);
        QCOMPARE(deviceLine(item), line);
    }

    void highlightSpans_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("spans"); // highlighted pieces in [brackets]
        QTest::newRow("no query") << "Report.pdf"
                                  << "" << QStringList{"Report.pdf"};
        QTest::newRow("no match") << "Report.pdf"
                                  << "xls" << QStringList{"Report.pdf"};
        // Matching ignores case, but the pieces are cut from the original name, so its capitals
        // survive.
        QTest::newRow("case kept") << "Report.pdf"
                                   << "report" << QStringList{"[Report]", ".pdf"};
        QTest::newRow("inside") << "quarterly REPORT v2"
                                << "report" << QStringList{"quarterly ", "[REPORT]", " v2"};
        QTest::newRow("twice") << "Report-report.txt"
                               << "report" << QStringList{"[Report]", "-", "[report]", ".txt"};
        // Neighbouring matches stay separate pieces and no empty piece is put between them.
        QTest::newRow("back to back") << "abAB"
                                      << "ab" << QStringList{"[ab]", "[AB]"};
        // The search goes on after the end of a match. In "aaa" the first two letters match, and
        // the single one left over is too short for "aa".
        QTest::newRow("no overlap") << "aaa"
                                    << "aa" << QStringList{"[aa]", "a"};
        QTest::newRow("whole name") << "Notes"
                                    << "notes" << QStringList{"[Notes]"};
        // U+0130 lower-cases to two code units; the piece still shows the name's own letter.
        QTest::newRow("longer lower case")
            << QString::fromUtf8("İstanbul İzmir") << "stan"
            << QStringList{QString::fromUtf8("İ"), "[stan]", QString::fromUtf8("bul İzmir")};
        // "İ" lower-cases to an "i" plus a combining dot, so "xi" ends halfway through that
        // letter. The piece is widened to the whole letter, since half of it cannot be cut from
        // the name.
        QTest::newRow("match ends inside a letter")
            << QString::fromUtf8("xİy") << "xi" << QStringList{QString::fromUtf8("[xİ]"), "y"};
        // Each of these letters takes two UTF-16 units, and the query holds the lower-case form.
        // Positions have to be mapped by whole letters, or the cut would split a pair.
        QTest::newRow("surrogate pairs") << QString::fromUtf8("𐐀bc") << QString::fromUtf8("𐐨b")
                                         << QStringList{QString::fromUtf8("[𐐀b]"), "c"};
    }
    void highlightSpans() {
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(QStringList, spans);
        QStringList got;
        QString joined;
        for (const auto& span : _buildHighlightedSpans(name, query)) {
            got << (span.highlighted ? "[" + span.text + "]" : span.text);
            // Joined together, the pieces must give back the name exactly: nothing lost, doubled
            // or changed in case.
            joined += span.text;
        }
        QCOMPARE(got, spans);
        QCOMPARE(joined, name);
    }

    void markupEscapesTheName() {
        const QList<HighlightSpan> spans{{"<b>a&", false}, {"<i>", true}};
        // Each piece is escaped before the bold and colour tags go around it. In the other order
        // the model's own tags would be escaped too, and without escaping a file named "<b>a&"
        // would be read as markup.
        QCOMPARE(highlightMarkup(spans, "#4a6fff"),
                 QString("&lt;b&gt;a&amp;<b><font color=\"#4a6fff\">&lt;i&gt;</font></b>"));
    }

    void visibleListAndEmptyTexts_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("emptyTitle");
        QTest::newRow("all") << 0 << "" << QStringList{"a", "b", "c", "d", "e", "f"} << "";
        QTest::newRow("sent") << 1 << "" << QStringList{"a", "d", "e"} << "";
        QTest::newRow("received") << 2 << "" << QStringList{"b", "c", "f"} << "";
        // The field text is trimmed and compared without case. Record d is found through its
        // device, "Reporter Tab".
        QTest::newRow("capitals match names and devices")
            << 0 << "  REPORT " << QStringList{"a", "c", "d"} << "";
        QTest::newRow("query and filter") << 2 << "report" << QStringList{"c"} << "";
        QTest::newRow("device name") << 0 << "laptop" << QStringList{"c", "e"} << "";
        QTest::newRow("nothing by query") << 0 << "zzz" << QStringList{} << "No transfers found";
        // holiday.jpg does exist, but it was received, so the sent filter leaves nothing.
        QTest::newRow("nothing by filter+query") << 1 << "holiday" << QStringList{} << "No transfers found";
    }
    void visibleListAndEmptyTexts() {
        QFETCH(int, filter);
        QFETCH(QString, field);
        QFETCH(QStringList, ids);
        QFETCH(QString, emptyTitle);
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        // Set before the history, so the first rows built are already grouped against kNow.
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        model.setFilter(filter);
        model.toggleSearch();
        model.setSearchText(field);
        QCOMPARE(idsOf(model.visible()), ids);
        QCOMPARE(model.visibleCount(), ids.size());
        // Only the rows that expect an empty list name a title; the others leave the texts
        // unchecked.
        if (!emptyTitle.isEmpty()) {
            QCOMPARE(model.emptyTitle(), emptyTitle);
            QCOMPARE(model.emptyBody(), QString("Try a different search or filter."));
        }
        // The summary always counts the whole history.
        QCOMPARE(model.sentCount(), 3);
        QCOMPARE(model.receivedCount(), 3);
        QCOMPARE(model.totalCount(), 6);
        QVERIFY(model.hasHistory());
    }

    void emptyHistory() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith({}, store);
        WinHistoryScreenModel model;
        model.setHistory(history.get());
        // This title is for a history without records. When records exist but none pass the filter
        // or the search, the title is "No transfers found".
        QCOMPARE(model.emptyTitle(), QString("No transfers yet"));
        QCOMPARE(model.emptyBody(), QString("Send or receive files nearby and they'll appear here"));
        QCOMPARE(model.sentCount() + model.receivedCount() + model.totalCount(), 0);
        QVERIFY(!model.hasHistory());
        // With no records there are no headings either.
        QCOMPARE(model.rows()->rowCount(), 0);
    }

    void groupedRows() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        // Gaps depend on the neighbour above: the first heading has 0, later headings 24, the
        // first card under a heading 8, and further cards in the group 6.
        QCOMPARE(rowSummary(model), QStringList({"#TODAY@0", "a@8", "b@6", "#YESTERDAY@24", "c@8",
                                                 "#THIS WEEK@24", "d@8", "e@6", "#EARLIER@24", "f@8"}));
        // Headings count as rows, so index 4 is c: TODAY, a, b, YESTERDAY, c.
        const WinHistoryRow& c = model.rowsModel().rows().at(4);
        QCOMPARE(c.dateText, QString("11:50 PM"));
        QCOMPARE(c.typeLabel, QString("Text"));
        QCOMPARE(c.typeKey, QString("text"));
        QCOMPARE(c.directionLabel, QString("Received"));
        QCOMPARE(c.deviceLine, QString("← Laptop  ·  4.0 KB"));
        QCOMPARE(model.rowsModel().rows().at(2).deviceLine, QString("← Anna's Phone")); // 0 bytes

        // An empty group leaves no heading; a future record joins "this week".
        model.setFilter(filterSent);
        // Dropping b, c and f empties yesterday and earlier, and their headings go with them.
        QCOMPARE(rowSummary(model), QStringList({"#TODAY@0", "a@8", "#THIS WEEK@24", "d@8", "e@6"}));
        // Added while the model is live, so the rows must follow the history by themselves. z is
        // dated two days ahead and becomes the first card of its group, so d's gap shrinks from 8
        // to 6.
        history->addItem(record("z", WinHistoryDirection::sent, "later.txt", "Clock Skew", at(-2, 8, 0)));
        QCOMPARE(rowSummary(model), QStringList({"#TODAY@0", "a@8", "#THIS WEEK@24", "z@8", "d@6", "e@6"}));
    }

    void highlightedNameInRows() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        // The value is ARGB; the markup takes only the colour part, "#4a6fff".
        model.setHighlightColor(QColor(0xFF4A6FFF));
        model.toggleSearch();
        model.setSearchText("REPORT");
        const auto& rows = model.rowsModel().rows();
        QCOMPARE(rows.at(1).nameMarkup, QString("<b><font color=\"#4a6fff\">Report</font></b>.pdf"));
        // Closing search empties the query and the highlight.
        model.toggleSearch();
        QCOMPARE(model.searchText(), QString());
        QCOMPARE(model.visibleCount(), 6);
        QCOMPARE(model.rowsModel().rows().at(1).nameMarkup, QString("Report.pdf"));
    }

    void selectModeWithQuery() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        model.toggleSearch();
        model.setSearchText("report");
        QVERIFY(model.showSearchField());

        model.setSelectMode(true);
        QVERIFY(!model.showSearchField()); // the field is hidden, the query still filters
        QCOMPARE(idsOf(model.visible()), QStringList({"a", "c", "d"}));
        QCOMPARE(model.selectTitle(), QString("Select items"));

        // The spies start after the search and the mode are set, so they count nothing but the
        // selection changes below.
        QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(model.rows(), &QAbstractItemModel::dataChanged);
        model.toggleSelected("a");
        model.toggleSelected("d");
        QCOMPARE(model.selectedCount(), 2);
        QCOMPARE(model.selectTitle(), QString("2 selected"));
        QCOMPARE(model.deleteLabel(), QString("Delete (2)"));
        QCOMPARE(resets.count(), 0); // rows change in place
        // One change per toggled record. A reset would make the list rebuild its cards on every
        // click.
        QCOMPARE(changes.count(), 2);
        QVERIFY(model.rowsModel().rows().at(1).selected);
        model.toggleSelected("d");
        QCOMPARE(model.selectedCount(), 1);
        QCOMPARE(model.selectTitle(), QString("1 selected"));

        // Leaving (and entering again) empties the selection; the field comes back with its text.
        model.setSelectMode(false);
        QCOMPARE(model.selectedCount(), 0);
        QVERIFY(model.showSearchField());
        QCOMPARE(model.searchText(), QString("report"));
        model.toggleSelected("a"); // outside select mode a card click does nothing
        QCOMPARE(model.selectedCount(), 0);
        model.setSelectMode(true);
        model.toggleSelected("a");
        // Switching the mode on while it is already on must clear the selection too, so the setter
        // cannot simply return when the value is unchanged.
        model.setSelectMode(true);
        QCOMPARE(model.selectedCount(), 0);
    }

    void selectionForgetsRecordsThatLeft() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        model.setHistory(history.get());
        model.setSelectMode(true);
        model.toggleSelected("a");
        model.toggleSelected("b");
        // Deleted through the history and not through the model, so the model has to drop ids that
        // no longer exist, or the count would include records that cannot be deleted.
        history->deleteItem("a");
        QCOMPARE(model.selectedCount(), 1);
        history->clearAll();
        QCOMPARE(model.selectedCount(), 0);
        QCOMPARE(model.deleteLabel(), QString("Delete (0)"));
    }

    void deleteWithUndo_data() {
        QTest::addColumn<QStringList>("selected"); // empty: the card's own delete button on "d"
        QTest::addColumn<QString>("message");
        QTest::newRow("one card") << QStringList{} << "Item deleted.";
        QTest::newRow("one selected") << QStringList{"c"} << "Item deleted.";
        QTest::newRow("three selected, one hidden by the filter")
            << QStringList{"e", "a", "f"} << "3 items deleted.";
    }
    void deleteWithUndo() {
        QFETCH(QStringList, selected);
        QFETCH(QString, message);
        std::unique_ptr<PreferenceStore> store;
        const auto original = sampleHistory();
        auto history = historyWith(original, store);
        QQuickWindow window;
        QQuickItem view(window.contentItem());
        WinHistoryScreenModel model;
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        auto* snack = WinSnack::instance();

        QStringList gone;
        if (selected.isEmpty()) {
            model.deleteOne(&view, "d");
            gone << "d";
        } else {
            model.setSelectMode(true);
            for (const auto& id : selected)
                model.toggleSelected(id);
            model.setFilter(filterSent); // "f" is no longer shown but stays selected
            model.deleteSelected(&view);
            // Deleting ends select mode and with it the selection.
            QVERIFY(!model.selectMode());
            QCOMPARE(model.selectedCount(), 0);
            gone = selected;
        }
        for (const auto& id : gone)
            QVERIFY(!idsOf(history->items()).contains(id));
        QCOMPARE(history->items().size(), original.size() - gone.size());
        QCOMPARE(snack->current().message, message);
        QCOMPARE(snack->current().actionLabel, QString("Undo"));
        QCOMPARE(snack->current().durationMs, 4000);

        // Undo brings every record back at its place in time, also in the stored list.
        snack->triggerAction(snack->current().id);
        // Compares whole records as well as their order. The ids were selected as e, a, f, so undo
        // cannot just put them back in the order of selection.
        QCOMPARE(history->items(), original);
        // A second store opened on the same file proves that the undo reached the disk and not
        // only the list in memory.
        PreferenceStore reread(store->filePath());
        QCOMPARE(WinHistoryNotifier(reread).items(), original);
        // The snack is shared between tests, so this one is reported as removed before the next
        // row looks at the current message.
        snack->removed(snack->current().id);
    }

    void deleteSelectedWithNothingSelected() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        QQuickWindow window;
        QQuickItem view(window.contentItem());
        WinHistoryScreenModel model;
        model.setHistory(history.get());
        model.setSelectMode(true);
        // The id is compared and not the text, because an earlier test may have left a snack with
        // the same words.
        const int snackBefore = WinSnack::instance()->current().id;
        model.deleteSelected(&view);
        QCOMPARE(history->items().size(), 6);
        QCOMPARE(WinSnack::instance()->current().id, snackBefore);
    }

    void labelsFollowTheLanguage() {
        std::unique_ptr<PreferenceStore> store;
        auto history = historyWith(sampleHistory(), store);
        WinHistoryScreenModel model;
        model.setClock([] { return kNow; });
        model.setHistory(history.get());
        QSignalSpy spy(&model, &WinHistoryScreenModel::stateChanged);
        TranslatorManager::instance().setLocale(QLocale(QLocale::German));
        QVERIFY(spy.count() > 0);
        QCOMPARE(model.rowsModel().rows().first().heading, QString("HEUTE"));
        // Row 8 is the last heading: the three groups before it take rows 0 to 7.
        QCOMPARE(model.rowsModel().rows().at(8).heading, QString::fromUtf8("FRÜHER"));
        QCOMPARE(model.rowsModel().rows().at(4).directionLabel, QString("Empfangen"));
        QCOMPARE(model.emptyTitle(), TranslatorManager::instance().localizations().text("noTransfersYet"));
        // The translator is shared, and later tests expect English again. The way back also shows
        // that the rows follow a second change.
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        QCOMPARE(model.rowsModel().rows().first().heading, QString("TODAY"));
    }

    // The tab inside the real shell, empty and with a month of records, walked through its states.
    void screenLoadsWithoutWarnings_data() {
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << 0;
        QTest::newRow("thirty records") << 30;
    }
    void screenLoadsWithoutWarnings() {
        QFETCH(int, records);
        PreferenceStore store(m_home.file(QString("screen-%1.json").arg(records)));
        AppState state(store);
        // The global pointer refers to a local object, so it is cleared at the end, before that
        // object is destroyed.
        AppState::setGlobal(&state);
        const QDateTime now = QDateTime::currentDateTime();
        // Adds the oldest first, which makes r0 the newest. At 20 hours apart, r29 lies about 24
        // days back, so the records spread over the date groups. Every third one, r0 included, is
        // received, the types rotate, r0 has 0 bytes, and the names carry characters that markup
        // has to escape.
        for (int i = records - 1; i >= 0; --i)
            state.winHistory()->addItem(record(
                QString("r%1").arg(i), i % 3 ? WinHistoryDirection::sent : WinHistoryDirection::received,
                QString("file <%1> & report.pdf").arg(i), "Laptop", now.addSecs(-i * 3600 * 20), i * 1000,
                WinHistoryType(i % 4)));
        {
            // Created before the engine, so it hears warnings from loading onwards and is still
            // there while the engine is torn down. The block ends before the global state is
            // cleared, so the QML does not outlive it.
            test::QmlWarningGuard guard;
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            state.router()->go("/dashboard");
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The model belongs to the tab's QML and may appear some time after the window does,
            // so it is polled for.
            QTRY_VERIFY(window->findChild<WinHistoryScreenModel*>());
            auto* model = window->findChild<WinHistoryScreenModel*>();
            QCOMPARE(model->totalCount(), records);
            QCOMPARE(model->hasHistory(), records > 0);
            // The waits let bindings and delegates run after each step; a warning raised there
            // would otherwise come too late to be seen.
            QTest::qWait(100);

            model->toggleSearch();
            model->setSearchText("REPORT");
            QTest::qWait(50);
            // r0 is received and its name contains "report", so it is still listed when it gets
            // selected below.
            model->setFilter(filterReceived);
            model->setSelectMode(true);
            if (records) model->toggleSelected("r0");
            QTest::qWait(50);
            // The model's parent is the screen item, which is the view that a delete has to be
            // given.
            auto* screen = qobject_cast<QQuickItem*>(model->parent());
            QVERIFY(screen);
            // With no records nothing is selected, and the call must pass without effect or
            // warning.
            model->deleteSelected(screen);
            QTest::qWait(50);
            if (records) {
                QCOMPARE(model->totalCount(), records - 1);
                QCOMPARE(WinSnack::instance()->current().message, QString("Item deleted."));
                // The undo snack is on screen: the view shows the snack the model asked for.
                QTRY_VERIFY(snackCardShowing(window, WinSnack::instance()->current().id));
                WinSnack::instance()->triggerAction(WinSnack::instance()->current().id);
                QCOMPARE(model->totalCount(), records);
            }
            model->setFilter(filterAll);
            model->toggleSearch();
            // Gives the restored list and running animations time to settle before the warnings
            // are read.
            QTest::qWait(400);
            QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
        }
        AppState::setGlobal(nullptr);
    }

    // A received record knows its files: they open, show in their folder and list when expanded;
    // a sent record and one whose files were removed offer nothing that cannot work.
    void receivedRowsOpenTheirFiles() {
        PreferenceStore store(m_home.file("arrived.json"));
        AppState state(store);
        AppState::setGlobal(&state);
        QTemporaryDir saved;
        QStringList paths;
        for (const QString name : {"a report.pdf", "b.png", "c.txt"}) {
            QFile f(saved.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            // The full path is kept; the file itself is closed when f goes out of scope at the end
            // of each round.
            paths << f.fileName();
        }
        const QDateTime now = QDateTime::currentDateTime();
        WinHistoryItem several =
            record("many", WinHistoryDirection::received, "3 files", "Laptop", now, 3, WinHistoryType::files);
        several.paths = paths;
        WinHistoryItem one = record("one", WinHistoryDirection::received, "a report.pdf", "Laptop",
                                    now.addSecs(-60), 1, WinHistoryType::file);
        one.paths = {paths.first()};
        // A copy of the record before it, timestamp included, that differs only in its id and in a
        // path where no file was ever made.
        WinHistoryItem gone = one;
        gone.id = "gone";
        gone.paths = {saved.filePath("deleted.pdf")};
        // The order of adding matters, because one and gone have the same timestamp. Adding sent,
        // gone, one, several puts them on screen as many, one, gone, sent, and the row numbers
        // below rely on that.
        state.winHistory()->addItem(record("sent", WinHistoryDirection::sent, "x.pdf", "Laptop",
                                           now.addSecs(-300), 1, WinHistoryType::file));
        state.winHistory()->addItem(gone);
        state.winHistory()->addItem(one);
        state.winHistory()->addItem(several);
        QStringList launched;
        // Only writes down the command, so no program starts. The lambda refers to a local list
        // and has to be replaced before this test returns.
        DesktopOpener::instance()->setLauncher([&](const QString& program, const QStringList& args) {
            launched << program + " " + args.join(' ');
            return true;
        });
        {
            test::QmlWarningGuard guard;
            QQmlApplicationEngine engine;
            auto* window = test::showMainWindow(engine);
            QVERIFY(window);
            state.router()->go("/dashboard");
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY(window->findChild<WinHistoryScreenModel*>());
            QTest::qWait(100);
            // Delegates hang in the item tree, not always under their QObject parent.
            std::function<void(QQuickItem*, const QString&, QList<QQuickItem*>&)> collect =
                [&](QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
                    // Goes on into the children even after a match, so it gathers every item with
                    // that name. It is a std::function because a plain lambda cannot call itself
                    // by name.
                    if (item->objectName() == name) out << item;
                    for (QQuickItem* c : item->childItems())
                        collect(c, name, out);
                };
            QList<QQuickItem*> rows;
            // The actions of the cards on screen (heading rows keep a hidden card).
            const auto cardActions = [&] {
                QList<QQuickItem*> all;
                collect(window->contentItem(), "historyActions", all);
                // The function is polled, so the rows of the previous try have to go first.
                rows.clear();
                // Looks at the card and not at the actions themselves: the sent record hides its
                // actions, but its card must still be counted to reach four.
                for (QQuickItem* a : all)
                    if (a->parentItem()->isVisible()) rows << a;
                return rows.size();
            };
            QTRY_COMPARE(cardActions(), 4);
            // The order in the item tree is not the order on screen, so the rows are sorted by
            // their height in the window.
            std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
                return a->mapToScene({}).y() < b->mapToScene({}).y();
            });
            QCOMPARE(rows.size(), 4);
            QVERIFY(rows[0]->isVisible() && rows[1]->isVisible() && rows[2]->isVisible());
            QVERIFY(!rows[3]->isVisible()); // the sent record
            // Gives null when no item has the name. The checks below use the result directly, so
            // these object names must stay the same in the QML.
            const auto child = [&](QQuickItem* row, const char* name) {
                QList<QQuickItem*> found;
                collect(row, name, found);
                return found.value(0);
            };
            QVERIFY(!child(rows[0], "historyOpen")->isVisible()); // several: open one from the list
            QVERIFY(child(rows[0], "historyExpand")->isVisible());
            // A record with a single file opens directly and has no list to unfold.
            QVERIFY(child(rows[1], "historyOpen")->isVisible());
            QVERIFY(!child(rows[1], "historyExpand")->isVisible());

            test::click(child(rows[1], "historyOpen"));
            // The file goes to the handler as an encoded URL, so the space in "a report.pdf"
            // becomes %20.
            QCOMPARE(launched, QStringList{"xdg-open " +
                                           QUrl::fromLocalFile(paths.first()).toString(QUrl::FullyEncoded)});
            // The missing file is noticed on the click: the launch count stays at 1 and a snack
            // tells the user why nothing opened.
            test::click(child(rows[2], "historyOpen"));
            QCOMPARE(launched.size(), 1);
            QCOMPARE(WinSnack::instance()->current().message, QString("The file is no longer there."));

            auto* card = rows[0]->parentItem();
            const qreal closedHeight = card->height();
            test::click(child(rows[0], "historyExpand"));
            // Polled because the card may take a moment to grow. Three lines in 90 means each one
            // adds about 30 or more.
            QTRY_VERIFY(card->height() > closedHeight + 90); // three file lines
            QStringList listed;
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                // Checks the type by its class name, because QQuickText is not in Qt's public
                // headers. Icons are text items as well and are told apart by their font.
                if (item->inherits("QQuickText") &&
                    item->property("font").value<QFont>().family() != "Material Icons")
                    listed << item->property("text").toString();
                for (QQuickItem* c : item->childItems())
                    walk(c);
            };
            walk(child(card, "historyFiles"));
            // Saves a picture for a person to look at, only when the variable names a folder. The
            // folder has to exist already, and a failed save does not fail the test.
            if (const QString dir = qEnvironmentVariable("LUMARO_VIEW_SHOTS"); !dir.isEmpty())
                window->grabWindow().save(dir + "/history-received-expanded.png");
            // The list shows bare file names without their folder, in the order of the record's
            // paths.
            QCOMPARE(listed, (QStringList{"a report.pdf", "b.png", "c.txt"}));
            QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
        }
        // The opener lives on after this test, so the lambda that refers to local variables is
        // replaced by one that holds nothing and starts nothing.
        DesktopOpener::instance()->setLauncher([](const QString&, const QStringList&) { return false; });
        AppState::setGlobal(nullptr);
    }
};

QTEST_MAIN(TestHistoryScreen)
#include "tst_history_screen.moc"
