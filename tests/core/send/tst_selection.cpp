/*
 * Qt Test cases that pin down how a selection of files, folders or text is built, changed and
 * emptied, and when a large transfer needs a question first. Table-driven cases come in pairs: a
 * _data slot fills named rows, and the slot without that suffix runs once per row. The operations
 * case drives a WinSelectionNotifier through short "op:arg" steps, then compares a one-line text
 * of its state and the number of stateChanged signals. Selection cases that need real files share
 * those made by initTestCase, while the size cases make sparse files in temporary folders of their
 * own. The confirm case plays the dialog with a lambda and checks that exactly one result comes
 * back.
 */
#include "core/send/large_transfer_confirmation.h"
#include "core/send/win_selection_notifier.h"
#include "core/storage/preference_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace lumaro;

namespace {

// The 64-bit type carries through the products below: 6 * 1024 * kMB is 6442450944, which a 32-bit
// int cannot hold.
constexpr qint64 kMB = 1024 * 1024;

// A sparse file of the given length: large totals without writing gigabytes.
void makeFile(const QString& path, qint64 length) {
    // Opening a file for writing does not create its folders, so a path such as "one/a.txt" needs
    // its parent made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed check records the failure and returns from this helper only; the calling test goes
    // on to its next statement.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QVERIFY(f.resize(length));
}

// "none", or the kind followed by its content, paths relative to base.
QString describe(const WinSelectionNotifier& n, const QString& base) {
    if (!n.selection()) return QStringLiteral("none");
    const WinSelectedItem& s = *n.selection();
    QStringList parts;
    switch (s.type) {
    case WinSelectionType::files:
        // An absent list is read as an empty one, so such an item prints as "files:" with nothing
        // after it, which differs from "none".
        for (const auto& f : s.files.value_or(QList<PickedFile>{}))
            parts << QDir(base).relativeFilePath(f.path) + QLatin1Char('=') + QString::number(f.size);
        // Entries keep the order of the list, so a comparison also checks order:
        // "files:one/a.txt=3|b.txt=7" is not equal to the same files the other way round.
        return QStringLiteral("files:") + parts.join(QLatin1Char('|'));
    case WinSelectionType::folder:
        for (const auto& f : s.folders)
            parts << QDir(base).relativeFilePath(f);
        return QStringLiteral("folder:") + parts.join(QLatin1Char('|'));
    case WinSelectionType::text:
        return QStringLiteral("text:") + s.textValue();
    }
    // Reached only when type holds none of the three values above; the empty result matches no
    // expected text in the tables.
    return {};
}

// Runs "op:arg" steps against the notifier; file and folder arguments are relative to base.
void apply(WinSelectionNotifier& n, const QString& base, const QString& step) {
    // Splits at the first colon only: "files:one/a.txt,b.txt" gives the op "files" and the
    // argument "one/a.txt,b.txt", and any later colon stays in the argument.
    const QString op = step.section(QLatin1Char(':'), 0, 0);
    const QString arg = step.section(QLatin1Char(':'), 1);
    const auto abs = [&](const QString& rel) { return QDir(base).filePath(rel); };
    if (op == QLatin1String("files")) {
        QStringList paths;
        // Without SkipEmptyParts, "files:" would yield one empty name instead of the empty pick
        // that two rows rely on.
        for (const QString& rel : arg.split(QLatin1Char(','), Qt::SkipEmptyParts))
            paths << abs(rel);
        n.addFilePaths(paths);
    } else if (op == QLatin1String("folder")) {
        n.addFolder(abs(arg));
    } else if (op == QLatin1String("text")) {
        n.selectText(arg);
    } else if (op == QLatin1String("dialog")) {
        n.selectTextFromDialog(arg);
    } else if (op == QLatin1String("rmfile")) {
        // Files are removed by bare name, so the argument is passed as it stands; the folder step
        // below needs the full path.
        n.removeFile(arg);
    } else if (op == QLatin1String("rmfolder")) {
        n.removeFolder(abs(arg));
    } else if (op == QLatin1String("clear")) {
        n.clear();
    } else {
        // A misspelt step fails the test instead of being skipped unnoticed.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Builds an entry without touching the disk; the default size serves cases where the length plays
// no part.
PickedFile picked(const QString& name, const QString& path, qint64 size = 1) {
    return PickedFile{name, path, size};
}

} // namespace

// Qt Test finds the cases through the meta-object, so a new case must be declared as a private
// slot to run. initTestCase runs once before the others, and a _data slot runs just before its
// partner.
class TestSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void nameOf_data();
    void nameOf();
    void folderName_data();
    void folderName();
    void isEmpty_data();
    void isEmpty();
    void textItemIsNamedAfterLocalTime();
    void withoutFileAndFolder();

    void operations_data();
    void operations();
    void stateIsReplacedWhole();
    void pickerUrls();

    void threshold_data();
    void threshold();
    void sizeText_data();
    void sizeText();
    void prompt_data();
    void prompt();
    void unreadableLengthsCountZeroAndAreLogged();
    void confirm_data();
    void confirm();

private:
    // Lives as long as the test object and is deleted with it. No case makes files here after
    // initTestCase, so the lengths 3, 5 and 7 hold for the whole run.
    QTemporaryDir m_dir;
};

void TestSelection::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The two a.txt files share a name but differ in length, so the described state shows which of
    // them was kept.
    makeFile(m_dir.filePath("one/a.txt"), 3);
    makeFile(m_dir.filePath("two/a.txt"), 5);
    makeFile(m_dir.filePath("b.txt"), 7);
    // The folders "one" and "two" already exist as parents of the files above; "three" has to be
    // made by itself.
    QDir().mkpath(m_dir.filePath("three"));
}

void TestSelection::nameOf_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << "C:\\Users\\me\\Photos"
                             << "Photos";
    QTest::newRow("posix trailing slash") << "/home/me/Photos/"
                                          << "Photos";
    // Both kinds of separator count within one path, and a trailing one is ignored.
    QTest::newRow("mixed separators") << "C:/data\\Trip 2024\\"
                                      << "Trip 2024";
    QTest::newRow("bare name") << "notes"
                               << "notes";
    // The literal is two slashes and one backslash. With no component to return, the whole input
    // is expected back.
    QTest::newRow("only separators") << "//\\"
                                     << "//\\";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSelection::nameOf() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(WinSelectedItem::_nameOf(path), name);
}

void TestSelection::folderName_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << QStringList{} << ""
                          << "";
    QTest::newRow("one") << QStringList{"D:\\Pictures\\Photos"} << "Photos"
                         << "D:\\Pictures\\Photos";
    // The label is the first folder's name plus the number of the others: three folders give 3 - 1
    // = 2, hence "(+2)".
    QTest::newRow("three") << QStringList{"/m/Photos", "/m/Music", "/m/Docs"} << "Photos (+2)"
                           << "/m/Photos";
}

void TestSelection::folderName() {
    QFETCH(QStringList, folders);
    QFETCH(QString, label);
    QFETCH(QString, path);
    const WinSelectedItem item = WinSelectedItem::ofFolders(folders);
    QCOMPARE(item.folderName(), label);
    // folderPath is an optional that is unset without folders, while folderPathValue gives an
    // empty string in the same case.
    QCOMPARE(item.folderPath().has_value(), !folders.isEmpty());
    QCOMPARE(item.folderPathValue(), path);
    QCOMPARE(item.folderNames().size(), folders.size());
}

void TestSelection::isEmpty_data() {
    QTest::addColumn<WinSelectedItem>("item");
    QTest::addColumn<bool>("empty");
    // Only the type is set on these two items, which covers a kind whose content was never filled
    // in, as opposed to the empty list and blank text further down.
    WinSelectedItem noList;
    noList.type = WinSelectionType::files;
    WinSelectedItem noText;
    noText.type = WinSelectionType::text;
    QTest::newRow("files absent") << noList << true;
    QTest::newRow("files empty") << WinSelectedItem::ofFiles({}) << true;
    QTest::newRow("files one") << WinSelectedItem::ofFiles({picked("a", "/a")}) << false;
    QTest::newRow("text absent") << noText << true;
    // White space alone counts as empty, but text with something in it is not empty whatever
    // surrounds it.
    QTest::newRow("text white space") << WinSelectedItem::ofText(" \t\n ") << true;
    QTest::newRow("text") << WinSelectedItem::ofText("  hi ") << false;
    QTest::newRow("no folders") << WinSelectedItem::ofFolders({}) << true;
    QTest::newRow("folder") << WinSelectedItem::ofFolder("/x") << false;
}

void TestSelection::isEmpty() {
    QFETCH(WinSelectedItem, item);
    QFETCH(bool, empty);
    QCOMPARE(item.isEmpty(), empty);
}

void TestSelection::textItemIsNamedAfterLocalTime() {
    // Built from a date and a time alone, this moment is in local time. The same instant in UTC
    // may show another hour, yet must produce the same file name at the end of the test.
    const QDateTime at(QDate(2025, 3, 7), QTime(9, 15, 2));
    const WinSelectedItem item = WinSelectedItem::ofText(QStringLiteral(" hello "), at);
    QCOMPARE(item.type, WinSelectionType::text);
    QCOMPARE(item.nameValue(), QStringLiteral("Lumaro_Text_20250307_091502.txt"));
    // The text keeps its outer spaces here; trimming is expected only of text that comes from the
    // dialog.
    QCOMPARE(item.textValue(), QStringLiteral(" hello "));
    QVERIFY(item.folders.isEmpty());
    QVERIFY(!item.files);
    // A UTC moment is named in local time.
    QCOMPARE(WinSelectedItem::textFileName(at.toUTC()), item.nameValue());
}

void TestSelection::withoutFileAndFolder() {
    // Two entries share the name "a.txt" in different folders, so removal by name must drop both
    // and leave only b.txt.
    const WinSelectedItem files = WinSelectedItem::ofFiles(
        {picked("a.txt", "/one/a.txt"), picked("b.txt", "/b.txt"), picked("a.txt", "/two/a.txt")});
    const WinSelectedItem less = files.withoutFile(QStringLiteral("a.txt"));
    QCOMPARE(less.type, WinSelectionType::files);
    QCOMPARE(less.files.value(), (QList<PickedFile>{picked("b.txt", "/b.txt")}));
    QCOMPARE(files.fileCount(), 3); // the original is untouched

    const WinSelectedItem folders = WinSelectedItem::ofFolders({"/p", "/q", "/p/"});
    // Folders are matched as exact strings: removing "/p" leaves "/p/" in place. The extra
    // parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(folders.withoutFolder(QStringLiteral("/p")).folders, (QStringList{"/q", "/p/"}));
    // Taking out the last folder leaves an empty item here, whereas the notifier is expected to
    // end with no selection at all.
    QVERIFY(WinSelectedItem::ofFolder("/p").withoutFolder("/p").isEmpty());
}

void TestSelection::operations_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // Number of stateChanged signals over all steps; a step that leaves the selection as it was
    // must add none.
    QTest::addColumn<int>("changes");

    QTest::newRow("same file twice keeps one row")
        << QStringList{"files:one/a.txt", "files:one/a.txt"} << "files:one/a.txt=3" << 1;
    QTest::newRow("same file twice in one pick")
        << QStringList{"files:one/a.txt,b.txt,one/a.txt"} << "files:one/a.txt=3|b.txt=7" << 1;
    QTest::newRow("same name, different files: both kept")
        << QStringList{"files:one/a.txt", "files:two/a.txt,b.txt"} << "files:one/a.txt=3|two/a.txt=5|b.txt=7"
        << 2;
    // One signal for the pick and one for the removal make 2, although the removal takes out two
    // entries.
    QTest::newRow("removing by name removes both")
        << QStringList{"files:one/a.txt,two/a.txt,b.txt", "rmfile:a.txt"} << "files:b.txt=7" << 2;
    // The expected state is "none", not an item with an empty list, which describe would print as
    // "files:".
    QTest::newRow("removing the only file selects nothing")
        << QStringList{"files:one/a.txt,two/a.txt", "rmfile:a.txt"} << "none" << 2;
    QTest::newRow("removing an unknown name keeps the selection")
        << QStringList{"files:b.txt", "rmfile:zzz"} << "files:b.txt=7" << 1;
    QTest::newRow("empty pick changes nothing") << QStringList{"files:"} << "none" << 0;
    QTest::newRow("empty pick keeps text") << QStringList{"text:hi", "files:"} << "text:hi" << 1;
    QTest::newRow("files replace text") << QStringList{"text:hi", "files:b.txt"} << "files:b.txt=7" << 2;
    QTest::newRow("files replace folders")
        << QStringList{"folder:one", "files:b.txt"} << "files:b.txt=7" << 2;
    QTest::newRow("folder replaces files") << QStringList{"files:b.txt", "folder:one"} << "folder:one" << 2;
    QTest::newRow("folder replaces text") << QStringList{"text:hi", "folder:one"} << "folder:one" << 2;
    QTest::newRow("second folder adds") << QStringList{"folder:one", "folder:two"} << "folder:one|two" << 2;
    QTest::newRow("same folder again changes nothing")
        << QStringList{"folder:one", "folder:two", "folder:one"} << "folder:one|two" << 2;
    QTest::newRow("removing the only folder selects nothing")
        << QStringList{"folder:one", "rmfolder:one"} << "none" << 2;
    // Three additions and one removal give 4 signals, and the remaining folders keep their order.
    QTest::newRow("removing one of three folders")
        << QStringList{"folder:one", "folder:two", "folder:three", "rmfolder:two"} << "folder:one|three" << 4;
    QTest::newRow("text replaces files") << QStringList{"files:b.txt", "text:hello"} << "text:hello" << 2;
    QTest::newRow("text replaces text") << QStringList{"text:hello", "text:again"} << "text:again" << 2;
    QTest::newRow("dialog text is trimmed")
        << QStringList{"files:b.txt", "dialog:  hi there \n"} << "text:hi there" << 2;
    // Blank dialog text must not replace the files already selected, so the only signal is that of
    // the pick.
    QTest::newRow("blank dialog text cannot be added")
        << QStringList{"files:b.txt", "dialog: \t \n "} << "files:b.txt=7" << 1;
    // The name given matches the selected folder, which shows that the kind of selection decides,
    // not the name.
    QTest::newRow("removeFile ignores folders")
        << QStringList{"folder:one", "rmfile:one"} << "folder:one" << 1;
    QTest::newRow("removeFolder ignores files")
        << QStringList{"files:one/a.txt", "rmfolder:one/a.txt"} << "files:one/a.txt=3" << 1;
    QTest::newRow("remove with nothing selected")
        << QStringList{"rmfile:a.txt", "rmfolder:one"} << "none" << 0;
    // Three steps but two signals: the second clear finds nothing selected and stays silent.
    QTest::newRow("clear") << QStringList{"files:b.txt", "clear", "clear"} << "none" << 2;
}

void TestSelection::operations() {
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    WinSelectionNotifier n;
    // The spy is attached before the first step, so the count covers every change.
    QSignalSpy spy(&n, &WinSelectionNotifier::stateChanged);
    for (const QString& step : steps)
        apply(n, m_dir.path(), step);
    QCOMPARE(describe(n, m_dir.path()), expected);
    QCOMPARE(spy.count(), changes);
    // Nothing selected, or one item with something in it.
    QVERIFY(!n.selection() || !n.selection()->isEmpty());
    QCOMPARE(n.isEmpty(), !n.selection().has_value());
}

void TestSelection::stateIsReplacedWhole() {
    WinSelectionNotifier n;
    n.addFilePaths({m_dir.filePath("b.txt")});
    // Copied before the second pick, to be compared with the live state after it.
    const WinSelectionState before = n.state();
    n.addFilePaths({m_dir.filePath("one/a.txt")});
    // The earlier state value is a snapshot: later changes never reach it.
    QCOMPARE(before.selection->fileCount(), 1);
    QCOMPARE(n.state().selection->fileCount(), 2);

    // What views read through the meta-object.
    const QVariant state = n.property("state");
    QVERIFY(state.canConvert<WinSelectionState>());
    // value() returns a default-built item when the conversion fails, so the size check below also
    // proves that the property held the right type.
    const WinSelectedItem viewed = n.property("selection").value<WinSelectedItem>();
    QCOMPARE(viewed.fileList().size(), 2);
    // Entries come out as QVariant values, with the first pick still in front.
    QCOMPARE(viewed.fileList().first().value<PickedFile>().name, QStringLiteral("b.txt"));

    // selectText returns an item, and the stored selection must compare equal to it.
    const WinSelectedItem text = n.selectText(QStringLiteral("note"));
    QCOMPARE(n.selection(), std::optional(text));
}

void TestSelection::pickerUrls() {
    WinSelectionNotifier n;
    // Of the two URLs only the local file is expected to be taken; the web address is dropped
    // without spoiling the pick.
    n.addFileUrls(
        {QUrl::fromLocalFile(m_dir.filePath("b.txt")), QUrl(QStringLiteral("https://example.org/x"))});
    QCOMPARE(describe(n, m_dir.path()), QStringLiteral("files:b.txt=7"));
    // Had this web address been accepted as a folder, it would have replaced the selected file.
    n.addFolderUrl(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(describe(n, m_dir.path()), QStringLiteral("files:b.txt=7"));
    n.addFolderUrl(QUrl::fromLocalFile(m_dir.filePath("one")));
    QCOMPARE(describe(n, m_dir.path()), QStringLiteral("folder:one"));
}

void TestSelection::threshold_data() {
    QTest::addColumn<QString>("preference");
    QTest::addColumn<qint64>("bytes"); // -1: no check
    // The casts matter: Qt Test requires a streamed value to have exactly the column's type, and a
    // plain -1 is an int.
    QTest::newRow("Off") << "Off" << qint64(-1);
    // Units are binary: 100 * 1024 * 1024 = 104857600.
    QTest::newRow("100 MB") << "100 MB" << qint64(104857600);
    QTest::newRow("500 MB") << "500 MB" << qint64(524288000);
    QTest::newRow("1 GB") << "1 GB" << qint64(1073741824);
    QTest::newRow("5 GB") << "5 GB" << qint64(5368709120);
    // Preferences are matched as whole strings and not parsed, so a well-formed size outside the
    // table means no check, and so does a different case.
    QTest::newRow("not in the table") << "2 GB" << qint64(-1);
    QTest::newRow("case matters") << "1 gb" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestSelection::threshold() {
    QFETCH(QString, preference);
    QFETCH(qint64, bytes);
    // An absent threshold is folded into -1, a value no real threshold has, so one column covers
    // both outcomes.
    QCOMPARE(large_transfer::thresholdBytes(preference).value_or(-1), bytes);
}

void TestSelection::sizeText_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0.0 MB";
    QTest::newRow("just over 500 MB") << 500 * kMB + 1 << "500.0 MB";
    QTest::newRow("1.5 MB") << kMB * 3 / 2 << "1.5 MB";
    // 1073741823 bytes is a little under 1024 MB and rounds up to "1024.0" at one decimal. The
    // unit follows the byte count, not the rounded figure, so it stays MB.
    QTest::newRow("below 1024 MB") << 1024 * kMB - 1 << "1024.0 MB";
    QTest::newRow("one byte over 1 GB") << 1024 * kMB + 1 << "1.00 GB";
    // 5376 / 1024 = 5.25; GB values carry two decimals where MB values carry one.
    QTest::newRow("5.25 GB") << 5376 * kMB << "5.25 GB";
}

void TestSelection::sizeText() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(large_transfer::sizeText(bytes), text);
}

void TestSelection::prompt_data() {
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QString>("message"); // empty: no question
    QTest::addColumn<QString>("detail");

    QTest::newRow("Off never asks") << "Off" << QList<qint64>{6 * 1024 * kMB} << ""
                                    << "";
    QTest::newRow("unknown value never asks") << "3 GB" << QList<qint64>{6 * 1024 * kMB} << ""
                                              << "";
    // The limit itself is allowed; the question starts one byte above it, as the next row shows.
    QTest::newRow("exactly at 1 GB passes") << "1 GB" << QList<qint64>{1073741824} << ""
                                            << "";
    QTest::newRow("one byte over 1 GB asks")
        << "1 GB" << QList<qint64>{1073741825}
        << "Total transfer size is 1.00 GB, which exceeds your 1 GB warning threshold."
        << "1 file selected.";
    // Each file is under the limit, but 60 + 60 = 120 MB is over it, so the sum is what counts.
    QTest::newRow("sum of several files")
        << "100 MB" << QList<qint64>{60 * kMB, 60 * kMB}
        << "Total transfer size is 120.0 MB, which exceeds your 100 MB warning threshold."
        << "2 files selected.";
    // 200 + 300 MB is exactly the threshold, so this row also covers the boundary for a sum.
    QTest::newRow("several files under the threshold")
        << "500 MB" << QList<qint64>{200 * kMB, 300 * kMB} << ""
        << "";
}

void TestSelection::prompt() {
    QFETCH(QString, preference);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QString, message);
    QFETCH(QString, detail);

    QTemporaryDir dir;
    QStringList paths;
    qint64 total = 0;
    for (qint64 s : sizes) {
        // The size is read before the new path is appended, which gives f0.bin, f1.bin and so on.
        paths << dir.filePath(QStringLiteral("f%1.bin").arg(paths.size()));
        makeFile(paths.last(), s);
        total += s;
    }
    const auto prompt = large_transfer::promptFor(paths, preference);
    QCOMPARE(prompt.has_value(), !message.isEmpty());
    // Rows that expect no question end here, since the checks below read the prompt's fields.
    if (!prompt) return;
    QCOMPARE(prompt->title, QStringLiteral("Large Transfer Warning"));
    QCOMPARE(prompt->message, message);
    QCOMPARE(prompt->detail, detail);
    QCOMPARE(prompt->cancelLabel, QStringLiteral("Cancel"));
    QCOMPARE(prompt->confirmLabel, QStringLiteral("Send Anyway"));
    QCOMPARE(prompt->totalBytes, total);
    QCOMPARE(prompt->thresholdBytes, large_transfer::thresholdBytes(preference).value());
}

void TestSelection::unreadableLengthsCountZeroAndAreLogged() {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.bin");
    makeFile(big, 100 * kMB + 1);
    const QString dangling = dir.filePath("dangling");
    // The link's target is never created, so the link exists but leads to no file.
    QVERIFY(QFile::link(dir.filePath("nowhere"), dangling));
    const QString fifo = dir.filePath("fifo");
    // A named pipe has no stored length, and opening one for reading normally blocks until a
    // writer appears.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    const QRegularExpression silent(QStringLiteral("^\\[Lumaro\\] Silent error: .*"));
    // Each call stands for one expected message, must come before the code that logs it, and makes
    // the test fail if that message never arrives. Hence one call per unreadable path.
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtDebugMsg, silent);
    // Four failures (dangling link, pipe, missing file, folder) add nothing to the total.
    const QStringList paths{big, dangling, fifo, dir.filePath("missing"), dir.path()};
    QCOMPARE(large_transfer::totalSizeOnDisk(paths), 100 * kMB + 1);

    // Only the readable file takes the total over 100 MB; every path counts as a selected file.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, silent);
    // mid(0, 4) leaves out the folder, so three failures remain to be logged. The readable file
    // has 104857601 bytes, one over the limit.
    const auto prompt = large_transfer::promptFor(paths.mid(0, 4), QStringLiteral("100 MB"));
    QVERIFY(prompt);
    QCOMPARE(prompt->detail, QStringLiteral("4 files selected."));
}

void TestSelection::confirm_data() {
    QTest::addColumn<QVariant>("stored"); // invalid: key not set
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("action"); // what the dialog does
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("result");

    const qint64 over500 = 500 * kMB + 1;
    // Exactly 500 MB is not over the limit. No branch of the dialog handles "fail"; the word marks
    // rows where the dialog must not open, which the dialog count checks.
    QTest::newRow("default 500 MB, under") << QVariant() << 500 * kMB << "fail" << false << true;
    QTest::newRow("default 500 MB, over, send anyway") << QVariant() << over500 << "yes" << true << true;
    QTest::newRow("over, cancel") << QVariant("500 MB") << over500 << "no" << true << false;
    QTest::newRow("over, answered later") << QVariant("500 MB") << over500 << "later-yes" << true << true;
    // Dropping the callback unanswered must count as a refusal, so the caller is not left waiting.
    QTest::newRow("over, dismissed") << QVariant("500 MB") << over500 << "drop" << true << false;
    // The first answer stands; a later yes must not turn a refusal into a send.
    QTest::newRow("over, answered twice") << QVariant("500 MB") << over500 << "no-then-yes" << true << false;
    QTest::newRow("screen gone while asking")
        << QVariant("500 MB") << over500 << "destroy-then-yes" << true << false;
    // Without a screen to ask on, a transfer over the limit is refused and no dialog opens.
    QTest::newRow("screen already gone") << QVariant("500 MB") << over500 << "no-asker" << false << false;
    QTest::newRow("stored Off") << QVariant("Off") << 6 * 1024 * kMB << "fail" << false << true;
    QTest::newRow("stored 5 GB") << QVariant("5 GB") << over500 << "fail" << false << true;
    // An int under this key is treated as if nothing were stored, so the 500 MB default applies
    // and one byte more leads to the question.
    QTest::newRow("stored with the wrong type reads as default")
        << QVariant(100) << over500 << "yes" << true << true;
}

void TestSelection::confirm() {
    QFETCH(QVariant, stored);
    QFETCH(qint64, size);
    QFETCH(QString, action);
    QFETCH(bool, asked);
    QFETCH(bool, result);

    QTemporaryDir dir;
    PreferenceStore store(dir.filePath("prefs.json"));
    // An invalid QVariant matches neither type, so nothing is written and the default is tested.
    if (stored.typeId() == QMetaType::QString) store.setString("fileSizeWarning", stored.toString());
    if (stored.typeId() == QMetaType::Int) store.setInt("fileSizeWarning", stored.toInt());
    const QString file = dir.filePath("payload.bin");
    makeFile(file, size);

    // Stands in for the window that asks. The QPointer below turns null once this object is
    // deleted, which one action does halfway through.
    auto screen = std::make_unique<QObject>();
    QPointer<QObject> asker = action == QLatin1String("no-asker") ? nullptr : screen.get();
    int dialogs = 0;
    // Keeps the answer callback alive after the dialog lambda has returned, for a reply given
    // later or after the screen is gone.
    LargeTransferAnswer later;
    // A list rather than a single bool, so that a missing or repeated result shows up.
    QList<bool> answers;
    const LargeTransferDialog dialog = [&](const LargeTransferPrompt& p, LargeTransferAnswer answer) {
        ++dialogs;
        QVERIFY(p.message.startsWith(QStringLiteral("Total transfer size is ")));
        if (action == QLatin1String("yes"))
            answer(true);
        else if (action == QLatin1String("no"))
            answer(false);
        else if (action == QLatin1String("no-then-yes")) {
            answer(false);
            answer(true);
        } else if (action == QLatin1String("later-yes") || action == QLatin1String("destroy-then-yes")) {
            later = answer;
        }
        // "drop": the callback goes out of scope unanswered.
    };
    confirmLargeFilesIfNeeded({file}, store, asker, dialog, [&](bool proceed) { answers << proceed; });

    if (action == QLatin1String("later-yes")) {
        // Nothing may be reported while the question is still open.
        QVERIFY(answers.isEmpty());
        // Moves the callback into a local that is destroyed at the end of this block, while
        // answers still exists. Left in later, it would outlive answers, because locals are
        // destroyed in reverse order of declaration.
        auto answer = std::exchange(later, nullptr);
        answer(true);
    } else if (action == QLatin1String("destroy-then-yes")) {
        QVERIFY(answers.isEmpty());
        // Deleting the screen must by itself report a refusal, before anyone calls the callback.
        screen.reset();
        QCOMPARE(answers, QList<bool>{false});
        auto answer = std::exchange(later, nullptr);
        // This yes comes too late: the refusal has been reported, and the final check accepts no
        // second entry.
        answer(true);
    }
    QCOMPARE(dialogs, asked ? 1 : 0);
    // Comparing the whole list requires exactly one result, whichever way it came about.
    QCOMPARE(answers, QList<bool>{result});
}

// Generates a main with a QCoreApplication, so the tests need no display. The .moc include after
// it is required because a Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
