#include "util/visible_text.h"

#include <QTest>

using namespace lumaro;

class TestVisibleText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapeControls_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "PRIME-OTTER"
                               << "PRIME-OTTER";
        QTest::newRow("ESC") << "a\x1b"
                                "b"
                             << "a\\x1bb";
        QTest::newRow("BEL") << "a\x07"
                             << "a\\x07";
        QTest::newRow("CSI clear screen") << "\x1b[2J"
                                          << "\\x1b[2J";
        QTest::newRow("OSC window title") << "\x1b]0;owned\x07"
                                          << "\\x1b]0;owned\\x07";
        QTest::newRow("C1 CSI U+009B") << QString::fromUtf8("\xc2\x9b"
                                                            "31m")
                                       << "\\u009b31m";
        QTest::newRow("NUL, DEL, newline, tab")
            << QString::fromLatin1("a\0b\x7f\n\t", 6) << "a\\x00b\\x7f\\x0a\\x09";
        QTest::newRow("RLO U+202E") << QString::fromUtf8("txt\xe2\x80\xae"
                                                         "exe.jpg")
                                    << "txt\\u202eexe.jpg";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c")
            << "\\u2066\\u2069\\u200f\\u061c";
        QTest::newRow("scripts and emoji kept") << QString::fromUtf8("Grüße ملف שלום 東京 \xf0\x9f\x98\x80")
                                                << QString::fromUtf8("Grüße ملف שלום 東京 \xf0\x9f\x98\x80");
        QTest::newRow("backslash kept") << "C:\\Users"
                                        << "C:\\Users";
    }
    void escapeControls() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(text::escapeControls(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestVisibleText)
#include "tst_visible_text.moc"
