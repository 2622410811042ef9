/*
 * Encodes the text once when it changes and draws the stored matrix at each paint, as a square at
 * the item's top left corner.
 */
#include "app/items/qr_code_item.h"

#include <QPainter>

namespace lumaro {

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void QrCodeItem::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    m_qr = encodeQr(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    painter->fillRect(QRectF(0, 0, side, side), Qt::white);
    if (m_qr.size == 0) return;
    // Four modules of quiet zone on every side, as readers expect.
    const int total = m_qr.size + 8;
    const double cell = side / total;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    // Squares are drawn half a pixel larger than a cell, so that no light seams show between dark
    // neighbours.
    for (int y = 0; y < m_qr.size; ++y)
        for (int x = 0; x < m_qr.size; ++x)
            if (dark(x, y)) painter->drawRect(QRectF((x + 4) * cell, (y + 4) * cell, cell + 0.5, cell + 0.5));
}

} // namespace lumaro
