// Every declared preference against a real store file: absent, of another JSON type, and set.
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace lumaro;
using nlohmann::ordered_json;

namespace {

// A stored value of some other JSON type than the declaration's.
ordered_json otherType(const QMetaType& type) {
    // The texts "true" and "2" spell valid values, so a reader that converted them instead of
    // checking the JSON type could return true or 2 where the test expects the fallback.
    if (type == QMetaType::fromType<bool>()) return "true";
    if (type == QMetaType::fromType<QString>()) return 7;
    if (type == QMetaType::fromType<int>()) return "2";
    return true;
}

// A value of the declared type that differs from its default.
QVariant nonDefault(const PreferenceDeclaration& d) {
    // Derived from the fallback so that the result differs from it: true becomes false, and an int
    // of 3 becomes 8.
    if (d.type == QMetaType::fromType<bool>()) return !d.fallback.toBool();
    if (d.type == QMetaType::fromType<QString>()) return QStringLiteral("/srv/elsewhere");
    if (d.type == QMetaType::fromType<int>()) return d.fallback.toInt() + 5;
    return QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

ordered_json asJson(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<bool>()) return v.toBool();
    if (v.metaType() == QMetaType::fromType<QString>()) return v.toString().toStdString();
    if (v.metaType() == QMetaType::fromType<int>()) return v.toInt();
    // Starting from an explicit array stores an empty list as []; a default-constructed value
    // would be null.
    ordered_json list = ordered_json::array();
    for (const QString& s : v.toStringList())
        list.push_back(s.toStdString());
    return list;
}

} // namespace

class TestPreferenceKeys : public QObject {
    Q_OBJECT
private:
    // Shared by the tests for the whole run, so each test or data row uses a file name of its own
    // and starts without stored values.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void eachDeclaredOnce() {
        QSet<QString> keys;
        for (const auto& d : declaredPreferences()) {
            // Checked before the insert, because a set silently absorbs a duplicate key.
            QVERIFY2(!keys.contains(d.key), qPrintable(d.key));
            keys.insert(d.key);
            // nonDefault picks its branch by d.type but computes from d.fallback, so the two types
            // must agree.
            QCOMPARE(d.fallback.metaType(), d.type);
        }
        // The stored keys are the file format; these must never be renamed.
        for (const char* key :
             {"win_save_path", "lumaro_save_directory", "win_notification_sound", "win_hide_history",
              "sec_hideHistory", "lumaro_device_name", "lumaro_language", "lumaro_theme_mode",
              "sec_e2eDefault", "notif_quietHoursFrom", "exp_soundEffects", "concurrentTransfers",
              "autoAcceptKnown"})
            QVERIFY2(keys.contains(QLatin1String(key)), key);
    }

    // One row per declaration, named after its key so that a failure names the preference. The row
    // carries only an index into the same list.
    void readsThroughTheDeclaration_data() {
        QTest::addColumn<int>("index");
        const auto& all = declaredPreferences();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].key)) << i;
    }
    void readsThroughTheDeclaration() {
        QFETCH(int, index);
        const PreferenceDeclaration& d = declaredPreferences().at(index);
        PreferenceStore store(m_dir.filePath(d.key + ".json"));

        QCOMPARE(d.read(store), d.fallback);

        // The callback ignores the current value and returns the replacement. A value of the wrong
        // type must then read as the fallback, just like an absent key.
        QVERIFY(store.update(d.key, [&](const ordered_json&) { return otherType(d.type); }));
        QCOMPARE(d.read(store), d.fallback);

        const QVariant value = nonDefault(d);
        QVERIFY(store.update(d.key, [&](const ordered_json&) { return asJson(value); }));
        // A second process sees the same value in the same file.
        PreferenceStore again(store.filePath());
        QCOMPARE(d.read(again), value);
    }

    void typedWriteKeepsTheStoredType() {
        PreferenceStore store(m_dir.filePath("typed.json"));
        QVERIFY(prefs::savePath.write(store, QStringLiteral("/srv/in")));
        QVERIFY(prefs::notificationSound.write(store, false));
        PreferenceStore again(store.filePath());
        // Read back by literal key as well as through prefs. Comparing with an optional keeps an
        // absent value from passing for a stored false.
        QCOMPARE(again.getString(QStringLiteral("win_save_path")), std::optional<QString>("/srv/in"));
        QCOMPARE(again.getBool(QStringLiteral("win_notification_sound")), std::optional<bool>(false));
        QCOMPARE(prefs::savePath.read(again), QStringLiteral("/srv/in"));
        QCOMPARE(prefs::notificationSound.read(again), false);
    }
};

QTEST_GUILESS_MAIN(TestPreferenceKeys)
#include "tst_preference_keys.moc"
