/*
 * Checks the settings tab at three levels: the plain rules behind its labels, names and searches,
 * the screen state with recorded openers and a local update server, and the finished page inside
 * the application window. One AppState on the production preference store serves the whole run, so
 * a name, language or folder left by one test is seen by the next, and tests set what they depend
 * on first. Fixture wires a screen state to services that a test can steer while it runs. What the
 * user is told is read back from the snack, and what is kept is read back from the store.
 */
#include "app/app_state.h"
#include "app/platform/platform_info.h"
#include "app/send/transfer_visuals.h"
#include "app/settings/language_picker_model.h"
#include "app/settings/win_settings_rules.h"
#include "app/settings/win_settings_screen_state.h"
#include "app/shell/win_snack.h"
#include "app/ui/fonts.h"
#include "app/ui/typography.h"
#include "core/discovery/win_discovery_service.h"
#include "core/i18n/translator_manager.h"
#include "core/identity/tls_cert_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/platform/platform.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/update/product_urls.h"
#include "core/update/win_update_service.h"

#include "qml_warning_guard.h"
#include "test_support.h"

#include <nlohmann/json.hpp>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QNetworkDatagram>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QUdpSocket>
#include <sched.h>
#include <unistd.h>

// Keeps the statically linked QML module in the program, since no symbol of it is used here; the
// window test loads its types by name.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;
using namespace std::chrono_literals;

namespace {

// Keeps the order of the entries, because the searches are also checked for the order of their
// results.
QStringList codes(const QList<LanguageEntry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.code;
    return out;
}

// Made-up but repeatable: the values run 11, 48, 85 and so on, giving 0B:30:55:7A:9F:C4:E9 for
// seven groups. The step 37 is odd, so no value repeats within 256 groups and a text cut in the
// wrong place is noticed.
QString sampleFingerprint(int groups) {
    QStringList parts;
    for (int i = 0; i < groups; ++i)
        parts << QStringLiteral("%1").arg((i * 37 + 11) % 256, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

// Serves the update manifest on 127.0.0.1 and answers each request only when told to, so a test
// can look at the screen while a check is still running.
class ManifestServer : public QObject {
public:
    ManifestServer() {
        // Port 0 lets the system choose a free port, which url() reads back, so runs side by side
        // do not collide.
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several sockets, so all that are pending are
            // taken.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    // A request may come in pieces. The bytes are gathered per socket until the
                    // blank line that ends the HTTP headers, and the check of m_waiting keeps
                    // further pieces from counting the same request twice.
                    m_buffer[s] += s->readAll();
                    if (m_buffer[s].contains("\r\n\r\n") && !m_waiting.contains(s)) {
                        ++requests;
                        // Kept in order of arrival, which is the order in which answer() serves
                        // them.
                        m_waiting << s;
                    }
                });
            }
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/version.json").arg(m_server.serverPort()));
    }
    // Answers the oldest open request.
    bool answer(int status, const QByteArray& body) {
        // False means that no request is open yet, so callers first wait for the request count to
        // rise.
        if (m_waiting.isEmpty()) return false;
        QTcpSocket* s = m_waiting.takeFirst();
        // The length tells the client where the body ends, and "Connection: close" keeps it from
        // reusing the socket, so the next check opens a new one and is counted by itself.
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n" +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                 body);
        // Closes only after the bytes written above have gone out.
        s->disconnectFromHost();
        return true;
    }
    int requests = 0;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffer;
    QList<QTcpSocket*> m_waiting;
};

// Qt Test types into widgets only; a window gets the keys one by one.
void typeText(QWindow* window, const QString& text) {
    // toLatin1() gives 0 for a character outside Latin-1, so only such text can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The press goes to whatever lies at that point, so the item has to be laid out, on screen and
// uncovered when this is called.
void clickCenter(QQuickWindow* window, QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Nothing is escaped, so the version and the address must be free of quotes and backslashes.
QByteArray manifest(const char* version, const char* url) {
    return QByteArray("{\"version\":\"") + version + "\",\"url\":\"" + url + "\"}";
}

// True only if the program started, ended by itself within 10 seconds and returned 0. The order
// matters, because the exit code has a meaning only after a normal exit.
bool ip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The visible texts under an item, top to bottom (then left to right), as a reader meets them.
QStringList visibleTexts(QQuickItem* root) {
    struct Hit {
        // The left edge at half height, in scene coordinates: texts of different size in one row
        // then have nearly the same y.
        QPointF at;
        QString text;
    };
    QList<Hit> hits;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Skips the whole subtree. isVisible() already takes the parents into account, but
        // opacity() is the item's own, so a child of a fully transparent item would otherwise be
        // counted.
        if (!item->isVisible() || item->opacity() == 0) return;
        // Asked by class name, which needs no private Qt header and also matches types derived
        // from Text, such as Label.
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString();
            // Icons are text in an icon font too; their glyph names are not something a reader
            // sees as words.
            const QString family = item->property("font").value<QFont>().family();
            if (!text.isEmpty() && family != QLatin1String("Material Icons"))
                hits.append({item->mapToScene(QPointF(0, item->height() / 2)), text});
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Texts within 4 pixels of height count as one row and go by x: y 100 and 103 are side by
        // side, while 100 and 106 are two rows.
        if (qAbs(a.at.y() - b.at.y()) > 4) return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    QStringList out;
    for (const Hit& h : hits)
        out << h.text;
    return out;
}

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    AppState* m_state = nullptr;
    // Has no parent and is deleted by hand in cleanupTestCase(), which takes m_view along as a
    // child of its root item.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_view = nullptr;
    // Set only when the namespace and all its links could be made; the broadcast test skips itself
    // otherwise.
    bool m_privateNetwork = false;

    // A screen state whose outside services are the test's own: openers that record, a sound
    // switch and an update service on the test's store and server.
    struct Fixture {
        // The service callbacks capture the Fixture itself, so it has to outlive each state using
        // them, and a field changed during a test counts from the next call on.
        QList<QUrl> openedUrls;
        QStringList openedFolders;
        // What the openers report back. They record the call either way, so a failed opening can
        // still be seen in the lists.
        bool openerWorks = true;
        int restarts = 0;
        QString fingerprint = sampleFingerprint(32);
        QString defaultFolder;
        PackageInfo package{"2.4.1", "17"};
        // Reads the global AppState, so a Fixture can be made only after initTestCase() has set
        // it.
        WinNotificationSound sound{AppState::global()->store()};
        ManifestServer manifest;
        // A lambda called on the spot, because the options need the server's address; the server
        // is declared above and so is already listening.
        WinUpdateService updates{[this] {
            WinUpdateOptions o;
            o.manifestUrl = manifest.url();
            o.installedVersion = QStringLiteral("2.4.1");
            // Does nothing, so a found update raises no notification on the desktop of whoever
            // runs the tests.
            o.notify = [](const QString&, const QString&, std::function<void()>) {};
            return o;
        }()};
        // Last, so that it is destroyed first, while the sound switch and the update service it
        // points to still exist.
        WinSettingsScreenState state;

        explicit Fixture(QQuickItem* view, const QString& folder) : defaultFolder(folder) {
            WinSettingsServices s;
            s.openUrl = [this](const QUrl& url) {
                openedUrls << url;
                return openerWorks;
            };
            s.openFolder = [this](const QString& path) {
                openedFolders << path;
                return openerWorks;
            };
            s.restartDiscovery = [this] { ++restarts; };
            s.fingerprint = [this] { return fingerprint; };
            s.defaultSaveFolder = [this] { return defaultFolder; };
            s.packageInfo = [this] { return package; };
            s.updates = &updates;
            s.sound = &sound;
            state.setServices(s);
            state.setView(view);
        }
    };

    // The snack is shared by the whole run and keeps its last message, so tests that expect
    // silence count snackRequested or compare ids.
    QString lastSnack() const { return WinSnack::instance()->current().message; }

private Q_SLOTS:
    void initTestCase() {
        // Rename must be heard on the wire: a private namespace with a veth pair gives broadcasts
        // a route that loops back to local listeners. Without root that one case is skipped.
        if (geteuid() == 0 && unshare(CLONE_NEWNET) == 0) {
            m_privateNetwork = ip({"link", "set", "lo", "up"}) &&
                               ip({"link", "add", "vset0", "type", "veth", "peer", "name", "vset1"}) &&
                               ip({"addr", "add", "10.79.0.1/24", "dev", "vset0"}) &&
                               ip({"link", "set", "vset0", "up"}) && ip({"link", "set", "vset1", "up"}) &&
                               ip({"route", "add", "default", "dev", "vset0"});
        }
        // Has to come before any QML with controls is loaded, since the style is fixed from then
        // on.
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        TranslatorManager::instance().setLocale(QLocale(QLocale::English));
        // The production store (inside the isolated home), so the device-name cache, the sound
        // switch and the screen all see one store, as in the application.
        m_state = new AppState(PreferenceStore::instance(), this);
        // The screen states and the Fixtures find the language, the name and the store through
        // this global.
        AppState::setGlobal(m_state);
        m_window = new QQuickWindow;
        m_view = new QQuickItem(m_window->contentItem());
        // Waits until the first name is there, because the name may not be ready when the
        // constructor returns.
        QTRY_VERIFY(!m_state->deviceName()->name().isEmpty());
    }
    void cleanupTestCase() {
        delete m_window;
        // The state itself lives until the test object goes, so the global is cleared first and
        // cannot point to a deleted object.
        AppState::setGlobal(nullptr);
    }

    void versionLabel_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("label");
        QTest::newRow("version and build") << "1.4.2"
                                           << "17"
                                           << "v1.4.2+17";
        QTest::newRow("build 0 left out") << "1.4.2"
                                          << "0"
                                          << "v1.4.2";
        QTest::newRow("no build") << "1.4.2"
                                  << ""
                                  << "v1.4.2";
        QTest::newRow("no version") << ""
                                    << ""
                                    << "—";
        QTest::newRow("build without version") << ""
                                               << "9"
                                               << "—";
    }
    void versionLabel() {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, label);
        // A build of 0 or no build leaves the plain "v1.4.2", and without a version the label is a
        // dash even if a build such as 9 is known.
        QCOMPARE(WinSettingsRules::_versionLabel(version, build), label);
        // The same version text as the build describes itself ("1.4.2+17").
        const PackageInfo parsed =
            WinSettingsRules::packageInfo(build.isEmpty() ? version : version + "+" + build);
        // Must hold for the joined text too: "1.4.2+17" is split at the plus, and "+9" still has
        // no version and gives the dash.
        QCOMPARE(WinSettingsRules::_versionLabel(parsed.version, parsed.buildNumber), label);
    }

    void shortFingerprint_data() {
        QTest::addColumn<QString>("fingerprint");
        QTest::addColumn<QString>("shown");
        const QString full = sampleFingerprint(32);
        // Six groups of two digits and the five colons between them are 17 characters, so left(17)
        // is the part expected before the ellipsis.
        QTest::newRow("32 groups") << full << full.left(17) + "…";
        // Seven groups are the shortest text that is cut. Six are shown whole and get no ellipsis,
        // as nothing is left out, and a text without colons counts as a single group.
        QTest::newRow("7 groups") << sampleFingerprint(7) << sampleFingerprint(6) + "…";
        QTest::newRow("exactly 6 groups") << sampleFingerprint(6) << sampleFingerprint(6);
        QTest::newRow("one group") << "ABCDEF"
                                   << "ABCDEF";
        QTest::newRow("none") << ""
                              << "—";
    }
    void shortFingerprint() {
        QFETCH(QString, fingerprint);
        QFETCH(QString, shown);
        QCOMPARE(WinSettingsRules::_shortFingerprint(fingerprint), shown);
    }

    void languageSearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("zh: both Chinese") << "zh" << QStringList{"zh", "zh_TW"};
        // Found through the code alone, as "zh_TW" is the one entry that holds these letters.
        QTest::newRow("TW: traditional only") << "TW" << QStringList{"zh_TW"};
        QTest::newRow("tw any case") << "tW" << QStringList{"zh_TW"};
        QTest::newRow("own name, any case") << "DEUTSCH" << QStringList{"de"};
        // The folding must work for Cyrillic too, not only for the letters of ASCII.
        QTest::newRow("non-Latin case folding") << "РУС" << QStringList{"ru"};
        QTest::newRow("script") << "中文" << QStringList{"zh", "zh_TW"};
        // None of these codes contains "sk", so the match is in the names, and it may lie in the
        // middle of one. The hits keep the order of the list.
        QTest::newRow("several, list order") << "sk" << QStringList{"da", "no", "pl", "sv"};
        QTest::newRow("nothing") << "klingon" << QStringList{};
    }
    void languageSearch() {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(codes(WinSettingsRules::filterLanguages(query)), expected);
    }

    void languageListAndPickerModel() {
        const auto& all = WinSettingsRules::languages();
        QCOMPARE(all.size(), 30);
        QCOMPARE(all.first().code, QString("en"));
        // The extra parentheses keep the macro from reading the comma inside the braces as one
        // more argument.
        QCOMPARE(all.last(), (LanguageEntry{"zh_TW", "中文（繁體）"}));
        // Every supported catalogue has exactly one entry, in the picker's own order.
        QStringList listed = codes(all);
        // Both lists are sorted copies, so the comparison fails on a language that is absent,
        // unknown or listed twice, but not on the picker's own order.
        QStringList supported = AppLocalizations::supportedLocaleCodes();
        listed.sort();
        supported.sort();
        QCOMPARE(listed, supported);

        LanguagePickerModel model;
        QSignalSpy countSpy(&model, &LanguagePickerModel::countChanged);
        model.setCurrentCode("de");
        QCOMPARE(model.count(), 30);
        // Collects every marked row and not just the first, so two marks at once would show.
        auto marked = [&] {
            QStringList out;
            for (int r = 0; r < model.rowCount(); ++r)
                if (model.data(model.index(r), LanguagePickerModel::CurrentRole).toBool())
                    out << model.data(model.index(r), LanguagePickerModel::CodeRole).toString();
            return out;
        };
        QCOMPARE(marked(), QStringList{"de"});
        model.setSearchText("zh");
        QCOMPARE(model.count(), 2);
        // Row 1 of the filtered model, after plain "zh": the index counts the hits and not the
        // full list.
        QCOMPARE(model.data(model.index(1), LanguagePickerModel::NameRole).toString(),
                 QString("中文（繁體）"));
        model.setSearchText("nothing like it");
        QCOMPARE(model.count(), 0);
        model.setSearchText("");
        QCOMPARE(model.count(), 30);
        // The three changes are 30 to 2, 2 to 0 and 0 to 30. Choosing "de" before that altered no
        // count and gave no signal.
        QCOMPARE(countSpy.count(), 3);
        model.setCurrentCode("xx"); // a stored code outside the list marks nothing
        QCOMPARE(marked(), QStringList{});
    }

    // Every shipped language: captions keep their spacing unless the script would break apart.
    void captionTracking() {
        // These four get zero spacing, all others 1.0, so a newly shipped language is expected to
        // be spaced until its code is added here.
        const QSet<QString> unspaced{"ar", "bn", "hi", "th"};
        for (const LanguageEntry& language : WinSettingsRules::languages())
            QCOMPARE(Typography::captionTracking(language.code),
                     unspaced.contains(language.code) ? 0.0 : 1.0);
    }

    void currentLanguageName_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "English";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "中文（繁體）";
        QTest::newRow("zh") << "zh"
                            << "中文（简体）";
        QTest::newRow("ja") << "ja"
                            << "日本語";
        QTest::newRow("unknown stored code") << "xx"
                                             << "English";
        // There is no fallback from a country form to its base language: the code has to match an
        // entry exactly.
        QTest::newRow("country form not in list") << "pt_BR"
                                                  << "English";
    }
    void currentLanguageName() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(WinSettingsRules::_currentLanguageName(code), name);
        // Through the screen, from the stored preference as a fresh start reads it.
        const QString before = m_state->language()->code();
        m_state->store().setString("lumaro_language", code);
        // A second notifier on the same store, which can know the code only from what was written
        // there.
        LanguageNotifier loaded(m_state->store());
        QCOMPARE(WinSettingsRules::_currentLanguageName(loaded.code()), name);
        m_state->language()->setLanguage(code);
        WinSettingsScreenState screen;
        QCOMPARE(screen.currentLanguageName(), name);
        // The code stays as stored even if the list does not have it: for "xx" the screen says
        // "English" while the code is still "xx".
        QCOMPARE(screen.currentLanguageCode(), code);
        m_state->language()->setLanguage(before);
    }

    void renameRules_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved"); // "" = nothing happens
        QTest::newRow("new name") << "OFFICE-PC"
                                  << "OFFICE-PC";
        QTest::newRow("surrounding spaces trimmed") << "  DESK 2  "
                                                    << "DESK 2";
        QTest::newRow("same name") << "PRIME-OTTER"
                                   << "";
        QTest::newRow("same name with spaces") << " PRIME-OTTER "
                                               << "";
        QTest::newRow("spaces only") << "   "
                                     << "";
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void renameRules() {
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        // The same starting name for each row; without it the "same name" rows would depend on
        // what the row before had saved.
        m_state->deviceName()->rename("PRIME-OTTER");
        Fixture f(m_view, m_home.file("rename"));
        QSignalSpy snacks(&f.state, &WinSettingsScreenState::snackRequested);
        // The return value says whether a name was saved: "  DESK 2  " is trimmed and saved, while
        // " PRIME-OTTER " is the present name once trimmed and changes nothing.
        QCOMPARE(f.state.renameDevice(answer), !saved.isEmpty());
        const QString expectedName = saved.isEmpty() ? QString("PRIME-OTTER") : saved;
        QCOMPARE(m_state->deviceName()->name(), expectedName);
        // The notifier, the store and the cache in DeviceNameUtils each hold the name, so all
        // three are compared; one left behind would show or announce an old name.
        QCOMPARE(m_state->store().getString("lumaro_device_name"), std::optional<QString>(expectedName));
        QCOMPARE(DeviceNameUtils::getDeviceName(), expectedName); // what discovery announces
        // An unchanged name must not restart discovery, and a changed one restarts it exactly
        // once.
        QCOMPARE(f.restarts, saved.isEmpty() ? 0 : 1);
        QCOMPARE(snacks.count(), saved.isEmpty() ? 0 : 1);
        if (!saved.isEmpty()) QCOMPARE(lastSnack(), QString("Device name saved."));
    }

    void randomNameWithinLimit_data() {
        QTest::addColumn<QStringList>("generated");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("draws");
        const QString tooLong = "MAVERICK-ALLIGATOR"; // 18
        QTest::newRow("first fits") << QStringList{"BOLD-FOX"} << "BOLD-FOX" << 1;
        // PLATINUM-BEAVER has 8 + 1 + 6 = 15 characters, the longest allowed. One more letter in
        // the next row, and the name is refused.
        QTest::newRow("exactly 15 fits") << QStringList{tooLong, "PLATINUM-BEAVER"} << "PLATINUM-BEAVER" << 2;
        QTest::newRow("16 does not") << QStringList{"PLATINUM-BEAVERS", "ICE-OX"} << "ICE-OX" << 2;
        QStringList twentyLong;
        for (int i = 0; i < 20; ++i)
            twentyLong << tooLong;
        // 19 names that are too long and then ICE-OX: the 20th draw is still checked and taken.
        QTest::newRow("20th still tried")
            << (QStringList(twentyLong.mid(0, 19)) << "ICE-OX") << "ICE-OX" << 20;
        // After 20 refusals the 21st name is taken and cut: KINETIC-ARMADILLO has 17 characters
        // and loses its last two.
        QTest::newRow("none of 20: 21st cut")
            << (QStringList(twentyLong) << "KINETIC-ARMADILLO") << "KINETIC-ARMADIL" << 21;
    }
    void randomNameWithinLimit() {
        QFETCH(QStringList, generated);
        QFETCH(QString, chosen);
        QFETCH(int, draws);
        int drawn = 0;
        // value() gives an empty string past the end of the list, so a draw too many shows up in
        // the count below and does not crash.
        QCOMPARE(WinSettingsRules::_randomNameWithinLimit([&] { return generated.value(drawn++); }), chosen);
        QCOMPARE(drawn, draws);
    }

    void randomNamesFromTheRealGenerator() {
        // A cut may fall within either word or right behind the hyphen, so the second word may be
        // short, empty or not there at all.
        const QRegularExpression shape("^[A-Z]+(-[A-Z]*)?$");
        // The generator is random, so many draws are needed for the limit to be met often enough
        // to mean something.
        for (int i = 0; i < 2000; ++i) {
            const QString name = WinSettingsRules::_randomNameWithinLimit();
            QVERIFY2(name.size() <= 15 && shape.match(name).hasMatch(), qPrintable(name));
        }
        QCOMPARE(WinSettingsRules::counterText("BOLD-FOX"), QString("8/15"));
    }

    void saveFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        // Windows paths are understood on any platform: the last part is found behind a backslash
        // as well as behind a slash.
        QTest::newRow("windows default") << "C:\\Users\\ann\\Downloads\\Lumaro"
                                         << "Lumaro";
        QTest::newRow("picker form on windows") << "C:/Users/ann/Pictures"
                                                << "Pictures";
        QTest::newRow("linux") << "/home/ann/Downloads/Lumaro"
                               << "Lumaro";
        // The separator at the end is dropped, which leaves the drive itself as the name.
        QTest::newRow("drive root") << "D:\\"
                                    << "D:";
        // A root has no last part, so the path itself is shown and not an empty value.
        QTest::newRow("file-system root") << "/"
                                          << "/";
        // An empty path means that nothing has been loaded yet, which an ellipsis shows better
        // than a blank.
        QTest::newRow("not loaded") << ""
                                    << "…";
    }
    void saveFolder() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QCOMPARE(WinSettingsRules::saveFolderValue(path), value);
    }

    void loadAllAndSaveFolder() {
        // Without a stored folder the state has to fall back to the default given by the services.
        m_state->store().remove("win_save_path");
        prefs::notificationSound.write(m_state->store(), false);
        const QString folder = m_home.file("deep/down/Lumaro");
        Fixture f(m_view, folder);
        QVERIFY(!f.state.loaded());
        // Before _loadAll() the row shows its placeholder, so the page can be drawn before the
        // values are there.
        QCOMPARE(f.state.saveFolderValue(), QString("…"));
        QCOMPARE(f.state.shortFingerprint(), QString("—"));
        f.state._loadAll();
        QCOMPARE(f.state.versionLabel(), QString("v2.4.1+17"));
        // The screen shortens the fingerprint by the same rule; the full text is kept for copying.
        QCOMPARE(f.state.shortFingerprint(), f.fingerprint.left(17) + "…");
        QCOMPARE(f.state.savePath(), folder);
        QCOMPARE(f.state.saveFolderValue(), QString("Lumaro"));
        QVERIFY(!f.state.soundEnabled());

        // "Open save folder" creates the missing folder with its parents, then opens it.
        QVERIFY(!QDir(folder).exists());
        QVERIFY(f.state._openSaveFolder());
        QVERIFY(QDir(folder).exists());
        QCOMPARE(f.openedFolders, QStringList{folder});

        // A folder that cannot be made (a file is in the way) is reported, and nothing is opened.
        QFile blocker(m_home.file("blocker"));
        // An ordinary file with the name of a needed parent stops mkpath() even for root, whom
        // permissions alone would not stop.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Choosing stores the path at once without creating it; whether the folder can be made
        // comes out only when it is opened.
        f.state.saveLocationChosen(QUrl::fromLocalFile(m_home.file("blocker/inside")));
        QCOMPARE(lastSnack(), QString("Save location updated."));
        // Stored with the separators of the platform, while the picker hands over a URL.
        QCOMPARE(m_state->store().getString("win_save_path"),
                 std::optional<QString>(QDir::toNativeSeparators(m_home.file("blocker/inside"))));
        QCOMPARE(f.state.saveFolderValue(), QString("inside"));
        QVERIFY(!f.state._openSaveFolder());
        QCOMPARE(lastSnack(), QString("Could not open folder."));
        // Still the one opening from before: a folder that could not be made is not passed to the
        // opener.
        QCOMPARE(f.openedFolders.size(), 1);

        // The file manager failing to start is reported too.
        f.state.saveLocationChosen(QUrl::fromLocalFile(folder));
        f.openerWorks = false;
        QVERIFY(!f.state._openSaveFolder());
        QCOMPARE(lastSnack(), QString("Could not open folder."));

        // A stored folder wins over the default at the next load.
        Fixture again(m_view, m_home.file("elsewhere"));
        // The last choice stored above was the first folder, so the other default of this second
        // Fixture must not be used.
        again.state._loadAll();
        QCOMPARE(again.state.savePath(), folder);
    }

    void fingerprintCopyAndLinks() {
        Fixture f(m_view, m_home.file("x"));
        f.state._loadAll();
        // Known text first, so the comparison cannot pass on what the clipboard held before.
        QGuiApplication::clipboard()->setText("before");
        f.state._copyFingerprint();
        QCOMPARE(QGuiApplication::clipboard()->text(), f.fingerprint); // all 32 groups, not the short form
        QCOMPARE(lastSnack(), QString("Fingerprint copied"));

        // With no fingerprint there is nothing to copy. The values are loaded again so that the
        // state takes over the empty one; the clipboard and the snack then stay as they are.
        f.fingerprint.clear();
        f.state._loadAll();
        QSignalSpy snacks(&f.state, &WinSettingsScreenState::snackRequested);
        QGuiApplication::clipboard()->setText("kept");
        f.state._copyFingerprint();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(snacks.count(), 0);

        for (const QString page : {"/changelog", "/feedback", "/privacy", "/terms"})
            QVERIFY(f.state.openSitePage(page));
        QCOMPARE(f.openedUrls,
                 (QList<QUrl>{product::sitePageUrl("/changelog"), product::sitePageUrl("/feedback"),
                              product::sitePageUrl("/privacy"), product::sitePageUrl("/terms")}));
        // One address is spelled out, because the comparison above builds its expected values with
        // product::sitePageUrl() and would not notice a change there.
        QCOMPARE(f.openedUrls.first().toString(), QString("https://lumaro.app/changelog"));
        QCOMPARE(snacks.count(), 0);
        // From here on the opener refuses, which is the one case in which a link leads to a
        // message.
        f.openerWorks = false;
        QVERIFY(!f.state._openLink(QUrl("https://lumaro.app/terms")));
        QCOMPARE(lastSnack(), QString("Could not open link."));
    }

    void soundHistoryAndLanguageOperations() {
        Fixture f(m_view, m_home.file("x"));
        f.state._loadAll();
        f.state.setSoundEnabled(true);
        // Read under the name of the shared preference key, so the screen and the sound service
        // are known to use the same entry.
        QCOMPARE(m_state->store().getBool(prefs::notificationSound.name()), std::optional<bool>(true));
        f.state.setSoundEnabled(false);
        // The service sees the change through its own object, with no reload in between.
        QVERIFY(!f.sound.isEnabled());

        WinHistoryItem item;
        item.id = "r1";
        item.itemName = "report.pdf";
        item.deviceName = "BOLD-FOX";
        m_state->winHistory()->addItem(item);
        // Checked before clearing, so that the later absence of the key means something.
        QVERIFY(m_state->store().contains("win_local_history"));
        f.state.clearHistory();
        QVERIFY(m_state->winHistory()->items().isEmpty());
        // Clearing removes the entry altogether and does not leave an empty list behind.
        QVERIFY(!m_state->store().contains("win_local_history"));
        QCOMPARE(lastSnack(), QString("History cleared"));

        QSignalSpy languageSpy(&f.state, &WinSettingsScreenState::languageChanged);
        f.state.selectLanguage("zh_TW");
        QCOMPARE(m_state->store().getString("lumaro_language"), std::optional<QString>("zh_TW"));
        // The territory has to survive: with the language alone, Traditional Chinese could not be
        // told from Simplified.
        QCOMPARE(m_state->language()->state().territory(), QLocale::Taiwan);
        QCOMPARE(f.state.currentLanguageName(), QString("中文（繁體）"));
        // One choice, one signal, although both the stored code and the locale change.
        QCOMPARE(languageSpy.count(), 1);
        // The later tests compare English messages, so the language goes back.
        f.state.selectLanguage("en");
    }

    void updateCheckShowsCheckingAndRunsOnce() {
        Fixture f(m_view, m_home.file("x"));
        QSignalSpy snacks(&f.state, &WinSettingsScreenState::snackRequested);
        // True means that a check was started. The server holds its answer back, so the checking
        // state can be looked at as long as needed.
        QVERIFY(f.state._checkForUpdates());
        QVERIFY(f.state.checkingForUpdates());
        QCOMPARE(f.state.checkForUpdatesValue(), QString("Checking…"));
        QTRY_COMPARE(f.manifest.requests, 1);
        QVERIFY(!f.state._checkForUpdates()); // a click while checking starts nothing
        // Time for a second request that must not come.
        QTest::qWait(100);
        QCOMPARE(f.manifest.requests, 1);
        QVERIFY(!f.state.hasUpdate());

        // 2.5.0 is newer than the installed 2.4.1, and the build behind the plus is carried into
        // the label.
        QVERIFY(f.manifest.answer(200, manifest("2.5.0+3", "https://lumaro.app/download")));
        QTRY_COMPARE(snacks.count(), 1);
        QCOMPARE(snacks.last().first().toString(), QString("Update available: v2.5.0+3"));
        QVERIFY(!f.state.checkingForUpdates());
        // The row's value is empty again when no check runs; the result is told by the snack and
        // the notice row.
        QCOMPARE(f.state.checkForUpdatesValue(), QString());
        QVERIFY(f.state.hasUpdate());
        QCOMPARE(f.state.updateLabel(), QString("Update available: v2.5.0+3"));
        QVERIFY(f.state.openUpdate());
        // The address comes from the manifest, so it is the server's answer that decides where the
        // button leads.
        QCOMPARE(f.openedUrls.last(), QUrl("https://lumaro.app/download"));

        // Forced again at once (no throttle): up to date, and the notice row goes away.
        QVERIFY(f.state._checkForUpdates());
        QTRY_COMPARE(f.manifest.requests, 2);
        // The same version as the installed one is no update, and it also takes back the one found
        // before.
        QVERIFY(f.manifest.answer(200, manifest("2.4.1", "https://lumaro.app/download")));
        QTRY_COMPARE(snacks.count(), 2);
        QCOMPARE(snacks.last().first().toString(), QString("You're up to date."));
        QVERIFY(!f.state.hasUpdate());

        QVERIFY(f.state._checkForUpdates());
        QTRY_COMPARE(f.manifest.requests, 3);
        // The body is valid JSON, so it is the status of 500 that makes this check a failure.
        QVERIFY(f.manifest.answer(500, "{}"));
        QTRY_COMPARE(snacks.count(), 3);
        QCOMPARE(snacks.last().first().toString(),
                 QString("Could not check for updates. Check your connection."));
        QVERIFY(!f.state.checkingForUpdates());
    }

    void updateResultAfterTheScreenIsGoneIsDropped() {
        Fixture f(m_view, m_home.file("x"));
        // On the heap, so that it can be deleted in the middle of a check.
        auto* screen = new WinSettingsScreenState;
        // Borrows the Fixture's services: the update service then outlives the screen and still
        // finishes its check.
        screen->setServices(f.state.services());
        screen->setView(m_view);
        QVERIFY(screen->_checkForUpdates());
        QTRY_COMPARE(f.manifest.requests, 1);
        // The screen goes away while the check runs; its answer must not reach it.
        QSignalSpy finished(&f.updates, &WinUpdateService::checkFinished);
        // The id is compared and not the text, since the same text may have been shown before.
        const int before = WinSnack::instance()->current().id;
        delete screen;
        QVERIFY(f.manifest.answer(200, manifest("2.4.1", "https://lumaro.app/download")));
        // Waits until the service has dealt with the answer; without this the unchanged id could
        // simply mean that it was read too early.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(WinSnack::instance()->current().id, before);
    }

    // The service announces through DeviceNameUtils, whose cache the rename updates: after the
    // restart its datagrams carry the new name.
    void renameIsAnnouncedByARestartedDiscovery() {
        if (!m_privateNetwork) QSKIP("needs root for a private network namespace with a broadcast route");
        QUdpSocket listener;
        // Port 0 again, so the announcements below go to a port that only this test listens on.
        QVERIFY(
            listener.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        QStringList heardNames;
        connect(&listener, &QUdpSocket::readyRead, this, [&] {
            while (listener.hasPendingDatagrams()) {
                // Parsed without exceptions: text that is not JSON gives a value that is no object
                // and is passed over below.
                const auto json =
                    nlohmann::json::parse(listener.receiveDatagram().data().toStdString(), nullptr, false);
                if (json.is_object() && json.contains("name"))
                    heardNames << QString::fromStdString(json["name"].get<std::string>());
            }
        });
        // The production identity keeps its source of names, which is what is tested here; only
        // the fingerprint is replaced.
        DiscoveryIdentity identity = DiscoveryIdentity::production();
        identity.fingerprint = [] { return QStringLiteral("FP"); };
        WinDiscoveryConfig config;
        config.listenPort = 0;
        config.announcePort = listener.localPort();
        // Short, so that a name is heard soon and the wait of 500 ms further down covers at least
        // two rounds.
        config.broadcastInterval = 200ms;
        WinDiscoveryService discovery(identity, config);

        // Before start(), so that the first announcements already carry the old name.
        m_state->deviceName()->rename("OLD-NAME");
        discovery.start();
        QTRY_VERIFY(heardNames.contains("OLD-NAME"));

        Fixture f(m_view, m_home.file("x"));
        WinSettingsServices s = f.state.services();
        int restarts = 0;
        // Replaces only this one callback, so the Fixture's own counter stays out of use and the
        // rename restarts the real service.
        s.restartDiscovery = [&] {
            ++restarts;
            discovery.refresh();
        };
        f.state.setServices(s);
        QSignalSpy lists(&discovery, &WinDiscoveryService::devicesChanged);
        QVERIFY(f.state.renameDevice("  NEW-NAME  "));
        QCOMPARE(restarts, 1);
        // Forgets what was heard before the restart; from here on the old name must not turn up.
        heardNames.clear();
        QTRY_VERIFY(heardNames.contains("NEW-NAME"));
        QTest::qWait(500);
        QVERIFY2(!heardNames.contains("OLD-NAME"), qPrintable(heardNames.join(',')));
        QVERIFY(lists.count() >= 1); // the stop emptied the table and the start announced it

        // Neither the present name nor blanks may restart the service, so the count stays at 1.
        QVERIFY(!f.state.renameDevice("NEW-NAME"));
        QVERIFY(!f.state.renameDevice("  "));
        QCOMPARE(restarts, 1);
        discovery.stop();
    }

    // The whole tab inside the application window: every section and row in order, no warning,
    // and the dialogs work through their controls.
    void screenLoadsAndDialogsWork() {
        // First, so that it is already watching when the engine loads its QML.
        test::QmlWarningGuard guard;
        m_state->language()->setLanguage("en");
        m_state->deviceName()->rename("BOLD-FOX");
        // Stored before the page exists, so the row has to show it from loading and not from a
        // choice.
        m_state->store().setString("win_save_path", m_home.file("Incoming"));
        QQmlApplicationEngine engine;
        // Translated texts in bindings are evaluated again only when the engine is told to, so a
        // change of language has to reach it.
        connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, &engine,
                [&engine](const QString&) { engine.retranslate(); });
        TranslatorManager::instance().follow(*m_state->language());
        auto* window = test::showMainWindow(engine);
        QVERIFY(window);
        m_state->router()->go("/settings");
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QQuickItem* flick = nullptr;
        // The page appears some time after the route changes, so the lookup itself is repeated.
        // The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((flick = window->findChild<QQuickItem*>("settingsFlick")));
        // This object belongs to the page. The test gives it its own services, so no link or
        // folder is opened for real.
        auto* state = window->findChild<WinSettingsScreenState*>("settingsState");
        QVERIFY(state);
        // Used for its services only, hence no view and no folder. It has to stay alive while the
        // page may call them.
        Fixture f(nullptr, {});
        WinSettingsServices services = f.state.services();
        services.fingerprint = [] { return sampleFingerprint(32); };
        // No build number, so the label expected below is plain "v1.0.0".
        services.packageInfo = [] { return PackageInfo{"1.0.0", ""}; };
        state->setServices(services);
        state->_loadAll();
        // Says that a tray exists, so the row for it is in the list on any machine.
        PlatformInfo::instance()->setTrayProbe([] { return true; });
        QTest::qWait(600); // entrance animations

        // Tall enough that every row is on screen at once for the reading-order check.
        window->resize(1100, 2200);
        // Resizing takes effect through the event loop; reading before that would leave out rows
        // that are not laid out yet.
        QTRY_VERIFY(flick->height() > 2000);
        QTest::qWait(50);
        const QStringList texts = visibleTexts(flick);
        // The exact texts in reading order: a new row has to be entered here at the place where it
        // appears. Texts that depend on the platform are built by the same helpers as on the page.
        const QStringList expected = {"Settings",
                                      "Manage your device, storage, and network preferences.",
                                      "Device",
                                      "Device Name",
                                      "BOLD-FOX",
                                      "General",
                                      platform::onThisPlatform("Launch at Windows startup"),
                                      "Minimize to tray instead of closing",
                                      "Ask before closing",
                                      "Files & Storage",
                                      "Default Save Location",
                                      "Incoming",
                                      "Open save folder",
                                      "Network & Security",
                                      "Connection",
                                      "Same Wi-Fi / Hotspot",
                                      "Firewall",
                                      "Allow local network access when prompted",
                                      "Nearby Transfer Encryption",
                                      "TLS Active ✓",
                                      "Local Device Certificate",
                                      TransferVisuals::fingerprintBlock(sampleFingerprint(32)),
                                      "Copy",
                                      "Known devices",
                                      "Devices you complete a transfer with are remembered here.",
                                      "Notifications",
                                      "Sound Effects",
                                      "Language",
                                      "Select Language",
                                      "English",
                                      "Data",
                                      "Hide Transfer History",
                                      "Clear Transfer History",
                                      "App Info",
                                      "Lumaro",
                                      "v1.0.0",
                                      "Platform",
                                      platform::platformName(),
                                      "Check for Updates",
                                      "Release Notes",
                                      "Report a Bug",
                                      "Privacy Policy",
                                      "Terms of Service"};
        QCOMPARE(texts, expected);
        saveShot(window, "settings-en");

        // The whole fingerprint, in fixed-pitch lines of eight bytes that fit their box.
        auto* certificate = window->findChild<QQuickItem*>("certificateFingerprint");
        QVERIFY(certificate);
        // 32 groups at eight to a line make four lines.
        QCOMPARE(certificate->property("lineCount").toInt(), 4);
        // Half a pixel is allowed for rounding.
        QVERIFY(certificate->property("implicitWidth").toReal() <= certificate->width() + 0.5);
        // QFontInfo describes the font really in use, so a request for a fixed pitch that fell
        // back to another font would fail.
        QVERIFY(QFontInfo(certificate->property("font").value<QFont>()).fixedPitch());
        QGuiApplication::clipboard()->setText("before");
        // Sends the button's signal directly, so its place on the page does not matter.
        QVERIFY(
            QMetaObject::invokeMethod(window->findChild<QQuickItem*>("copyFingerprintButton"), "clicked"));
        QCOMPARE(QGuiApplication::clipboard()->text(), sampleFingerprint(32));

        // Switches follow their holders and write through them.
        auto* minimize = window->findChild<QQuickItem*>("minimizeToTrayRow");
        QVERIFY(!minimize->property("checked").toBool());
        QVERIFY(QMetaObject::invokeMethod(minimize, "clicked"));
        QVERIFY(m_state->generalPrefs()->state().minimizeToTray);
        QVERIFY(minimize->property("checked").toBool());
        // The holder, the row and the store must agree after one click.
        QCOMPARE(m_state->store().getBool("minimizeToTray"), std::optional<bool>(true));
        // Where no tray exists the row is not offered (checked again when the tab is shown).
        PlatformInfo::instance()->setTrayProbe([] { return false; });
        // Read without a wait: the row has to follow the new probe at once.
        QVERIFY(!minimize->isVisible());
        PlatformInfo::instance()->setTrayProbe({});
        auto* hide = window->findChild<QQuickItem*>("hideHistoryRow");
        QVERIFY(QMetaObject::invokeMethod(hide, "clicked"));
        QVERIFY(m_state->winHideHistory()->state());
        QVERIFY(hide->property("checked").toBool());
        // Changed at the holder and not by a click, to show that the row follows in this direction
        // as well.
        m_state->winHideHistory()->set(false);
        QVERIFY(!hide->property("checked").toBool());

        // The folder picker: a chosen folder is stored and shown; cancelling changes nothing.
        auto* folderDialog = window->findChild<QObject*>("saveFolderDialog");
        QVERIFY(folderDialog);
        auto* saveRow = window->findChild<QQuickItem*>("saveLocationRow");
        QVERIFY(QMetaObject::invokeMethod(saveRow, "clicked"));
        QTRY_VERIFY(folderDialog->property("visible").toBool());
        QCOMPARE(folderDialog->property("title").toString(), QString("Choose save folder"));
        // Cancelling is the dialog's reject; the stored path must still be the one from before.
        QVERIFY(QMetaObject::invokeMethod(folderDialog, "reject"));
        QTRY_VERIFY(!folderDialog->property("visible").toBool());
        QCOMPARE(m_state->store().getString("win_save_path"),
                 std::optional<QString>(m_home.file("Incoming")));
        QVERIFY(QMetaObject::invokeMethod(saveRow, "clicked"));
        QTRY_VERIFY(folderDialog->property("visible").toBool());
        // Lets the dialog finish opening before its picture is taken.
        QTest::qWait(300);
        saveShot(window, "folder-dialog");
        const QString picked = m_home.file("Picked");
        QVERIFY(QDir().mkpath(picked));
        // Sets the choice on the dialog directly, as browsing its list is not what is tested.
        QVERIFY(folderDialog->setProperty("selectedFolder", QUrl::fromLocalFile(picked)));
        QVERIFY(QMetaObject::invokeMethod(folderDialog, "accept"));
        QTRY_COMPARE(m_state->store().getString("win_save_path"), std::optional<QString>(picked));
        QCOMPARE(saveRow->property("value").toString(), QString("Picked"));
        QCOMPARE(lastSnack(), QString("Save location updated."));

        // Rename dialog: preset with the name, 15 characters at most, Enter saves trimmed.
        auto* renameDialog = window->findChild<QObject*>("renameDialog");
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QQuickItem*>("deviceNameRow"), "clicked"));
        // "opened" turns true only after the entrance is over, whereas "visible" is true from its
        // beginning; keys sent earlier might get lost.
        QTRY_VERIFY(renameDialog->property("opened").toBool());
        auto* field = window->findChild<QQuickItem*>("renameField");
        QCOMPARE(field->property("text").toString(), QString("BOLD-FOX"));
        QTRY_VERIFY(field->hasActiveFocus());
        // Selects the preset name, so that the typing below replaces it and does not add to it.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(window, " THE-QUICK-BROWN-FOX");
        // The text typed has 20 characters with its leading space; the field takes 15 and ignores
        // the rest.
        QCOMPARE(field->property("text").toString(), QString(" THE-QUICK-BROW"));
        // The counter includes the leading space, as the limit applies to what is typed.
        QVERIFY(visibleTexts(renameDialog->property("contentItem").value<QQuickItem*>()).contains("15/15"));
        saveShot(window, "rename-dialog");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!renameDialog->property("visible").toBool());
        // Trimming comes after the limit, so 15 typed characters are saved as 14.
        QCOMPARE(m_state->deviceName()->name(), QString("THE-QUICK-BROW"));
        QTRY_COMPARE(window->findChild<QQuickItem*>("deviceNameRow")->property("value").toString(),
                     QString("THE-QUICK-BROW"));

        // "Random name" fills the field within the limit; Escape answers nothing.
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QQuickItem*>("deviceNameRow"), "clicked"));
        QTRY_VERIFY(renameDialog->property("opened").toBool());
        auto* random = window->findChild<QQuickItem*>("randomNameButton");
        clickCenter(window, random);
        // Read right after the click, so the button has to fill the field without delay.
        const QString proposed = field->property("text").toString();
        QVERIFY(proposed != "THE-QUICK-BROW" && proposed.size() <= 15);
        // A proposal is only text in the field; leaving with Escape must not save it.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!renameDialog->property("visible").toBool());
        QCOMPARE(m_state->deviceName()->name(), QString("THE-QUICK-BROW"));

        // Clear-history confirmation: only "Clear" clears.
        WinHistoryItem item;
        item.id = "h1";
        item.itemName = "notes.txt";
        item.deviceName = "ICE-OX";
        m_state->winHistory()->addItem(item);
        auto* clearDialog = window->findChild<QObject*>("clearHistoryDialog");
        auto* clearRow = window->findChild<QQuickItem*>("clearHistoryRow");
        QVERIFY(QMetaObject::invokeMethod(clearRow, "clicked"));
        QTRY_VERIFY(clearDialog->property("opened").toBool());
        // Escape is the way out without an answer, so the one record has to stay.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!clearDialog->property("visible").toBool());
        QCOMPARE(m_state->winHistory()->items().size(), 1);
        QVERIFY(QMetaObject::invokeMethod(clearRow, "clicked"));
        QTRY_VERIFY(clearDialog->property("opened").toBool());
        auto* clear = window->findChild<QQuickItem*>("clearConfirmButton");
        // A real click at the button's place, which also shows that nothing covers it.
        clickCenter(window, clear);
        QTRY_VERIFY(m_state->winHistory()->items().isEmpty());
        QTRY_COMPARE(lastSnack(), QString("History cleared"));

        // Language picker: 400 × 520, search by code, "No results", a click switches the interface.
        window->resize(1100, 720);
        auto* pickerObject = window->findChild<QObject*>("languagePicker");
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QQuickItem*>("languageRow"), "clicked"));
        QTRY_VERIFY(pickerObject->property("opened").toBool());
        QCOMPARE(pickerObject->property("width").toReal(), 400.0);
        QCOMPARE(pickerObject->property("height").toReal(), 520.0);
        auto* search = window->findChild<QQuickItem*>("languageSearch");
        auto* list = window->findChild<QQuickItem*>("languageList");
        auto* noResults = window->findChild<QQuickItem*>("noResults");
        // The keys below go to whatever has the focus, so the search field must have it first.
        QTRY_VERIFY(search->hasActiveFocus());
        QCOMPARE(list->property("count").toInt(), 30);
        QTest::qWait(300);
        saveShot(window, "language-picker");
        typeText(window, "TW");
        QCOMPARE(list->property("count").toInt(), 1);
        // Two steps back for the two letters, so that the next search starts from an empty field.
        QTest::keyClick(window, Qt::Key_Backspace);
        QTest::keyClick(window, Qt::Key_Backspace);
        typeText(window, "zz");
        QCOMPARE(list->property("count").toInt(), 0);
        QVERIFY(noResults->isVisible());
        QVERIFY(!list->isVisible());
        // Replaces the whole text at once; the letters match the beginning of "Deutsch".
        search->setProperty("text", "deu");
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QQuickItem* tile = nullptr;
        // The list's content item may have children that are no tiles. They have no "code", which
        // reads as an empty string and does not match.
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
            if (child->property("code").toString() == "de") tile = child;
        QVERIFY(tile);
        // Gives the filtered list time to put the tile in its place before it is clicked there.
        QTest::qWait(50);
        clickCenter(window, tile);
        QTRY_VERIFY(!pickerObject->property("visible").toBool());
        QCOMPARE(m_state->language()->code(), QString("de"));
        QCOMPARE(state->currentLanguageName(), QString("Deutsch"));
        window->resize(1100, 2200);
        QTRY_VERIFY(visibleTexts(flick).contains("Deutsch"));
        // A heading other than the language row, so the page as a whole must have been translated
        // anew.
        QTRY_VERIFY(!visibleTexts(flick).contains("Settings")); // the whole tab switched language
        QTest::qWait(50);
        saveShot(window, "settings-de");

        // Reopened, the picker marks the new language.
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QQuickItem*>("languageRow"), "clicked"));
        QTRY_VERIFY(pickerObject->property("opened").toBool());
        // The earlier search must not be kept, or the picker would open with a single language.
        QCOMPARE(search->property("text").toString(), QString());
        // Counted over the tiles that the view has made, so the marked one has to be among them.
        int marked = 0;
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
            if (child->property("current").toBool()) {
                ++marked;
                QCOMPARE(child->property("code").toString(), QString("de"));
            }
        QCOMPARE(marked, 1);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!pickerObject->property("visible").toBool());
        // Back to English in the shared store before the last check, which thereby also covers
        // warnings raised by this change.
        m_state->language()->setLanguage("en");
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }

private:
    // With LUMARO_SHOT_DIR set, keeps a picture of the window for people to look at.
    static void saveShot(QQuickWindow* window, const QString& name) {
        const QString dir = qEnvironmentVariable("LUMARO_SHOT_DIR");
        // Without the variable nothing is grabbed, so ordinary runs leave no pictures.
        if (dir.isEmpty()) return;
        // save() does not create folders, so the one named has to exist.
        window->grabWindow().save(QDir(dir).filePath(name + ".png"));
    }
};

// Creates the GUI application before initTestCase() runs, which windows, fonts and the clipboard
// need. The include after it brings in the meta-object code for the class declared in this source.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
