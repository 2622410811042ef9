#pragma once

#include <QString>
#include <QVector>

namespace lumaro {

// The modules of a QR code of a text (error correction M), row by row; empty when the text is
// empty or too long for a code. Drawn by the window and printed by the command line alike.
struct QrMatrix {
    int size = 0;
    QVector<bool> dots;

    bool dark(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size && dots[y * size + x]; }
};

QrMatrix encodeQr(const QString& text);

} // namespace lumaro
