/*
 * Converts pictures to and from the raw pixel form described in the header, and loads such pixels
 * from the program's resources. encode writes the two dimensions and then every pixel in row
 * order. decode accepts only bytes whose length matches those dimensions exactly, and fromResource
 * hands a resource's bytes to decode.
 */
#include "PixelPicture.h"

#include "LittleEndianReader.h"

#include <QResource>
#include <QtEndian>

namespace PixelPicture {

QByteArray encode(const QImage &picture)
{
    // Converting first makes every scan line an array of premultiplied QRgb values, whatever
    // format the caller's picture had.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(8 + pixels.sizeInBytes());
    const auto put = [&bytes](quint32 value) {
        const quint32 stored = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
    };
    put(quint32(pixels.width()));
    put(quint32(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            put(line[x]);
    }
    return bytes;
}

QImage decode(QByteArrayView bytes)
{
    LittleEndianReader reader(bytes);
    const quint32 width = reader.u32();
    const quint32 height = reader.u32();
    // Exactly width x height pixels must follow; divided rather than
    // multiplied, so that no header can overflow the check.
    const qint64 pixelCount = reader.remaining() / 4;
    // For a 3 x 2 picture, 24 bytes follow the header: 6 pixels, 6 % 3 is 0 and 6 / 3 is 2, the
    // height; one stray byte more fails the % 4 test.
    if (!reader.ok() || width == 0 || height == 0 || reader.remaining() % 4 != 0 || pixelCount % width != 0 ||
        pixelCount / width != height)
        return {};
    // A null result here means the picture could not be allocated.
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = reader.u32();
    }
    return picture;
}

QImage fromResource(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // uncompressedData also serves resources stored compressed.
    return decode(resource.uncompressedData());
}

} // namespace PixelPicture
