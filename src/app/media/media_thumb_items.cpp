#include "app/media/media_thumb_items.h"

#include "app/media/file_type_visuals.h"

#include <QPainter>
#include <QPainterPath>

namespace lumaro {

namespace {
MediaThumbnails* g_thumbnails = nullptr;

QPainterPath roundedSquare(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}
} // namespace

MediaThumbSource::MediaThumbSource(QObject* parent) : QObject(parent) {}

void MediaThumbSource::setThumbnails(MediaThumbnails* thumbnails) {
    g_thumbnails = thumbnails;
}

void MediaThumbSource::componentComplete() {
    const QString ext = m_type.trimmed().toLower();
    if (m_burned || !FileTypeVisuals::isMediaExtension(ext)) return;
    MediaThumbnails& thumbnails = g_thumbnails ? *g_thumbnails : MediaThumbnails::instance();
    if (const auto known = thumbnails.cached(m_fileName)) {
        if (*known) m_image = (*known)->image;
        Q_EMIT changed();
        return;
    }
    m_pending = true;
    Q_EMIT changed();
    thumbnails.fetchThumb(m_fileName, int(m_size * 2), this, [this](const MediaThumbnails::Answer& answer) {
        m_pending = false;
        if (answer) {
            m_image = answer->image;
            m_fadeIn = true;
        }
        Q_EMIT changed();
    });
}

QColor MediaThumbSource::gradientFrom() const {
    return m_burned ? FileTypeVisuals::burnedFrom() : FileTypeVisuals::gradientFrom(m_type);
}

QColor MediaThumbSource::gradientTo() const {
    return m_burned ? FileTypeVisuals::burnedTo() : FileTypeVisuals::gradientTo(m_type);
}

QString MediaThumbSource::icon() const {
    return m_burned ? FileTypeVisuals::burnedIcon() : FileTypeVisuals::lmFileIcon(m_type);
}

GradientTileItem::GradientTileItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void GradientTileItem::paint(QPainter* painter) {
    const QRectF r(0, 0, width(), height());
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(roundedSquare(r, m_radius), gradient);
}

void GradientTileItem::setFrom(const QColor& c) {
    if (c == m_from) return;
    m_from = c;
    Q_EMIT changed();
    update();
}

void GradientTileItem::setTo(const QColor& c) {
    if (c == m_to) return;
    m_to = c;
    Q_EMIT changed();
    update();
}

void GradientTileItem::setRadius(double r) {
    if (qFuzzyCompare(r, m_radius)) return;
    m_radius = r;
    Q_EMIT changed();
    update();
}

RoundedImageItem::RoundedImageItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundedImageItem::paint(QPainter* painter) {
    if (m_image.isNull()) return;
    const QRectF r(0, 0, width(), height());
    // Cover: the image's shorter side fills the square, the rest is cut off evenly.
    const double scale = std::max(r.width() / m_image.width(), r.height() / m_image.height());
    const QSizeF drawn(m_image.width() * scale, m_image.height() * scale);
    const QRectF target(r.center().x() - drawn.width() / 2, r.center().y() - drawn.height() / 2,
                        drawn.width(), drawn.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(roundedSquare(r, m_radius));
    painter->drawImage(target, m_image);
}

void RoundedImageItem::setImage(const QImage& image) {
    m_image = image;
    Q_EMIT changed();
    update();
}

void RoundedImageItem::setRadius(double r) {
    if (qFuzzyCompare(r, m_radius)) return;
    m_radius = r;
    Q_EMIT changed();
    update();
}

} // namespace lumaro
