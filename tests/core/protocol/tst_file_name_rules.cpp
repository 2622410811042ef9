/*
 * Checks how received file names are turned into names that can be stored, for a desktop and a
 * stricter mobile rule, and how duplicates get a number. The cleaning tests take raw and stored
 * names from their data tables, then clean the result a second time to show that nothing changes
 * any more. Lengths are counted in UTF-8 bytes, not characters. The numbering and truncation tests
 * cover the same limits from the other side: what is left once a suffix has to fit, and where a
 * cut may fall.
 */
#include "core/protocol/file_name_rules.h"

#include <QTest>

using namespace lumaro;

class TestFileNameRules : public QObject {
    Q_OBJECT
private slots:
    void desktopNames_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "holiday.jpg"
                               << "holiday.jpg";
        // Only the part after the last separator is kept, and the next row shows that a backslash
        // separates too, whatever the platform.
        QTest::newRow("relative path") << "../../notes.txt"
                                       << "notes.txt";
        QTest::newRow("backslash path") << "..\\x.txt"
                                        << "x.txt";
        QTest::newRow("reserved character") << "what?.txt"
                                            << "what_.txt";
        // Nothing usable is left, so the result is empty. A caller has to be ready for an empty
        // name.
        QTest::newRow("only dots") << ".."
                                   << "";
        QTest::newRow("three dots") << "..."
                                    << "";
        // Windows reserves these names in any letter case and with any extension, so an underscore
        // in front makes them ordinary names.
        QTest::newRow("device") << "CON"
                                << "_CON";
        QTest::newRow("device with extension") << "nul.txt"
                                               << "_nul.txt";
        QTest::newRow("device mixed case") << "Com1.jpg"
                                           << "_Com1.jpg";
        QTest::newRow("device two extensions") << "LPT9.tar.gz"
                                               << "_LPT9.tar.gz";
        // Windows also counts the superscript digits as port numbers, so COM¹ is reserved like
        // COM1.
        QTest::newRow("device superscript")
            << QString::fromUtf8("COM\u00B9.txt") << QString::fromUtf8("_COM\u00B9.txt");
        // The space before the extension is ignored when looking for a device name, but it stays
        // in the result.
        QTest::newRow("device before space") << "aux .txt"
                                             << "_aux .txt";
        // Two rules meet here: the trailing dot goes, and what remains is still a device name.
        QTest::newRow("device trailing dot") << "PRN."
                                             << "_PRN";
        QTest::newRow("not a device: COM10") << "COM10.txt"
                                             << "COM10.txt";
        QTest::newRow("not a device: CONSOLE") << "CONSOLE.log"
                                               << "CONSOLE.log";
        QTest::newRow("trailing dot") << "trail."
                                      << "trail";
        QTest::newRow("trailing space") << "space "
                                        << "space";
        QTest::newRow("leading space kept") << " lead.txt"
                                            << " lead.txt";
        // The override is dropped, not replaced. Left in, it would make the name display as
        // "invexe.txt" although it ends in .exe.
        QTest::newRow("right-to-left override") << QString::fromUtf8("inv\u202Etxt.exe") << "invtxt.exe";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("a\u2066b\u2069c\u200F\u200E.pdf") << "abc.pdf";
        // Without its hidden characters the first part reads "..", so this must end up as plain
        // "evil" with no path in front.
        QTest::newRow("hidden characters make dots") << QString::fromUtf8(".\u202E.\u200B/evil") << "evil";
        QTest::newRow("control characters") << "tab\there\x7f.txt"
                                            << "tab_here_.txt";
        // The joiner is invisible too, but it binds the two emoji into one picture, so removing it
        // would change the name.
        QTest::newRow("emoji joiner kept") << QString::fromUtf8("\U0001F469\u200D\U0001F4BB.png")
                                           << QString::fromUtf8("\U0001F469\u200D\U0001F4BB.png");
        // 300 + 4 bytes come down to 236 + 4 = 240: the stem is shortened and the extension
        // survives.
        QTest::newRow("long ascii") << QString(300, u'a') + ".txt" << QString(236, u'a') + ".txt";
        // Each é takes two bytes, so 118 of them fill the same 236 bytes.
        QTest::newRow("long two-byte")
            << QString(200, QChar(0xE9)) + ".pdf" << QString(118, QChar(0xE9)) + ".pdf";
        // An extension this long cannot be spared, so the name is simply cut at its end: 2 + 238 =
        // 240 bytes.
        QTest::newRow("long extension cut whole") << "a." + QString(300, u'b') << "a." + QString(238, u'b');
        // Keeping ".txt" leaves 236 bytes for the stem, which is 235 letters and a dot. That dot
        // is dropped as well, or the name would hold "..txt"; the result has 239 bytes.
        QTest::newRow("cut leaves a dot before the extension")
            << QString(235, u'a') + "." + QString(10, u'b') + ".txt" << QString(235, u'a') + ".txt";
    }
    void desktopNames() {
        QFETCH(QString, raw);
        QFETCH(QString, stored);
        const QString cleaned = file_names::cleanDesktopName(raw);
        QCOMPARE(cleaned, stored);
        // Cleaning must be stable, so that a name cleaned twice on its way still refers to the
        // same file.
        QCOMPARE(file_names::cleanDesktopName(cleaned), cleaned);
        QVERIFY(cleaned.toUtf8().size() <= file_names::kMaxNameBytes);
    }

    void mobileNames_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("stored");
        // Each é becomes one underscore, although it is two bytes in UTF-8.
        QTest::newRow("accents") << QString::fromUtf8("Résumé.pdf") << "R_sum_.pdf";
        QTest::newRow("path") << "a/b/../c.txt"
                              << "c.txt";
        QTest::newRow("device") << "con.txt"
                                << "_con.txt";
        QTest::newRow("trailing dot") << "x."
                                      << "x";
        QTest::newRow("only dots") << ".."
                                   << "";
        QTest::newRow("tab is not a space") << "a\tb"
                                            << "a_b";
    }
    void mobileNames() {
        QFETCH(QString, raw);
        QFETCH(QString, stored);
        const QString cleaned = file_names::cleanMobileName(raw);
        QCOMPARE(cleaned, stored);
        QCOMPARE(file_names::cleanMobileName(cleaned), cleaned);
    }

    void numberedNamesFitWithTheirSuffixes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "report.pdf" << 2 << "report (2).pdf";
        // The number goes before the last extension only, so "tar" counts as part of the stem.
        QTest::newRow("two extensions") << "archive.tar.gz" << 1 << "archive.tar (1).gz";
        QTest::newRow("no extension") << "README" << 1 << "README (1)";
        // 236 + 8 for " (12345)" + 4 is 248 bytes, so nothing has to be cut.
        QTest::newRow("longest name")
            << QString(236, u'a') + ".txt" << 12345 << QString(236, u'a') + " (12345).txt";
        // " (123456789)" takes 12 bytes. With 235 letters the name has 251 bytes, and 255 with
        // ".tmp"; one more letter would make 256.
        QTest::newRow("shortened") << QString(236, u'a') + ".txt" << 123456789
                                   << QString(235, u'a') + " (123456789).txt";
    }
    void numberedNamesFitWithTheirSuffixes() {
        QFETCH(QString, name);
        QFETCH(int, n);
        QFETCH(QString, expected);
        // The 4 reserves room for the ".tmp" added in the check below. The two must change
        // together.
        const QString numbered = file_names::numberedName(name, n, QStringLiteral(" (%1)"), 4);
        QCOMPARE(numbered, expected);
        QVERIFY((numbered + ".tmp").toUtf8().size() <= file_names::kMaxComponentBytes);
    }

    void truncationKeepsWholeCharacters() {
        // A flag is two surrogate pairs (8 bytes); a cut never splits it.
        const QString flags = QString::fromUtf8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");
        // 12 bytes would end in the middle of the second flag, after its first surrogate pair, so
        // the cut falls back to 8.
        QCOMPARE(file_names::truncateUtf8(flags, 12), QString::fromUtf8("\U0001F1E9\U0001F1EA"));
        // The letter takes one byte and the accent two. With room for two bytes the bare "e" is
        // not kept, since that would be a different character.
        QCOMPARE(file_names::truncateUtf8(QString::fromUtf8("e\u0301x"), 2),
                 QString("")); // e + combining accent
        QCOMPARE(file_names::truncateUtf8(QString::fromUtf8("e\u0301x"), 3), QString::fromUtf8("e\u0301"));
    }
};

QTEST_GUILESS_MAIN(TestFileNameRules)
#include "tst_file_name_rules.moc"
