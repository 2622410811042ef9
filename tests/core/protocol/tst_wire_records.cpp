/*
 * Checks the pieces that make up a file offer between devices: percent-encoding of text for URIs,
 * the MIME type guessed from a file name, and the JSON body with sender and files. Encoding and
 * decoding are tested against each other, and decoding also on input the encoder would not
 * produce. The offer reader fills in defaults for what is missing but refuses the whole body when
 * a value has the wrong type. The writer is compared byte for byte and then read back.
 */
#include "core/protocol/mime_types.h"
#include "core/protocol/offer_body.h"
#include "core/protocol/transfer_file_info.h"
#include "core/protocol/uri_component.h"

#include <QTest>

using namespace lumaro;

class TestWireRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodeUriComponent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        // These are the characters that JavaScript's encodeURIComponent leaves alone; everything
        // else in the rows below is escaped.
        QTest::newRow("unreserved kept") << "AZaz09-_.!~*'()" << QByteArray("AZaz09-_.!~*'()");
        QTest::newRow("space and slash") << "a b/c" << QByteArray("a%20b%2Fc");
        QTest::newRow("reserved") << "?#&=+%:;@,$" << QByteArray("%3F%23%26%3D%2B%25%3A%3B%40%2C%24");
        // é is C3 A9 and € is E2 82 AC in UTF-8. The digits are written in upper case, though the
        // decoder takes both.
        QTest::newRow("utf-8 upper hex") << QString::fromUtf8("é€") << QByteArray("%C3%A9%E2%82%AC");
        // The surrogate pair is joined to one code point first, giving four bytes rather than
        // three for each half.
        QTest::newRow("astral") << QString::fromUtf8("😀") << QByteArray("%F0%9F%98%80");
        // The slashes are escaped but the dots stay. Encoding keeps the text in one component and
        // does not clean it, so decoding gives back the full relative path.
        QTest::newRow("dot dot path") << "../../notes.txt" << QByteArray("..%2F..%2Fnotes.txt");
    }
    void encodeUriComponent() {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        // The slot has the same name as the function, so the namespace is needed here; without it
        // the call would find the slot.
        QCOMPARE(lumaro::encodeUriComponent(text), encoded);
        QCOMPARE(lumaro::decodeUriComponent(encoded), std::optional<QString>(text));
    }

    void decodeUriComponent_data() {
        QTest::addColumn<QByteArray>("component");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // Plus stands for itself here. Reading it as a space belongs to form encoding.
        QTest::newRow("plus stays") << QByteArray("a+b") << true << "a+b";
        QTest::newRow("lower-case hex") << QByteArray("%c3%a9") << true << QString::fromUtf8("é");
        QTest::newRow("raw utf-8 passes") << QByteArray("\xc3\xa9") << true << QString::fromUtf8("é");
        // The length of 3 is given because fromUtf8 would otherwise stop at the zero byte and
        // expect just "a".
        QTest::newRow("nul escape") << QByteArray("a%00b") << true << QString::fromUtf8("a\0b", 3);
        // Some UTF-8 decoders swallow a leading byte order mark. Here it is part of the text and
        // must survive.
        QTest::newRow("byte order mark kept")
            << QByteArray("%EF%BB%BFx") << true << QString(QChar(0xFEFF)) + "x";
        // A percent sign without two hex digits makes the whole component invalid; it is not
        // passed through as text.
        QTest::newRow("lone percent") << QByteArray("100%") << false << "";
        QTest::newRow("one digit") << QByteArray("%4") << false << "";
        QTest::newRow("non-hex") << QByteArray("%zz.txt") << false << "";
        QTest::newRow("invalid utf-8") << QByteArray("%C3%28") << false << "";
        // € would need a third byte, AC, so the sequence ends too early.
        QTest::newRow("truncated sequence") << QByteArray("%E2%82") << false << "";
        // C0 AF is a two-byte spelling of "/". UTF-8 allows only the shortest form, so it must not
        // decode to a slash.
        QTest::newRow("overlong slash") << QByteArray("%C0%AF") << false << "";
        QTest::newRow("surrogate") << QByteArray("%ED%A0%80") << false << "";
    }
    void decodeUriComponent() {
        QFETCH(QByteArray, component);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        QString error;
        const auto decoded = lumaro::decodeUriComponent(component, &error);
        QCOMPARE(decoded.has_value(), valid);
        if (valid)
            QCOMPARE(*decoded, text);
        else
            QVERIFY(error.contains("malformed"));
    }

    void mimeTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("jpg upper case") << "IMG.JPG"
                                        << "image/jpeg"
                                        << "image/jpeg";
        QTest::newRow("last dot wins") << "a.tar.zip"
                                       << "application/zip"
                                       << "application/zip";
        QTest::newRow("docx") << "r.docx"
                              << "application/vnd.openxmlformats-officedocument.wordprocessingml.document"
                              << "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
        QTest::newRow("txt") << "notes.txt"
                             << "text/plain"
                             << "text/plain";
        QTest::newRow("mkv") << "m.mkv"
                             << "video/x-matroska"
                             << "video/x-matroska";
        // The two tables differ here: the desktop one does not know ogg and falls back to the
        // general binary type.
        QTest::newRow("ogg only mobile") << "s.ogg"
                                         << "application/octet-stream"
                                         << "audio/ogg";
        QTest::newRow("no dot") << "README"
                                << "application/octet-stream"
                                << "application/octet-stream";
        // The extension after the dot is empty, which is treated like having none.
        QTest::newRow("trailing dot") << "file."
                                      << "application/octet-stream"
                                      << "application/octet-stream";
        QTest::newRow("unknown") << "x.heic"
                                 << "application/octet-stream"
                                 << "application/octet-stream";
    }
    void mimeTable() {
        QFETCH(QString, name);
        QFETCH(QString, desktop);
        QFETCH(QString, mobile);
        // Without a second argument the desktop table is used, so mobile callers have to name
        // their flavour.
        QCOMPARE(mimeTypeForFileName(name), desktop);
        QCOMPARE(mimeTypeForFileName(name, MimeFlavour::Mobile), mobile);
    }

    void readOffer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("fileCount");
        const QString sixty(60, u'N');
        QTest::newRow("full")
            << QByteArray(R"({"senderName":"PRIME-OTTER","senderColor":2,"senderFingerprint":"AB",)"
                          R"("files":[{"name":"a.txt","size":3,"type":"text/plain"}],)"
                          R"("transferKind":"folder","folderName":"Docs"})")
            << true << "PRIME-OTTER" << 2 << 1;
        // No key is required. An empty object is a valid offer from "Unknown" with no files.
        QTest::newRow("empty object defaults") << QByteArray("{}") << true << "Unknown" << 0 << 0;
        QTest::newRow("nulls are defaults")
            << QByteArray(R"({"senderName":null,"senderColor":null,"files":null,"transferKind":null})")
            << true << "Unknown" << 0 << 0;
        // An over-long name is shortened to 50 characters and does not make the offer invalid.
        QTest::newRow("name cut to 50") << QByteArray("{\"senderName\":\"" + sixty.toUtf8() + "\"}") << true
                                        << QString(50, u'N') << 0 << 0;
        // The raw string leaves the escapes to the JSON parser. Once the control characters are
        // removed nothing remains, so the default name steps in.
        QTest::newRow("control chars only")
            << QByteArray(R"({"senderName":"\u0001\u001f\u007f\t"})") << true << "Unknown" << 0 << 0;
        // The order matters: removing the bell and the newline leaves " Bob ", and only then can
        // trimming reach the blanks at both ends.
        QTest::newRow("controls removed then trimmed")
            << QByteArray(R"({"senderName":" \u0007Bob\n "})") << true << "Bob" << 0 << 0;
        QTest::newRow("color -2 clamps to 0")
            << QByteArray(R"({"senderColor":-2})") << true << "Unknown" << 0 << 0;
        QTest::newRow("color 7 clamps to 3")
            << QByteArray(R"({"senderColor":7})") << true << "Unknown" << 3 << 0;
        // Entries without usable values still count as files, so code that goes through the list
        // can meet them.
        QTest::newRow("file entry defaults")
            << QByteArray(R"({"files":[{},{"name":null,"size":null}]})") << true << "Unknown" << 0 << 2;
        QTest::newRow("array body") << QByteArray("[]") << false << "" << 0 << 0;
        QTest::newRow("not json") << QByteArray("{") << false << "" << 0 << 0;
        QTest::newRow("invalid utf-8")
            << QByteArray("{\"senderName\":\"\xC3\x28\"}") << false << "" << 0 << 0;
        QTest::newRow("name is a number") << QByteArray(R"({"senderName":5})") << false << "" << 0 << 0;
        QTest::newRow("color is a float") << QByteArray(R"({"senderColor":1.0})") << false << "" << 0 << 0;
        QTest::newRow("color is a string") << QByteArray(R"({"senderColor":"1"})") << false << "" << 0 << 0;
        QTest::newRow("fingerprint is bool")
            << QByteArray(R"({"senderFingerprint":true})") << false << "" << 0 << 0;
        QTest::newRow("files is object") << QByteArray(R"({"files":{}})") << false << "" << 0 << 0;
        QTest::newRow("file entry not object")
            << QByteArray(R"({"files":["a.txt"]})") << false << "" << 0 << 0;
        QTest::newRow("size is a string")
            << QByteArray(R"({"files":[{"size":"3"}]})") << false << "" << 0 << 0;
        // A colour out of range is clamped, but a size out of range refuses the offer.
        QTest::newRow("size negative") << QByteArray(R"({"files":[{"size":-1}]})") << false << "" << 0 << 0;
        // The largest size a qint64 holds is 2^63 - 1; this one is 2^64 - 1.
        QTest::newRow("size beyond 63 bits")
            << QByteArray(R"({"files":[{"size":18446744073709551615}]})") << false << "" << 0 << 0;
        QTest::newRow("folderName is array") << QByteArray(R"({"folderName":[]})") << false << "" << 0 << 0;
    }
    void readOffer() {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(int, color);
        QFETCH(int, fileCount);
        QString error;
        const auto offer = readDesktopOffer(body, &error);
        QCOMPARE(offer.has_value(), valid);
        if (!valid) {
            // A refused body must come with a reason, though the wording is left open.
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(offer->senderName, name);
        QCOMPARE(offer->senderColor, color);
        QCOMPARE(offer->files.size(), fileCount);
    }

    void readOfferKeepsOptionalFields() {
        const auto offer = readDesktopOffer(
            R"({"senderFingerprint":"","files":[{"name":"a/b.txt","size":9007199254740993,"type":"x/y"}],)"
            R"("transferKind":"folder","folderName":"Photos"})");
        QVERIFY(offer);
        // A fingerprint that was sent empty stays set, holding an empty string, which differs from
        // one that was not sent.
        QCOMPARE(offer->senderFingerprint, std::optional<QString>(QString()));
        // The size is 2^53 + 1, which a double cannot hold and would round to ...992, so sizes
        // must be read as integers. The slash in the name also stays: reading does not clean
        // names.
        QCOMPARE(offer->files.at(0), (TransferFileInfo{"a/b.txt", 9007199254740993LL, "x/y"}));
        QCOMPARE(offer->transferKind, std::optional<QString>("folder"));
        QCOMPARE(offer->folderName, std::optional<QString>("Photos"));
        const auto bare = readDesktopOffer("{}");
        QVERIFY(!bare->senderFingerprint && !bare->transferKind && !bare->folderName);
    }

    // The files keep the order given, b before a, and are not sorted. The folder keys are not
    // written for this plain list of files.
    void writeOfferKeyOrder() {
        const QByteArray body = writeOfferBody(QString::fromUtf8("Zoë"), 1, "AA:BB",
                                               {{"b.png", 10, "image/png"}, {"a.txt", 0, "text/plain"}});
        QCOMPARE(
            body,
            QByteArray(
                R"({"senderName":"Zoë","senderColor":1,"senderFingerprint":"AA:BB","files":[)"
                R"({"name":"b.png","size":10,"type":"image/png"},{"name":"a.txt","size":0,"type":"text/plain"}]})"));
        // What this desktop writes, it reads back the same.
        const auto read = readDesktopOffer(body);
        QVERIFY(read);
        QCOMPARE(read->files.size(), 2);
        QCOMPARE(read->files.at(0).name, QString("b.png"));
    }

    void totalSizeSaturates() {
        const qint64 max = std::numeric_limits<qint64>::max();
        // max - 1 + 5 would overflow a signed 64-bit sum, which is undefined, so the total stops
        // at the largest value instead.
        QCOMPARE(totalSizeOf({{"a", max - 1, ""}, {"b", 5, ""}}), max);
        QCOMPARE(totalSizeOf({{"a", 2, ""}, {"b", 5, ""}}), 7);
    }
};

// Runs without a GUI application, so the test needs no display. The moc include after it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestWireRecords)
#include "tst_wire_records.moc"
