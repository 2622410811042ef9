#include "app/media/media_library.h"

#include "core/util/file_kinds.h"

#include <algorithm>
#include <cmath>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>

namespace lumaro {

namespace {
const QString kAllFolderId = QStringLiteral("all");
}

DesktopMediaLibrary::DesktopMediaLibrary(QStringList roots)
    : m_roots(roots.isEmpty() ? platformRoots() : std::move(roots)) {}

QStringList DesktopMediaLibrary::platformRoots() {
    QStringList roots;
    const QString home = QDir::cleanPath(QDir::homePath());
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::MoviesLocation}) {
        const QString dir = QDir::cleanPath(QStandardPaths::writableLocation(location));
        // Without a Pictures folder some platforms answer the home folder: never list all of it.
        if (dir.isEmpty() || dir == home || roots.contains(dir)) continue;
        roots << dir;
    }
    return roots;
}

bool DesktopMediaLibrary::requestPermission() {
    return std::any_of(m_roots.cbegin(), m_roots.cend(), [](const QString& root) {
        const QFileInfo info(root);
        return info.isDir() && info.isReadable();
    });
}

std::optional<QList<MediaFolder>> DesktopMediaLibrary::folders() {
    if (!requestPermission()) return QList<MediaFolder>{};
    return QList<MediaFolder>{{kAllFolderId, QStringLiteral("All"), true}};
}

const QList<MediaItem>& DesktopMediaLibrary::listed() {
    std::call_once(m_listedOnce, [this] {
        struct Found {
            MediaItem item;
            qint64 modified;
        };
        QList<Found> found;
        for (const QString& root : m_roots) {
            // Symbolic links are not followed: a link back up the tree would never end.
            QDirIterator it(root, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
            while (it.hasNext() && found.size() < kMaxItems) {
                it.next();
                const QFileInfo info = it.fileInfo();
                if (!file_kinds::isMediaExtension(info.suffix())) continue;
                const QString path = info.absoluteFilePath();
                found.append({{path, info.fileName(), path}, info.lastModified().toMSecsSinceEpoch()});
            }
        }
        // Newest first, as a gallery lists them.
        std::stable_sort(found.begin(), found.end(),
                         [](const Found& a, const Found& b) { return a.modified > b.modified; });
        m_items.reserve(found.size());
        for (const Found& f : found)
            m_items.append(f.item);
    });
    return m_items;
}

std::optional<int> DesktopMediaLibrary::itemCount(const MediaFolder& folder) {
    if (folder.id != kAllFolderId) return std::nullopt;
    return int(listed().size());
}

std::optional<QList<MediaItem>> DesktopMediaLibrary::items(const MediaFolder& folder, int start, int end) {
    if (folder.id != kAllFolderId) return std::nullopt;
    const QList<MediaItem>& all = listed();
    start = std::clamp(start, 0, int(all.size()));
    end = std::clamp(end, start, int(all.size()));
    return all.mid(start, end - start);
}

std::optional<QByteArray> DesktopMediaLibrary::thumbnail(const MediaItem& item, int width, int height,
                                                         int quality) {
    QByteArray bytes = coverThumbnail(item.path, width, height, quality);
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

QByteArray DesktopMediaLibrary::coverThumbnail(const QString& path, int width, int height, int quality) {
    if (width <= 0 || height <= 0) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty()) {
        // Decode no more pixels than the thumbnail needs (JPEG readers scale while decoding).
        const double factor = std::max(double(width) / full.width(), double(height) / full.height());
        if (factor < 1.0)
            reader.setScaledSize(QSize(std::max(width, int(std::ceil(full.width() * factor))),
                                       std::max(height, int(std::ceil(full.height() * factor)))));
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    image = image.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    image = image.copy((image.width() - width) / 2, (image.height() - height) / 2, width, height);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG keeps thumbnails small; an image with transparency keeps it as PNG.
    const bool ok = image.hasAlphaChannel()
                        ? image.save(&buffer, "PNG")
                        : image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", quality);
    return ok ? bytes : QByteArray();
}

} // namespace lumaro
