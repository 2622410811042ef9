/*
 * Paints decorative items through QPainter: a grain of faint dots, a radial glow and a glowing
 * progress bar. Setters store a value, emit the notify signal and call update(), which schedules a
 * later paint(). The grain is recomputed at each paint from a fixed seed, so no points are stored.
 * The bar is drawn into a temporary image, blurred by gaussianBlur and then copied to the item's
 * painter.
 */
#include "app/items/noise_item.h"

#include <cmath>
#include <QPainter>
#include <QRadialGradient>
#include <vector>

namespace lumaro {

// One point per 6500 square pixels, held between 220 and 900. A 1920 × 1080 area gives 2073600 /
// 6500 = 319 points; 1000 × 800 would give 123 and is raised to 220.
int NoiseItem::pointCount(double width, double height) {
    return static_cast<int>(qBound(220.0, width * height / 6500.0, 900.0));
}

QList<NoiseItem::Point> NoiseItem::points(double width, double height, double opacity, bool dark) {
    QList<Point> out;
    const int count = pointCount(width, height);
    out.reserve(count);
    // The order and number of draws fix the pattern: each point takes three, for x, y and alpha,
    // plus a fourth when dark. That extra draw shifts the sequence, so dark and light grains
    // differ in position from the second point on.
    XorShift32 rng(kSeed);
    for (int i = 0; i < count; ++i) {
        const double u1 = rng.unit(), u2 = rng.unit(), u3 = rng.unit();
        const double alpha = qBound(0.0, u3 * opacity, opacity);
        // Alpha is spread evenly from 0 to the given opacity. At 0.03 the largest byte is 7, since
        // 0.03 * 255 = 7.65 is cut down.
        const int alphaByte = static_cast<int>(alpha * 255) & 255;
        bool white = true;
        if (dark) white = (rng.step() & 1u) != 0;
        QColor c = white ? QColor(255, 255, 255) : QColor(0, 0, 0);
        c.setAlpha(alphaByte);
        out.append({QPointF(u1 * width, u2 * height), c});
    }
    return out;
}

void NoiseItem::paintGrain(QPainter* painter, double width, double height, double opacity, bool dark) {
    QPen pen;
    pen.setWidthF(1);
    pen.setCapStyle(Qt::RoundCap);
    for (const Point& p : points(width, height, opacity, dark)) {
        pen.setColor(p.color);
        painter->setPen(pen);
        painter->drawPoint(p.position);
    }
}

NoiseItem::NoiseItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
}

void NoiseItem::paint(QPainter* painter) {
    paintGrain(painter, width(), height(), m_opacity, m_dark);
}

void NoiseItem::setGrainOpacity(double v) {
    if (qFuzzyCompare(v, m_opacity)) return;
    m_opacity = v;
    Q_EMIT grainOpacityChanged();
    update();
}

void NoiseItem::setDark(bool v) {
    if (v == m_dark) return;
    m_dark = v;
    Q_EMIT darkChanged();
    update();
}

GlowBlobItem::GlowBlobItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
}

void GlowBlobItem::paint(QPainter* painter) {
    const double r = qMin(width(), height()) / 2;
    if (r <= 0) return;
    QRadialGradient g(QPointF(width() / 2, height() / 2), r);
    QColor c = m_color;
    c.setAlphaF(m_centerAlpha);
    g.setColorAt(0, c);
    // A stop outside the open range 0 to 1 is left out, so the default of -1 gives a plain fade
    // from centre to rim.
    if (m_midStop > 0 && m_midStop < 1) {
        c.setAlphaF(m_midAlpha);
        g.setColorAt(m_midStop, c);
    }
    c.setAlphaF(0);
    g.setColorAt(1, c);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(g);
    painter->drawEllipse(QPointF(width() / 2, height() / 2), r, r);
}

void GlowBlobItem::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    Q_EMIT changed();
    update();
}
void GlowBlobItem::setCenterAlpha(double a) {
    m_centerAlpha = a;
    Q_EMIT changed();
    update();
}
void GlowBlobItem::setMidStop(double s) {
    m_midStop = s;
    Q_EMIT changed();
    update();
}
void GlowBlobItem::setMidAlpha(double a) {
    m_midAlpha = a;
    Q_EMIT changed();
    update();
}

// Blurs rows first, then columns, which takes two runs of 2 * radius + 1 samples per pixel instead
// of the square of that. Rows are read as QRgb, so the image must have 32-bit pixels;
// premultiplied ones keep transparent neighbours from tinting the edges. A null image or a sigma
// of 0 or less changes nothing.
void gaussianBlur(QImage& image, double sigma) {
    if (sigma <= 0 || image.isNull()) return;
    const int radius = static_cast<int>(std::ceil(sigma * 3));
    std::vector<double> kernel(2 * radius + 1);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
    // Scaling the weights to a sum of 1 keeps the overall brightness. Sigma 2 gives radius 6 and
    // 13 weights.
    for (double& k : kernel)
        k /= sum;
    const int w = image.width(), h = image.height();
    std::vector<double> tmp(static_cast<size_t>(w) * h * 4);
    // Horizontal pass into tmp, vertical pass back into the image.
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                // Clamping the index repeats the edge pixel beyond the border, so the full set of
                // weights still applies there.
                const QRgb p = row[qBound(0, x + k, w - 1)];
                const double f = kernel[k + radius];
                acc[0] += qAlpha(p) * f, acc[1] += qRed(p) * f, acc[2] += qGreen(p) * f,
                    acc[3] += qBlue(p) * f;
            }
            std::copy(acc, acc + 4, &tmp[(static_cast<size_t>(y) * w + x) * 4]);
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const double* p = &tmp[(static_cast<size_t>(qBound(0, y + k, h - 1)) * w + x) * 4];
                const double f = kernel[k + radius];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * f;
            }
            row[x] = qRgba(qRound(acc[1]), qRound(acc[2]), qRound(acc[3]), qRound(acc[0]));
        }
    }
}

ArrowLineItem::ArrowLineItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void ArrowLineItem::paint(QPainter* painter) {
    if (m_progress <= 0) return;
    // The item is the line's box grown by kGlowPad on every side so the glow is not clipped.
    const int pad = kGlowPad;
    const double boxWidth = width() - 2 * pad, boxHeight = height() - 2 * pad;
    if (boxWidth <= 0) return;
    QImage img(int(width()), int(height()), QImage::Format_ARGB32_Premultiplied);
    const QRectF bar(pad, pad + boxHeight / 2 - 1, boxWidth * qMin(m_progress, 1.0), 2);
    const auto layer = [&](double alpha, double sigma) {
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = m_color;
        c.setAlphaF(alpha);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(bar, 1, 1);
        // The painter has to finish before gaussianBlur writes to the same image.
        p.end();
        gaussianBlur(img, sigma);
        painter->drawImage(QPointF(0, 0), img);
    };
    // The narrow bright layer goes first, the wide faint one over it. Sigma 6 reaches ceil(6 * 3)
    // = 18 pixels, exactly kGlowPad, so a wider blur needs a larger pad.
    layer(1.0, 2);
    layer(0.4, 6);
}

void ArrowLineItem::setProgress(double p) {
    if (qFuzzyCompare(p, m_progress)) return;
    m_progress = p;
    Q_EMIT progressChanged();
    update();
}

void ArrowLineItem::setColor(const QColor& c) {
    m_color = c;
    Q_EMIT progressChanged();
    update();
}

} // namespace lumaro
