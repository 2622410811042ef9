#include "app/items/qr_code_item.h"

#include <QPainter>
#include <qrencode.h>

namespace lumaro {

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void QrCodeItem::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    m_size = 0;
    m_dots.clear();
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.isEmpty()) {
        if (QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M)) {
            m_size = code->width;
            m_dots.resize(m_size * m_size);
            for (int i = 0; i < m_size * m_size; ++i)
                m_dots[i] = code->data[i] & 1;
            QRcode_free(code);
        }
    }
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    painter->fillRect(QRectF(0, 0, side, side), Qt::white);
    if (m_size == 0) return;
    // Four modules of quiet zone on every side, as readers expect.
    const int total = m_size + 8;
    const double cell = side / total;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            if (dark(x, y)) painter->drawRect(QRectF((x + 4) * cell, (y + 4) * cell, cell + 0.5, cell + 0.5));
}

} // namespace lumaro
