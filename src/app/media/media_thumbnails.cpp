#include "app/media/media_thumbnails.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace lumaro {

MediaThumbnails::MediaThumbnails(std::shared_ptr<MediaLibrary> library, QObject* parent)
    : QObject(parent), m_library(std::move(library)) {}

MediaThumbnails& MediaThumbnails::instance() {
    static MediaThumbnails* thumbnails = new MediaThumbnails(std::make_shared<DesktopMediaLibrary>());
    return *thumbnails;
}

std::optional<MediaThumbnails::Answer> MediaThumbnails::cached(const QString& fileName) const {
    const auto it = m_cache.constFind(fileName.toLower());
    if (it == m_cache.constEnd()) return std::nullopt;
    return *it;
}

MediaThumbnails::Index MediaThumbnails::buildIndex(MediaLibrary& library) {
    Index index;
    if (!library.requestPermission()) return index;
    const auto folders = library.folders();
    if (!folders || folders->isEmpty()) return index;
    MediaFolder folder = folders->first();
    for (const MediaFolder& f : *folders)
        if (f.isAll) {
            folder = f;
            break;
        }
    const auto count = library.itemCount(folder);
    if (!count) return index;
    for (int start = 0; start < *count; start += kPageSize) {
        const auto page = library.items(folder, start, std::min(start + kPageSize, *count));
        if (!page) break;
        for (const MediaItem& item : *page) {
            if (item.title.isEmpty()) continue;
            const QString title = item.title.toLower();
            if (!index.contains(title)) index.insert(title, item);
            const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0 && !index.contains(title.left(dot))) index.insert(title.left(dot), item);
        }
    }
    return index;
}

std::optional<MediaItem> MediaThumbnails::lookUp(const Index& index, const QString& key) {
    auto it = index.constFind(key);
    if (it != index.constEnd()) return *it;
    const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    it = index.constFind(key.left(dot));
    if (it != index.constEnd()) return *it;
    return std::nullopt;
}

void MediaThumbnails::_ensureIndex(std::function<void()> then) {
    if (m_index) {
        then();
        return;
    }
    m_indexWaiters.append(std::move(then));
    if (m_indexBuilding) return;
    m_indexBuilding = true;
    QtConcurrent::run([library = m_library] { return buildIndex(*library); }).then(this, [this](Index index) {
        m_index = std::move(index);
        m_indexBuilding = false;
        const auto waiters = std::exchange(m_indexWaiters, {});
        for (const auto& w : waiters)
            w();
    });
}

void MediaThumbnails::fetchThumb(const QString& fileName, int px, QObject* receiver,
                                 std::function<void(const Answer&)> done) {
    const QString key = fileName.toLower();
    if (const auto known = cached(key)) {
        done(*known);
        return;
    }
    const bool asked = m_inFlight.contains(key);
    m_inFlight[key].append({QPointer<QObject>(receiver), std::move(done)});
    if (asked) return;
    _ensureIndex([this, key, px] {
        const auto item = lookUp(*m_index, key);
        if (!item) {
            _deliver(key, std::nullopt);
            return;
        }
        QtConcurrent::run([library = m_library, item = *item, px]() -> Answer {
            const auto bytes = library->thumbnail(item, px, px, kQuality);
            if (!bytes || bytes->isEmpty()) return std::nullopt;
            QImage image = QImage::fromData(*bytes);
            if (image.isNull()) return std::nullopt;
            return Thumb{*bytes, std::move(image)};
        }).then(this, [this, key](Answer answer) { _deliver(key, answer); });
    });
}

void MediaThumbnails::_deliver(const QString& key, const Answer& answer) {
    m_cache.insert(key, answer);
    const QList<Waiter> waiters = m_inFlight.take(key);
    for (const Waiter& w : waiters)
        if (w.receiver) w.done(answer);
}

} // namespace lumaro
