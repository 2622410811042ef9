#pragma once

#include "app/media/media_library.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>

namespace lumaro {

// Gallery thumbnails by file name, for every thumbnail of the process: the gallery is indexed
// once, on first need, and every answer (a thumbnail, or that there is none) is kept for the rest
// of the run, so a name is never looked up twice. The gallery is read on worker threads only;
// answers are delivered on this object's thread.
class MediaThumbnails : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 500;
    static constexpr int kQuality = 80;

    struct Thumb {
        QByteArray bytes;
        QImage image; // the bytes decoded
    };
    // Nothing: the gallery has no thumbnail for the name.
    using Answer = std::optional<Thumb>;
    // Lower-cased title (and title without its extension) → item.
    using Index = QHash<QString, MediaItem>;

    explicit MediaThumbnails(std::shared_ptr<MediaLibrary> library, QObject* parent = nullptr);
    // The desktop gallery.
    static MediaThumbnails& instance();

    // What is known of a name: nothing yet, or its answer.
    std::optional<Answer> cached(const QString& fileName) const;
    // The thumbnail of a name at px × px. Answers from the cache at once; otherwise waits for the
    // index, looks the name up (also without its extension) and asks the gallery. `done` runs
    // unless `receiver` is gone by then.
    void fetchThumb(const QString& fileName, int px, QObject* receiver,
                    std::function<void(const Answer&)> done);

    bool indexReady() const { return m_index.has_value(); }
    int indexSize() const { return m_index ? int(m_index->size()) : 0; }

    // Reads the gallery's folder of all items in pages; stops at the first failure with what it
    // has. Refused access or no folder: an empty index.
    static Index buildIndex(MediaLibrary& library);
    static std::optional<MediaItem> lookUp(const Index& index, const QString& key);

private:
    void _ensureIndex(std::function<void()> then);
    void _deliver(const QString& key, const Answer& answer);

    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void(const Answer&)> done;
    };

    std::shared_ptr<MediaLibrary> m_library;
    std::optional<Index> m_index;
    bool m_indexBuilding = false;
    QList<std::function<void()>> m_indexWaiters;
    QHash<QString, Answer> m_cache;
    QHash<QString, QList<Waiter>> m_inFlight;
};

} // namespace lumaro
