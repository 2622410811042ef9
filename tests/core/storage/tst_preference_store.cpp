#include "storage/preference_store.h"
#include "storage/secure_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;

class TestPreferenceStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedReadsAndWrongTypes() {
        QTemporaryDir dir;
        PreferenceStore s(dir.filePath("p.json"));
        QVERIFY(!s.getString("absent"));
        s.setString("s", "text");
        s.setBool("b", true);
        s.setInt("i", 42);
        s.setStringList("l", {"a", "b"});
        QCOMPARE(*s.getString("s"), QString("text"));
        QCOMPARE(*s.getBool("b"), true);
        QCOMPARE(*s.getInt("i"), 42);
        QCOMPARE(*s.getStringList("l"), QStringList({"a", "b"}));
        // A value of another type reads as nothing.
        QVERIFY(!s.getBool("s"));
        QVERIFY(!s.getInt("b"));
        QVERIFY(!s.getString("i"));
        QVERIFY(!s.getStringList("s"));
        s.remove("s");
        QVERIFY(!s.getString("s"));
    }

    void survivesRestart() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/p.json");
        {
            PreferenceStore s(path);
            s.setString("k", "v");
            s.setInt("big", 5368709120LL);
        }
        PreferenceStore again(path);
        QCOMPARE(*again.getString("k"), QString("v"));
        QCOMPARE(*again.getInt("big"), 5368709120LL);
        QVERIFY(!again.loadFailed());
        // Nothing but the file itself is left in the folder (the write is atomic).
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList({"p.json"}));
    }

    void damagedFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"minimizeToTray\": tr");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("bad utf-8") << QByteArray("{\"a\": \"\xff\xfe\"}");
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3);
    }
    void damagedFile() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        PreferenceStore s(path);
        QVERIFY(s.loadFailed());
        QVERIFY(!s.getBool("minimizeToTray"));
        // The damaged content is kept aside, and writing works again.
        QFile aside(path + ".corrupt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
        QVERIFY(s.setBool("x", true));
        QCOMPARE(*PreferenceStore(path).getBool("x"), true);
    }

    void secureFileIsOwnerOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("secret/store.json");
        {
            FileSecureStore s(path);
            QVERIFY(!s.read("tls_private_key_pem"));
            QVERIFY(s.write("tls_private_key_pem", "KEY"));
        }
        const auto perms = QFileInfo(path).permissions();
        QVERIFY(perms & QFile::ReadOwner);
        QVERIFY(!(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        QVERIFY(!(QFileInfo(dir.filePath("secret")).permissions() & (QFile::ReadOther | QFile::ReadGroup)));
        FileSecureStore again(path);
        QCOMPARE(*again.read("tls_private_key_pem"), QString("KEY"));
        QVERIFY(again.remove("tls_private_key_pem"));
        QVERIFY(!FileSecureStore(path).read("tls_private_key_pem"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "tst_preference_store.moc"
