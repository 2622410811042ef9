/*
 * Turns a text into a square grid of dark and light modules with libqrencode.
 */
#include "core/util/qr_matrix.h"

#include <qrencode.h>

namespace lumaro {

QrMatrix encodeQr(const QString& text) {
    QrMatrix matrix;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) return matrix;
    QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
    if (!code) return matrix;
    matrix.size = code->width;
    matrix.dots.resize(matrix.size * matrix.size);
    // libqrencode keeps a module's colour in bit 0 and other flags above it, hence the mask.
    for (int i = 0; i < matrix.size * matrix.size; ++i)
        matrix.dots[i] = code->data[i] & 1;
    QRcode_free(code);
    return matrix;
}

} // namespace lumaro
