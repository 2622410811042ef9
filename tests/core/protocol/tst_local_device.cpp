/*
 * Checks the JSON datagram by which devices announce themselves on the local network, both reading
 * and writing it. One table feeds the desktop and the mobile reader, which share most rules but
 * differ in how they recognise their own announcements and how they treat names and colours. A
 * datagram either yields a device with defaults filled in or is dropped as a whole. The writer is
 * held to exact bytes, and its output is then passed through the desktop reader.
 */
#include "core/protocol/local_device.h"

#include <QTest>

using namespace lumaro;

namespace {

// The identity the readers compare against: name, own addresses, fingerprint. Rows that should be
// listed must avoid the values their reader checks.
const DatagramSelf kSelf{QStringLiteral("SELF-NAME"),
                         {QStringLiteral("192.168.1.10"), QStringLiteral("10.0.0.5")},
                         QStringLiteral("AA:BB:CC")};

// The name is pasted in without JSON escaping, so rows can pass broken UTF-8. Colour, port,
// version and platform all differ from the defaults, so a field that was not read shows up in the
// comparison.
QByteArray full(const QByteArray& name) {
    return R"({"type":"LUMARO_DISCOVER","name":")" + name +
           R"(","color":1,"port":53400,"fingerprint":"12:34","version":"2.0.0","platform":"android"})";
}

// Stored in the table as int, so the enum needs no registration as a Qt metatype.
enum Reader { desktop, mobile };

} // namespace

// Qt Test pairs a slot with the "_data" slot of the same name and runs it once for each row.
class TestLocalDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsDatagram_data();
    void readsDatagram();
    void writesExactBytes_data();
    void writesExactBytes();
    void writtenDatagramReadsBack();
    void equalityIsNameAndAddress();
};

void TestLocalDevice::readsDatagram_data() {
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("listed");
    // Expected fields when listed: name|address|port|color|platform|version|fingerprint ("<none>" = absent).
    QTest::addColumn<QString>("fields");

    const QString peer = QStringLiteral("192.168.1.20");
    QTest::newRow("full datagram") << int(desktop) << full("Peer-One") << peer << true
                                   << "Peer-One|192.168.1.20|53400|1|android|2.0.0|12:34";
    // Only type and name are required. The others fall back to port 53318, colour 0, platform
    // "unknown" and version "1.0.0", and the fingerprint stays absent.
    QTest::newRow("missing optional keys take defaults")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"Bare"})") << peer << true
        << "Bare|192.168.1.20|53318|0|unknown|1.0.0|<none>";
    // A null value counts as a missing key, while a value of the wrong type drops the datagram, as
    // the ignored rows show.
    QTest::newRow("null keys take defaults")
        << int(desktop)
        << QByteArray(
               R"({"type":"LUMARO_DISCOVER","name":"Nul","color":null,"port":null,"fingerprint":null,"version":null,"platform":null})")
        << peer << true << "Nul|192.168.1.20|53318|0|unknown|1.0.0|<none>";
    QTest::newRow("empty fingerprint is kept as empty")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"E","fingerprint":""})") << peer
        << true << "E|192.168.1.20|53318|0|unknown|1.0.0|";
    QTest::newRow("color 7 clamps to 3 on desktop")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"C","color":7})") << peer << true
        << "C|192.168.1.20|53318|3|unknown|1.0.0|<none>";
    // The mobile reader passes the colour on unclamped, so code that uses it as an index has to
    // check the range itself.
    QTest::newRow("color 7 kept by mobile")
        << int(mobile) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"C","color":7})") << peer << true
        << "C|192.168.1.20|53318|7|unknown|1.0.0|<none>";
    QTest::newRow("color -2 clamps to 0")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"C","color":-2})") << peer << true
        << "C|192.168.1.20|53318|0|unknown|1.0.0|<none>";
    // Too big for an int but still a 64-bit integer, so it is clamped. Beyond 64 bits the datagram
    // is dropped instead.
    QTest::newRow("color beyond 32 bits clamps to 3")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"C","color":9999999999})") << peer
        << true << "C|192.168.1.20|53318|3|unknown|1.0.0|<none>";
    // The doubled backslashes leave \t and \n to the JSON parser, so the trimming has to come
    // after decoding.
    QTest::newRow("name trimmed on desktop")
        << int(desktop) << QByteArray("{\"type\":\"LUMARO_DISCOVER\",\"name\":\" \\t Peer Two \\n\"}") << peer
        << true << "Peer Two|192.168.1.20|53318|0|unknown|1.0.0|<none>";
    QTest::newRow("name untouched by mobile")
        << int(mobile) << QByteArray("{\"type\":\"LUMARO_DISCOVER\",\"name\":\"  Peer  \"}") << peer << true
        << "  Peer  |192.168.1.20|53318|0|unknown|1.0.0|<none>";
    QTest::newRow("non-ASCII name") << int(desktop) << full("Caf\xc3\xa9-\xe2\x82\xac") << peer << true
                                    << QString::fromUtf8("Café-€|192.168.1.20|53400|1|android|2.0.0|12:34");
    // A dual-stack socket reports IPv4 senders in this mapped form. The address is stored as plain
    // IPv4, while a real IPv6 source is ignored further down.
    QTest::newRow("IPv4-mapped source") << int(desktop) << full("M") << "::ffff:192.168.1.30" << true
                                        << "M|192.168.1.30|53400|1|android|2.0.0|12:34";
    // The mobile reader knows itself by fingerprint and address, not by name. The desktop reader
    // goes by name and address, so the row after this one lists a device with our own fingerprint.
    QTest::newRow("own name listed by mobile") << int(mobile) << full("SELF-NAME") << peer << true
                                               << "SELF-NAME|192.168.1.20|53400|1|android|2.0.0|12:34";
    QTest::newRow("own fingerprint listed by desktop")
        << int(desktop) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"Twin","fingerprint":"AA:BB:CC"})")
        << peer << true << "Twin|192.168.1.20|53318|0|unknown|1.0.0|AA:BB:CC";
    QTest::newRow("loopback source listed by mobile")
        << int(mobile) << full("L") << "127.0.0.1" << true << "L|127.0.0.1|53400|1|android|2.0.0|12:34";
    // Names from the network are cut to 64 UTF-16 units, never inside a surrogate pair; the
    // desktop trims before and after cutting.
    const QByteArray sixtyThree(63, 'n');
    QTest::newRow("over-long name cut to 64")
        << int(desktop) << full(QByteArray(300, 'n')) << peer << true
        << QString(64, QLatin1Char('n')) + "|192.168.1.20|53400|1|android|2.0.0|12:34";
    QTest::newRow("over-long name cut to 64 (mobile)")
        << int(mobile) << full(QByteArray(65, 'n')) << peer << true
        << QString(64, QLatin1Char('n')) + "|192.168.1.20|53400|1|android|2.0.0|12:34";
    // 63 letters plus an emoji of two units make 65 before the tail. Cutting at 64 would keep half
    // of the emoji, so the name ends at 63.
    QTest::newRow("cut never splits a surrogate pair")
        << int(desktop) << full(sixtyThree + "\xf0\x9f\x98\x80tail") << peer << true
        << QString::fromLatin1(sixtyThree) + "|192.168.1.20|53400|1|android|2.0.0|12:34";
    // Trimming first leaves 63 + 2 + 1 = 66 units. The cut to 64 keeps one blank at the end, and
    // the second trim removes it.
    QTest::newRow("padding does not count, cut leaves no blank")
        << int(desktop) << full("   " + QByteArray(63, 'n') + "  x") << peer << true
        << QString(63, QLatin1Char('n')) + "|192.168.1.20|53400|1|android|2.0.0|12:34";
    // The lowest port accepted; 1023 is refused below.
    QTest::newRow("port 1024 is plausible")
        << int(mobile) << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":1024})") << peer << true
        << "P|192.168.1.20|1024|0|unknown|1.0.0|<none>";

    // Adds a row that must give no device. The fields stay empty because the test returns before
    // comparing them.
    const auto ignored = [&](const char* row, Reader reader, const QByteArray& bytes, const QString& source) {
        QTest::newRow(row) << int(reader) << bytes << source << false << QString();
    };
    ignored("type differs in case", desktop, QByteArray(R"({"type":"lumaro_discover","name":"P"})"), peer);
    ignored("type missing", desktop, QByteArray(R"({"name":"P"})"), peer);
    ignored("type not a string", desktop, QByteArray(R"({"type":1,"name":"P"})"), peer);
    // Numbers in quotes are not converted, and the wrong type does not fall back to the default
    // port.
    ignored("port as string", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":"53318"})"),
            peer);
    ignored("port as string (mobile)", mobile,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":"53318"})"), peer);
    // The way the number is written counts: 1.0 equals 1 but is not an integer in the JSON text.
    ignored("color as float", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","color":1.0})"),
            peer);
    ignored("name not a string", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":7})"), peer);
    ignored("fingerprint not a string", desktop,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","fingerprint":false})"), peer);
    ignored("version not a string", desktop,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","version":1})"), peer);
    ignored("platform not a string", desktop,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","platform":["w"]})"), peer);
    // This is 2^64 - 1, which no signed 64-bit integer can hold, so there is nothing to clamp.
    ignored("color beyond 64 bits", desktop,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","color":18446744073709551615})"), peer);
    ignored("port out of range", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":70000})"),
            peer);
    ignored("port zero", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":0})"), peer);
    // Another service's port: a forged announcement must not aim our clients at SSH or SMB.
    ignored("privileged port", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":22})"),
            peer);
    ignored("privileged port (mobile)", mobile,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"P","port":1023})"), peer);
    // 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and cannot continue it.
    ignored("invalid UTF-8 in a string", desktop, full("P\xc3\x28"), peer);
    // These three bytes would decode to U+D800, a lone surrogate, which UTF-8 does not allow.
    ignored("UTF-8 encoded surrogate", desktop, full("P\xed\xa0\x80"), peer);
    ignored("not JSON", desktop, QByteArray("LUMARO_DISCOVER"), peer);
    // The object must fill the whole datagram; a valid beginning is not enough.
    ignored("trailing bytes after the object", desktop, full("P") + " x", peer);
    ignored("array top level", desktop, QByteArray(R"([{"type":"LUMARO_DISCOVER","name":"P"}])"), peer);
    ignored("string top level", desktop, QByteArray(R"("LUMARO_DISCOVER")"), peer);
    ignored("empty datagram", desktop, QByteArray(), peer);
    ignored("missing name", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER"})"), peer);
    // The blanks and the decoded tab are trimmed away, which leaves the same as an empty name.
    ignored("blank name", desktop, QByteArray(R"({"type":"LUMARO_DISCOVER","name":"  \t "})"), peer);
    ignored("empty name (mobile)", mobile, QByteArray(R"({"type":"LUMARO_DISCOVER","name":""})"), peer);
    ignored("own name", desktop, full("SELF-NAME"), peer);
    // The name is trimmed before it is compared with our own, so padding does not turn us into a
    // peer.
    ignored("own name padded", desktop, full("  SELF-NAME "), peer);
    ignored("own address", desktop, full("P"), QStringLiteral("10.0.0.5"));
    ignored("own address (mobile)", mobile, full("P"), QStringLiteral("192.168.1.10"));
    ignored("loopback source", desktop, full("P"), QStringLiteral("127.0.0.1"));
    ignored("other loopback source", desktop, full("P"), QStringLiteral("127.3.2.1"));
    ignored("IPv6 source", desktop, full("P"), QStringLiteral("fe80::1"));
    ignored("own fingerprint (mobile)", mobile,
            QByteArray(R"({"type":"LUMARO_DISCOVER","name":"Twin","fingerprint":"AA:BB:CC"})"), peer);
}

void TestLocalDevice::readsDatagram() {
    QFETCH(int, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, source);
    QFETCH(bool, listed);
    QFETCH(QString, fields);

    // A fixed time with odd milliseconds shows that the given time is stored exactly and not taken
    // from the clock.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1700000000123);
    const auto device = reader == desktop
                            ? readDiscoveryDatagram(bytes, QHostAddress(source), kSelf, at)
                            : readMobileDiscoveryDatagram(bytes, QHostAddress(source), kSelf, at);
    QCOMPARE(device.has_value(), listed);
    // There is no device to look into from here on, and reading an empty optional would be
    // undefined.
    if (!listed) return;
    // Joined into one string so that a failure prints all the fields at once. The order must match
    // the expected texts in the table.
    const QString got = QStringList{device->name,
                                    device->address,
                                    QString::number(device->port),
                                    QString::number(device->colorIndex),
                                    device->platform,
                                    device->version,
                                    device->fingerprint.value_or(QStringLiteral("<none>"))}
                            .join(QLatin1Char('|'));
    QCOMPARE(got, fields);
    QCOMPARE(device->lastSeen, at);
}

// Fixes key order, spacing and escaping, which a check of the parsed values would miss.
void TestLocalDevice::writesExactBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("typical")
        << "SWIFT-TIGER" << 2 << "AB:CD"
        << QByteArray(R"({"type":"LUMARO_DISCOVER","name":"SWIFT-TIGER","color":2,"port":53318,)"
                      R"("fingerprint":"AB:CD","version":"1.0.0","platform":"@PLATFORM@"})");
    // Without a fingerprint the key is still written, with an empty value. Quotes and the
    // backslash are escaped, while ë goes out as its two UTF-8 bytes.
    QTest::newRow("no identity yet, escapes, raw UTF-8")
        << QString::fromUtf8("Zo\u00eb \"x\"\\") << 0 << ""
        << QByteArray("{\"type\":\"LUMARO_DISCOVER\",\"name\":\"Zo\xc3\xab "
                      "\\\"x\\\"\\\\\",\"color\":0,\"port\":53318,"
                      "\"fingerprint\":\"\",\"version\":\"1.0.0\",\"platform\":\"@PLATFORM@\"}");
}

void TestLocalDevice::writesExactBytes() {
    QFETCH(QString, name);
    QFETCH(int, color);
    QFETCH(QString, fingerprint);
    QFETCH(QByteArray, expected);
    // The running platform's own name: a Linux device must not announce itself as Windows.
    expected.replace("@PLATFORM@", protocol::kPlatform);
    QCOMPARE(writeDiscoveryDatagram(name, color, fingerprint), expected);
}

void TestLocalDevice::writtenDatagramReadsBack() {
    // 32 hex pairs with colons, 95 characters, which must come back uncut; the 64-unit limit is
    // for names.
    const QString fp =
        QStringLiteral("01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:"
                       "45:67:89:AB:CD:EF");
    // Name and source address must differ from those in kSelf, or the reader would drop the
    // datagram as our own. The time argument is left to its default.
    const auto device = readDiscoveryDatagram(writeDiscoveryDatagram(QStringLiteral("NOVA-OWL"), 3, fp),
                                              QHostAddress("10.1.2.3"), kSelf);
    QVERIFY(device);
    QCOMPARE(device->name, QStringLiteral("NOVA-OWL"));
    QCOMPARE(device->colorIndex, 3);
    QCOMPARE(device->port, 53318);
    QCOMPARE(device->platform, QString(protocol::kPlatform));
    QCOMPARE(device->version, QStringLiteral("1.0.0"));
    QCOMPARE(device->fingerprint, std::optional<QString>(fp));
    QCOMPARE(device->toString(), QStringLiteral("LocalDevice(NOVA-OWL @ 10.1.2.3:53318)"));
}

// Port, colour and fingerprint do not count, so comparing two devices cannot tell whether such
// details have changed.
void TestLocalDevice::equalityIsNameAndAddress() {
    LocalDevice a;
    a.name = QStringLiteral("A");
    a.address = QStringLiteral("10.0.0.1");
    LocalDevice b = a;
    b.port = 1234;
    b.colorIndex = 2;
    b.fingerprint = QStringLiteral("X");
    QVERIFY(a == b);
    b.address = QStringLiteral("10.0.0.2");
    QVERIFY(!(a == b));
    // Starts again from an equal copy, so that the name is the only difference. It differs in
    // letter case alone, and that is enough.
    b = a;
    b.name = QStringLiteral("a");
    QVERIFY(!(a == b));
}

QTEST_GUILESS_MAIN(TestLocalDevice)
#include "tst_local_device.moc"
