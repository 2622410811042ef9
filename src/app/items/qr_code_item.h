#pragma once

#include "core/util/qr_matrix.h"
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// A QR code of a text (error correction M), drawn dark on light with a quiet zone, scaled to the
// item. Nothing is drawn when the text cannot be encoded.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)
public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);
    // Modules per side (0 when nothing is encoded).
    int modules() const { return m_qr.size; }
    bool dark(int x, int y) const { return m_qr.dark(x, y); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    QrMatrix m_qr;
};

} // namespace lumaro
