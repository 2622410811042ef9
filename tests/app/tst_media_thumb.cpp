#include "app/app_state.h"
#include "app/media/file_type_visuals.h"
#include "app/media/media_library.h"
#include "app/media/media_thumb_items.h"
#include "app/media/media_thumbnails.h"
#include "app/ui/fonts.h"
#include "core/storage/preference_store.h"
#include "core/util/core_resources.h"

#include "qml_warning_guard.h"
#include "test_support.h"

#include <atomic>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// A gallery that counts what it is asked; titles are given, thumbnails are a plain colour.
class FakeLibrary : public MediaLibrary {
public:
    bool granted = true;
    QList<MediaFolder> folderList{{"recent", "Recent", false}, {"all", "All", true}};
    QStringList titles;
    int failPageAt = -1; // start index of a page that fails
    std::atomic<int> permissionAsks{0}, folderAsks{0}, pageReads{0}, thumbAsks{0};
    QList<QPair<int, int>> pages;
    QString lastThumbTitle;
    int lastThumbPx = 0;

    bool requestPermission() override {
        ++permissionAsks;
        return granted;
    }
    std::optional<QList<MediaFolder>> folders() override {
        ++folderAsks;
        return folderList;
    }
    std::optional<int> itemCount(const MediaFolder& folder) override {
        return folder.isAll ? int(titles.size()) : 1;
    }
    std::optional<QList<MediaItem>> items(const MediaFolder& folder, int start, int end) override {
        ++pageReads;
        pages.append({start, end});
        if (start == failPageAt) return std::nullopt;
        QList<MediaItem> out;
        for (int i = start; i < end; ++i)
            out.append({folder.id + QString::number(i), titles[i], "/gallery/" + titles[i]});
        return out;
    }
    std::optional<QByteArray> thumbnail(const MediaItem& item, int width, int height, int quality) override {
        ++thumbAsks;
        lastThumbTitle = item.title;
        lastThumbPx = width;
        if (item.title.endsWith(".mov")) return std::nullopt; // no decoder
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor("#FF8800"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        return bytes;
    }
};

// An image whose left half is red and right half blue.
bool writeHalves(const QString& path, int w, int h, const char* format) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    p.fillRect(QRect(w / 2, 0, w - w / 2, h), Qt::blue);
    p.end();
    return image.save(path, format);
}

bool near(QColor a, QColor b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

MediaThumbnails::Answer fetchNow(MediaThumbnails& thumbnails, const QString& name, int px = 112) {
    QObject receiver;
    std::optional<MediaThumbnails::Answer> got;
    thumbnails.fetchThumb(name, px, &receiver, [&](const MediaThumbnails::Answer& a) { got = a; });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 10000)) return std::nullopt;
    return *got;
}

} // namespace

class TestMediaThumb : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    PreferenceStore* m_store = nullptr;
    AppState* m_state = nullptr;

private Q_SLOTS:
    void initTestCase() {
        QQuickStyle::setStyle("Basic");
        loadBundledFonts();
        initCoreResources();
        m_store = new PreferenceStore(m_home.file("prefs.json"), this);
        m_state = new AppState(*m_store, this);
        AppState::setGlobal(m_state);
    }

    // The QML face of the type tables follows the theme for the two colours that depend on it.
    void typeVisualsFollowTheTheme() {
        const ThemeData dark = appTheme(QColor("#FF00C9B1"));
        const ThemeData light = appThemeLight(QColor("#FF00C9B1"));
        QCOMPARE(FileTypeVisuals::lmFileExt("archive.tar.gz"), QStringLiteral("GZ"));
        QCOMPARE(FileTypeVisuals::lmFileExt(""), QString());
        QCOMPARE(FileTypeVisuals::lmFileAccentColor("clip.mov", dark), QColor("#FF00C9B1"));
        QCOMPARE(FileTypeVisuals::lmFileAccentColor("notes.xyz", dark), QColor("#FFA6AABF"));
        QCOMPARE(FileTypeVisuals::lmFileAccentColor("notes.xyz", light), QColor("#FF475569"));
        QCOMPARE(FileTypeVisuals::lmFileAccentColor("a.pdf", light), QColor("#FF10B981"));
        QVERIFY(FileTypeVisuals::burnedIcon() != FileTypeVisuals::lmFileIcon("x.pdf"));
    }

    void indexReadsTheAllFolderInPages() {
        FakeLibrary lib;
        for (int i = 0; i < 1203; ++i)
            lib.titles << QString("IMG_%1.JPG").arg(i, 4, 10, QChar('0'));
        lib.titles[5] = "img_0001.jpg"; // a second item of an indexed name: the first one stays
        lib.titles[6] = "";             // no title: skipped
        lib.titles[7] = "README";       // no extension: indexed once
        const auto index = MediaThumbnails::buildIndex(lib);
        QCOMPARE(lib.pages, (QList<QPair<int, int>>{{0, 500}, {500, 1000}, {1000, 1203}}));
        QCOMPARE(index.value("img_0001.jpg").id, QStringLiteral("all1"));
        QCOMPARE(index.value("img_0001").id, QStringLiteral("all1"));
        QCOMPARE(index.value("img_1202.jpg").id, QStringLiteral("all1202"));
        QCOMPARE(index.value("readme").id, QStringLiteral("all7"));
        QCOMPARE(index.size(), (1203 - 3) * 2 + 1);

        // Without a folder marked as all items the first one is read.
        FakeLibrary first;
        first.titles = {"a.png"};
        first.folderList = {{"camera", "Camera", false}, {"other", "Other", false}};
        QCOMPARE(MediaThumbnails::buildIndex(first).value("a.png").id, QStringLiteral("camera0"));
    }

    void indexStopsAtAFailureAndIsEmptyWhenRefused() {
        FakeLibrary failing;
        for (int i = 0; i < 1200; ++i)
            failing.titles << QString("p%1.png").arg(i);
        failing.failPageAt = 500;
        const auto partial = MediaThumbnails::buildIndex(failing);
        QCOMPARE(failing.pageReads.load(), 2);
        QVERIFY(partial.contains("p499.png"));
        QVERIFY(!partial.contains("p500.png"));

        FakeLibrary refused;
        refused.titles = {"a.png"};
        refused.granted = false;
        QVERIFY(MediaThumbnails::buildIndex(refused).isEmpty());
        QCOMPARE(refused.folderAsks.load(), 0);

        FakeLibrary none;
        none.folderList.clear();
        QVERIFY(MediaThumbnails::buildIndex(none).isEmpty());
    }

    // IMG_0042.JPG finds the item titled img_0042.jpg, IMG_0042.PNG finds it through the name
    // without extension; a name that is not there is answered once and then from the cache; the
    // gallery is indexed once for all of them.
    void fetchByNameAndRememberEveryAnswer() {
        auto lib = std::make_shared<FakeLibrary>();
        lib->titles = {"img_0042.jpg", "holiday.mov", "other.png"};
        MediaThumbnails thumbnails(lib);
        const auto jpg = fetchNow(thumbnails, "IMG_0042.JPG", 112);
        QVERIFY(jpg.has_value());
        QCOMPARE(jpg->image.size(), QSize(112, 112));
        QVERIFY(near(jpg->image.pixelColor(56, 56), QColor("#FF8800")));
        QCOMPARE(lib->lastThumbTitle, QStringLiteral("img_0042.jpg"));
        QCOMPARE(lib->lastThumbPx, 112);

        const auto png = fetchNow(thumbnails, "IMG_0042.PNG");
        QVERIFY(png.has_value());
        QCOMPARE(lib->thumbAsks.load(), 2);

        QVERIFY(!fetchNow(thumbnails, "missing.jpg").has_value());
        QVERIFY(!fetchNow(thumbnails, "holiday.mov").has_value()); // found, but no thumbnail
        const int asked = lib->thumbAsks.load();
        QVERIFY(!fetchNow(thumbnails, "MISSING.JPG").has_value());
        QVERIFY(!fetchNow(thumbnails, "holiday.mov").has_value());
        QCOMPARE(lib->thumbAsks.load(), asked);
        QVERIFY(thumbnails.cached("Missing.jpg").has_value());
        QVERIFY(!thumbnails.cached("Missing.jpg")->has_value());
        QCOMPARE(lib->permissionAsks.load(), 1);
    }

    // Views asking for the same name at once share one request; a view gone before the answer is
    // not called.
    void concurrentFetchesShareOneRequest() {
        auto lib = std::make_shared<FakeLibrary>();
        lib->titles = {"a.jpg"};
        MediaThumbnails thumbnails(lib);
        int answered = 0;
        QObject first, second;
        auto* gone = new QObject;
        for (QObject* r : {&first, &second, gone})
            thumbnails.fetchThumb("A.jpg", 64, r,
                                  [&](const MediaThumbnails::Answer& a) { answered += a ? 1 : 100; });
        delete gone;
        QTRY_COMPARE(answered, 2);
        QTest::qWait(50);
        QCOMPARE(answered, 2);
        QCOMPARE(lib->thumbAsks.load(), 1);
    }

    void refusedGalleryGivesNoThumbnails() {
        auto lib = std::make_shared<FakeLibrary>();
        lib->titles = {"a.jpg"};
        lib->granted = false;
        MediaThumbnails thumbnails(lib);
        QVERIFY(!fetchNow(thumbnails, "a.jpg").has_value());
        QCOMPARE(lib->thumbAsks.load(), 0);
        QVERIFY(thumbnails.indexReady());
        QCOMPARE(thumbnails.indexSize(), 0);
    }

    // The desktop gallery over real files: only media under the roots, newest first, thumbnails
    // scaled to cover and cut square, none for a video.
    void desktopGalleryOverRealFiles() {
        QTemporaryDir dir;
        const QString pictures = dir.filePath("Pictures"), videos = dir.filePath("Videos");
        QVERIFY(QDir().mkpath(pictures + "/2023/trip") && QDir().mkpath(videos));
        QVERIFY(writeHalves(pictures + "/2023/trip/wide.jpg", 400, 200, "JPEG"));
        QVERIFY(writeHalves(pictures + "/shot.png", 60, 60, "PNG"));
        QFile video(videos + "/clip.mp4");
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.write(QByteArray(4096, '\x42'));
        video.close();
        QFile notes(pictures + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("x");
        notes.close();
        {
            QFile wideFile(pictures + "/2023/trip/wide.jpg");
            QVERIFY(wideFile.open(QIODevice::ReadWrite));
            QVERIFY(wideFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                         QFileDevice::FileModificationTime));
        }

        DesktopMediaLibrary lib({pictures, videos});
        QVERIFY(lib.requestPermission());
        const auto folders = lib.folders();
        QVERIFY(folders && folders->size() == 1 && folders->first().isAll);
        QCOMPARE(lib.itemCount(folders->first()), 3);
        const auto items = lib.items(folders->first(), 0, 10);
        QVERIFY(items && items->size() == 3);
        QCOMPARE(items->last().title, QStringLiteral("wide.jpg")); // the oldest
        QCOMPARE(lib.items(folders->first(), 2, 500)->size(), 1);

        const MediaItem wide = items->last();
        const auto bytes = lib.thumbnail(wide, 112, 112, 80);
        QVERIFY(bytes.has_value());
        const QImage thumb = QImage::fromData(*bytes);
        QCOMPARE(thumb.size(), QSize(112, 112));
        // Covered: the middle half of the wide image, red on the left, blue on the right.
        QVERIFY(near(thumb.pixelColor(10, 56), Qt::red));
        QVERIFY(near(thumb.pixelColor(101, 56), Qt::blue));

        MediaItem clip;
        for (const MediaItem& i : *items)
            if (i.title == "clip.mp4") clip = i;
        QVERIFY(!clip.path.isEmpty());
        QVERIFY(!lib.thumbnail(clip, 112, 112, 80).has_value());

        DesktopMediaLibrary missing({dir.filePath("nothing")});
        QVERIFY(!missing.requestPermission());
        QVERIFY(MediaThumbnails::buildIndex(missing).isEmpty());
    }

    // The view in each of its looks, against the desktop gallery of a home made here: a PDF tile, a
    // tile for a type outside the table, a burned tile that never asks the gallery, and a photo
    // that finds its thumbnail by name and fades in over its tile; a second view of the same name
    // is ready at once. No QML warning.
    void viewInEachLook() {
        const QString pictures = m_home.path() + "/Pictures";
        QVERIFY(QDir().mkpath(pictures));
        QImage photo(300, 300, QImage::Format_RGB32);
        photo.fill(QColor("#00A0FF"));
        QVERIFY(photo.save(pictures + "/img_0042.jpg", "JPEG"));
        QVERIFY(photo.save(pictures + "/burned.jpg", "JPEG"));
        auto lib = std::make_shared<DesktopMediaLibrary>(QStringList{pictures});
        MediaThumbnails thumbnails(lib);
        MediaThumbSource::setThumbnails(&thumbnails);

        test::QmlWarningGuard guard;
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQuickWindow window;
        window.resize(400, 120);
        window.setColor(Qt::black);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Lumaro
Row {
    spacing: 8
    MediaThumb { objectName: "pdf"; fileName: "Report.final.PDF"; type: "pdf" }
    MediaThumb { objectName: "xyz"; fileName: "data.xyz"; type: "xyz" }
    MediaThumb { objectName: "burned"; fileName: "burned.jpg"; type: "jpg"; burned: true }
    MediaThumb { objectName: "photo"; fileName: "IMG_0042.JPG"; type: "JPG" }
})",
                          QUrl("qrc:/test/thumbs.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* row = qobject_cast<QQuickItem*>(root.get());
        auto source = [&](const char* name) {
            return row->findChild<QQuickItem*>(name)->findChild<MediaThumbSource*>();
        };
        // The gallery answers from the thread pool, possibly before the first event is handled, so
        // only the tiles that never ask it are checked for not waiting.
        row->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!source("burned")->pending() && !source("pdf")->pending());
        QTRY_VERIFY(source("photo")->hasImage());
        QVERIFY(source("photo")->fadeIn());
        QCOMPARE(source("burned")->icon(), FileTypeVisuals::burnedIcon());
        QVERIFY(!thumbnails.cached("burned.jpg").has_value()); // never looked up
        QCOMPARE(source("pdf")->icon(), FileTypeVisuals::lmFileIcon("pdf"));
        QTest::qWait(300); // the cross-fade

        const QImage shot = window.grabWindow();
        const auto at = [&](const char* name, double fx, double fy) {
            auto* item = row->findChild<QQuickItem*>(name);
            const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
            return shot.pixelColor(int(p.x()), int(p.y()));
        };
        QVERIFY(near(at("pdf", 0.3, 0.1), QColor("#22C55E"), 40));
        QVERIFY(near(at("pdf", 0.7, 0.9), QColor("#16A34A"), 40));
        QVERIFY(near(at("xyz", 0.3, 0.1), QColor("#6366F1"), 40));
        QVERIFY(near(at("burned", 0.3, 0.1), QColor("#EF4444"), 40));
        QVERIFY(near(at("photo", 0.5, 0.85), QColor("#00A0FF"), 30));
        // Rounded corners: the very corner shows the window behind.
        QVERIFY(near(at("pdf", 0.01, 0.01), Qt::black, 40));
        QVERIFY(near(at("photo", 0.01, 0.01), Qt::black, 40));
        const QString shots = qEnvironmentVariable("LUMARO_VIEW_SHOTS");
        if (!shots.isEmpty()) shot.save(shots + "/media-thumbs.png");

        // Another view of the same name is ready at once, without a fade.
        QQmlComponent again(&engine);
        again.setData("import Lumaro\nMediaThumb { fileName: \"img_0042.JPG\"; type: \"jpg\" }",
                      QUrl("qrc:/test/again.qml"));
        std::unique_ptr<QObject> second(again.create());
        auto* secondSource = second->findChild<MediaThumbSource*>();
        QVERIFY(secondSource->hasImage() && !secondSource->pending() && !secondSource->fadeIn());
        MediaThumbSource::setThumbnails(nullptr);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestMediaThumb)
#include "tst_media_thumb.moc"
