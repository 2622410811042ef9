/*
 * Pins down how file names, MIME types and bare extensions turn into kinds, labels, groups and
 * colours. The two table-driven tests run each row through several functions, so that the routes
 * to one answer cannot drift apart; the last test spot-checks accents and groups. Colours are
 * 32-bit values with the alpha in the top byte, so 0xFF in front means opaque.
 */
#include "core/util/file_kinds.h"

#include <QTest>

using namespace lumaro::file_kinds;

class TestFileKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The MIME type and the file name of a row need not describe the same format, only the same
    // kind: video/mp4 and clip.webm are both video. IMG.JPG shows that case does not matter.
    void desktopKinds_data() {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("color");
        QTest::newRow("image") << "image/jpeg"
                               << "IMG.JPG"
                               << "image" << 0xFF3B82F6u;
        QTest::newRow("video") << "video/mp4"
                               << "clip.webm"
                               << "video" << 0xFFEF4444u;
        QTest::newRow("audio") << "audio/flac"
                               << "song.m4a"
                               << "audio" << 0xFF8B5CF6u;
        QTest::newRow("pdf") << "application/pdf"
                             << "a.pdf"
                             << "pdf" << 0xFFF59E0Bu;
        QTest::newRow("archive") << "application/x-rar"
                                 << "b.tar.gz"
                                 << "archive" << 0xFF6B7280u;
        QTest::newRow("text") << "text/plain"
                              << "notes.md"
                              << "text" << 0xFF4A6FFFu;
        QTest::newRow("other") << "application/octet-stream"
                               << "setup.exe"
                               << "file" << 0xFF10B981u;
    }
    void desktopKinds() {
        QFETCH(QString, mimeType);
        QFETCH(QString, fileName);
        QFETCH(QString, kind);
        QFETCH(quint32, color);
        QCOMPARE(kindName(kindOfMimeType(mimeType)), kind);
        QCOMPARE(kindName(kindOfFileName(fileName)), kind);
        QCOMPARE(kindColor(kindOfFileName(fileName)), color);
    }

    // The text may be a file name, a MIME type or a bare extension. The label is what follows the
    // last dot or the slash, trimmed and in capitals: "archive.tar.gz" gives GZ, " mp4 " gives
    // MP4. Empty text has an empty label and shares the gradient of an unknown type.
    void typeLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("from");
        QTest::newRow("name") << "report.final.PDF"
                              << "PDF" << 0xFF22C55Eu;
        QTest::newRow("mime") << "image/png"
                              << "PNG" << 0xFFA855F7u;
        QTest::newRow("bare") << " mp4 "
                              << "MP4" << 0xFF3B82F6u;
        QTest::newRow("two extensions") << "archive.tar.gz"
                                        << "GZ" << 0xFFEF4444u;
        QTest::newRow("unknown") << "xyz"
                                 << "XYZ" << 0xFF6366F1u;
        QTest::newRow("empty") << ""
                               << "" << 0xFF6366F1u;
    }
    void typeLabels() {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(quint32, from);
        QCOMPARE(typeLabel(text), label);
        QCOMPARE(typeGradient(text).from, from);
    }

    void accentsAndGroups() {
        QCOMPARE(typeAccentColor("x.mov", true, 0xFF123456), 0xFF123456u); // videos take the accent
        // For an unknown type the passed accent is ignored and the second argument picks between
        // two fixed colours.
        QCOMPARE(typeAccentColor("x.xyz", true, 0), 0xFFA6AABFu);
        QCOMPARE(typeAccentColor("x.xyz", false, 0), 0xFF475569u);
        QCOMPARE(groupName(groupOfFileName("a.OPUS")), QString("Audio"));
        QCOMPARE(groupColor(groupOfFileName("a.svg")), 0xFFFAB4FFu);
        QCOMPARE(groupName(groupOfFileName("noext")), QString("Other"));
        // Takes the extension without its dot, in either case.
        QVERIFY(isMediaExtension("HEIF") && !isMediaExtension("pdf"));
    }
};

QTEST_GUILESS_MAIN(TestFileKinds)
#include "tst_file_kinds.moc"
