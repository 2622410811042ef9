#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <QVector>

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
    int modules() const { return m_size; }
    bool dark(int x, int y) const { return m_dots.value(y * m_size + x); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    int m_size = 0;
    QVector<bool> m_dots;
};

} // namespace lumaro
