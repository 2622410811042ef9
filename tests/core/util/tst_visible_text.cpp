/*
 * Checks the two ways of making foreign text fit for a terminal. escapeControls() is for people:
 * it replaces control and direction-changing characters with visible codes and leaves the rest
 * alone. terminalSafeJson() is for scripts: its output must hold no raw character that
 * isUnsafeForTerminal() reports, yet parse back to the same text.
 */
#include "core/util/visible_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
        // The literal is split because a hex escape takes every hex digit that follows, and the b
        // would become part of it.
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
        // The length is given because the text contains a NUL, where a plain C string would end.
        QTest::newRow("NUL, DEL, newline, tab")
            << QString::fromLatin1("a\0b\x7f\n\t", 6) << "a\\x00b\\x7f\\x0a\\x09";
        QTest::newRow("RLO U+202E") << QString::fromUtf8("txt\xe2\x80\xae"
                                                         "exe.jpg")
                                    << "txt\\u202eexe.jpg";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c")
            << "\\u2066\\u2069\\u200f\\u061c";
        // Right-to-left letters stay as they are; only the invisible characters that steer
        // direction are escaped.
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

    // JSON for scripts: nothing raw that a terminal acts on, and a parser reads back the exact text.
    void terminalSafeJsonRoundTrips() {
        const QString nasty =
            QStringLiteral("EVIL\x1b[2J\u009b31m\u202e\u2067\x7f caf\u00e9 \u05e9\u05dc\u05d5\u05dd");
        // JSON itself demands escapes for control characters only below U+0020, so DEL, U+009B and
        // the direction marks can still be raw in this input.
        const QByteArray encoded =
            QJsonDocument(QJsonArray{QJsonObject{{"name", nasty}}}).toJson(QJsonDocument::Compact);
        const QString safe = text::terminalSafeJson(encoded);
        for (const QChar c : safe)
            QVERIFY2(!text::isUnsafeForTerminal(c.unicode()), qPrintable(QString::number(c.unicode(), 16)));
        QVERIFY(safe.contains(QStringLiteral("\\u009b")) && safe.contains(QStringLiteral("\\u202e")));
        QVERIFY(safe.contains(QStringLiteral("caf\u00e9"))); // ordinary letters stay as they are
        QJsonParseError error;
        const QJsonDocument back = QJsonDocument::fromJson(safe.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(back.array().first().toObject().value("name").toString(), nasty);
    }
};

QTEST_GUILESS_MAIN(TestVisibleText)
#include "tst_visible_text.moc"
