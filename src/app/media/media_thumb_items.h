#pragma once

#include "app/media/media_thumbnails.h"

#include <QColor>
#include <QImage>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// What a media thumbnail shows, decided once when the view is created: a burned transfer or a
// type outside the gallery's set is a tile at once; otherwise the gallery's thumbnail of the file
// name, from the cache at once or, when it has to be fetched (at twice the view's size), the
// tile until it arrives.
class MediaThumbSource : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString fileName MEMBER m_fileName NOTIFY inputsChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY inputsChanged)
    Q_PROPERTY(double size MEMBER m_size NOTIFY inputsChanged)
    Q_PROPERTY(bool burned MEMBER m_burned NOTIFY inputsChanged)
    // Waiting for the gallery.
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    // The image came after the tile was shown: it fades in.
    Q_PROPERTY(bool fadeIn READ fadeIn NOTIFY changed)
    Q_PROPERTY(QColor gradientFrom READ gradientFrom NOTIFY inputsChanged)
    Q_PROPERTY(QColor gradientTo READ gradientTo NOTIFY inputsChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY inputsChanged)
public:
    explicit MediaThumbSource(QObject* parent = nullptr);

    // Where thumbnails come from (tests); null: the desktop gallery.
    static void setThumbnails(MediaThumbnails* thumbnails);

    void classBegin() override {}
    void componentComplete() override;

    bool pending() const { return m_pending; }
    bool hasImage() const { return !m_image.isNull(); }
    QImage image() const { return m_image; }
    bool fadeIn() const { return m_fadeIn; }
    QColor gradientFrom() const;
    QColor gradientTo() const;
    QString icon() const;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    QString m_fileName;
    QString m_type;
    double m_size = 56;
    bool m_burned = false;
    bool m_pending = false;
    bool m_fadeIn = false;
    QImage m_image;
};

// A rounded square filled with a diagonal gradient, top-left to bottom-right.
class GradientTileItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor from READ from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(QColor to READ to WRITE setTo NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
public:
    explicit GradientTileItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    QColor from() const { return m_from; }
    void setFrom(const QColor& c);
    QColor to() const { return m_to; }
    void setTo(const QColor& c);
    double radius() const { return m_radius; }
    void setRadius(double r);

Q_SIGNALS:
    void changed();

private:
    QColor m_from, m_to;
    double m_radius = 0;
};

// An image scaled to cover the item and clipped to rounded corners.
class RoundedImageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
public:
    explicit RoundedImageItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    double radius() const { return m_radius; }
    void setRadius(double r);

Q_SIGNALS:
    void changed();

private:
    QImage m_image;
    double m_radius = 0;
};

} // namespace lumaro
