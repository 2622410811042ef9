#pragma once

#include <mutex>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumaro {

struct MediaFolder {
    QString id;
    QString name;
    bool isAll = false; // the folder that holds every item
};

struct MediaItem {
    QString id;
    QString title; // the item's file name
    QString path;
};

// The platform's gallery of images and videos, as the thumbnails need it. Every call may fail
// (nothing is returned) and may block: callers run it off the UI thread. `thumbnail` may be
// called from several threads at once.
class MediaLibrary {
public:
    virtual ~MediaLibrary() = default;
    // Whether the gallery may be read.
    virtual bool requestPermission() = 0;
    // The folders holding images and videos.
    virtual std::optional<QList<MediaFolder>> folders() = 0;
    virtual std::optional<int> itemCount(const MediaFolder& folder) = 0;
    // Items start … end − 1 of a folder.
    virtual std::optional<QList<MediaItem>> items(const MediaFolder& folder, int start, int end) = 0;
    // An encoded image of width × height pixels; `quality` 0..100 as JPEG counts it.
    virtual std::optional<QByteArray> thumbnail(const MediaItem& item, int width, int height,
                                                int quality) = 0;
};

// The desktop's gallery: the images and videos under the user's Pictures and Videos folders,
// newest first, listed once on first use. Thumbnails are what Qt's image readers can make from
// the file itself; a video (no decoder here) has none.
class DesktopMediaLibrary : public MediaLibrary {
public:
    // A runaway folder tree must not hold the index hostage.
    static constexpr int kMaxItems = 100000;

    // Empty `roots`: the platform's Pictures and Videos folders.
    explicit DesktopMediaLibrary(QStringList roots = {});
    static QStringList platformRoots();

    bool requestPermission() override;
    std::optional<QList<MediaFolder>> folders() override;
    std::optional<int> itemCount(const MediaFolder& folder) override;
    std::optional<QList<MediaItem>> items(const MediaFolder& folder, int start, int end) override;
    std::optional<QByteArray> thumbnail(const MediaItem& item, int width, int height, int quality) override;

    // The image of a file scaled to cover width × height and cropped to it; null when no reader
    // can decode the file.
    static QByteArray coverThumbnail(const QString& path, int width, int height, int quality);

private:
    const QList<MediaItem>& listed();

    QStringList m_roots;
    std::once_flag m_listedOnce;
    QList<MediaItem> m_items;
};

} // namespace lumaro
