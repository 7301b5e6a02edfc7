/*
 * Prepares a decoded bitmap for blending. withStoredAlpha rebuilds each pixel from the bitmap's
 * raw 32-bit bytes, stored blue, green, red, alpha, and keeps the alpha byte. withoutColour clears
 * every pixel whose colour equals a key.
 */
#include "DibBlending.h"

#include "DibHeader.h"

#include <algorithm>

QImage withStoredAlpha(const QImage &image, const DibHeader &header, QByteArrayView dib)
{
    // 'dib' has no file header, so the pixels follow the header and colour table directly.
    const qint64 pixelsAt = header.headerBytes() + header.paletteBytes();
    // The image comes back unchanged unless the bitmap is 32-bit and uncompressed, holds every
    // row, and matches the image in size.
    if (header.bitCount() != 32 || header.compression() != DibHeader::Rgb ||
        dib.size() < pixelsAt + header.rowBytes() * header.height() || image.height() != header.height() ||
        image.width() != header.width())
        return image;
    QImage alpha(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alpha.height(); ++y) {
        // In a bottom-up bitmap, image row 0 reads the last stored row.
        const qint64 row = header.bottomUp() ? alpha.height() - 1 - y : y;
        const auto *stored = reinterpret_cast<const uchar *>(dib.data() + pixelsAt + row * header.rowBytes());
        auto *line = reinterpret_cast<QRgb *>(alpha.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const uchar *pixel = stored + 4 * x;
            // Stored bytes 200, 100, 50, 128 give red 50, green 100, alpha 128, and blue 200
            // clamped to 128.
            const int a = pixel[3];
            // A colour brighter than its alpha is no premultiplied colour.
            line[x] =
                qRgba(std::min<int>(pixel[2], a), std::min<int>(pixel[1], a), std::min<int>(pixel[0], a), a);
        }
    }
    return alpha;
}

QImage withoutColour(const QImage &image, QColor colour)
{
    // The conversion gives the image an alpha channel that can be cleared.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    // Only red, green and blue are compared, so the alpha of either side plays no part.
    const QRgb key = colour.rgb() & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return keyed;
}
