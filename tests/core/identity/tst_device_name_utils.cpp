#include "core/identity/device_name_utils.h"
#include "core/storage/preference_store.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

class TestDeviceNameUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DeviceNameUtils::clearCaches(); }

    void colorFromIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("0") << 0 << 0xFF4F8EF7u;
        QTest::newRow("1") << 1 << 0xFF8B5CF6u;
        QTest::newRow("2") << 2 << 0xFFF59E0Bu;
        QTest::newRow("3") << 3 << 0xFF10B981u;
        QTest::newRow("7 clamps high") << 7 << 0xFF10B981u;
        QTest::newRow("-1 clamps low") << -1 << 0xFF4F8EF7u;
    }
    void colorFromIndex() {
        QFETCH(int, index);
        QFETCH(quint32, argb);
        QCOMPARE(DeviceNameUtils::colorFromIndex(index), argb);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pair") << "PRIME-OTTER"
                              << "PO";
        QTest::newRow("no dash") << "Office PC"
                                 << "O";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("case kept") << "ab-cd"
                                   << "ac";
        QTest::newRow("three parts") << "A-B-C"
                                     << "AB";
        QTest::newRow("leading dash") << "-X"
                                      << "X";
        QTest::newRow("trailing dash") << "A-"
                                       << "A";
        QTest::newRow("only dash") << "-"
                                   << "?";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(DeviceNameUtils::initials(name), expected);
    }

    void generatedNamesUseTheWordLists() {
        QSet<QString> adjectives, nouns;
        for (int i = 0; i < DeviceNameUtils::wordCount; ++i) {
            adjectives << DeviceNameUtils::adjective(i);
            nouns << DeviceNameUtils::noun(i);
        }
        QCOMPARE(adjectives.size(), 200);
        QCOMPARE(nouns.size(), 200);
        QCOMPARE(QString(DeviceNameUtils::adjective(0)), QString("SWIFT"));
        QCOMPARE(QString(DeviceNameUtils::adjective(199)), QString("STRONG"));
        QCOMPARE(QString(DeviceNameUtils::noun(0)), QString("TIGER"));
        QCOMPARE(QString(DeviceNameUtils::noun(199)), QString("ZEPHYR"));
        const QRegularExpression pattern("^([A-Z]+)-([A-Z]+)$");
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString name = DeviceNameUtils::_generateName();
            const auto m = pattern.match(name);
            QVERIFY2(m.hasMatch(), qPrintable(name));
            QVERIFY(adjectives.contains(m.captured(1)));
            QVERIFY(nouns.contains(m.captured(2)));
            seen << name;
        }
        QVERIFY(seen.size() > 400); // random, not a fixed sequence
    }

    void nameAndColorAreMadeOnceAndKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        PreferenceStore store(path);
        // Two readers asking at once (the name holder and discovery) agree on one stored value.
        const QString first = DeviceNameUtils::getDeviceName(store);
        const QString second = DeviceNameUtils::getDeviceName(store);
        QCOMPARE(first, second);
        QCOMPARE(*store.getString("lumaro_device_name"), first);
        const int color = DeviceNameUtils::getDeviceColorIndex(store);
        QVERIFY(color >= 0 && color <= 3);
        QCOMPARE(*store.getInt("lumaro_device_color"), qint64(color));

        DeviceNameUtils::clearCaches(); // a new process
        PreferenceStore reopened(path);
        QCOMPARE(DeviceNameUtils::getDeviceName(reopened), first);
        QCOMPARE(DeviceNameUtils::getDeviceColorIndex(reopened), color);

        DeviceNameUtils::setDeviceName(reopened, "Office PC");
        QCOMPARE(DeviceNameUtils::getDeviceName(reopened), QString("Office PC"));
        QCOMPARE(*PreferenceStore(path).getString("lumaro_device_name"), QString("Office PC"));
    }

    void notifierPublishesStoredNameThenRenames() {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p.json"));
        store.setString("lumaro_device_name", "PRIME-OTTER");
        WinDeviceNameNotifier n(store);
        QCOMPARE(n.name(), QString());
        QSignalSpy spy(&n, &WinDeviceNameNotifier::nameChanged);
        QVERIFY(spy.wait());
        QCOMPARE(n.name(), QString("PRIME-OTTER"));
        n.rename("Desk");
        QCOMPARE(n.name(), QString("Desk"));
        QCOMPARE(*store.getString("lumaro_device_name"), QString("Desk"));
    }
};

QTEST_GUILESS_MAIN(TestDeviceNameUtils)
#include "tst_device_name_utils.moc"
