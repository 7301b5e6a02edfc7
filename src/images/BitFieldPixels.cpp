#include "BitFieldPixels.h"

#include "DibHeader.h"

#include <QtEndian>

#include <bit>

namespace {

// Where one channel lies in a pixel and how to bring it to 8 bits.
class Channel
{
public:
    explicit Channel(quint32 mask)
        : m_mask(mask)
        , m_shift(mask ? std::countr_zero(mask) : 0)
        , m_bits(std::bit_width(mask >> m_shift))
    { }

    bool isPresent() const { return m_mask != 0; }

    // A narrow channel's bits are repeated to fill 8, so that its largest
    // value is 255 and the steps stay even; a wide one keeps its top 8.
    int value(quint32 pixel) const
    {
        const quint32 raw = (pixel & m_mask) >> m_shift;
        if (m_bits == 0)
            return 0;
        if (m_bits >= 8)
            return int(raw >> (m_bits - 8));
        quint32 result = 0;
        for (int shift = 8 - m_bits; shift > -m_bits; shift -= m_bits)
            result |= shift >= 0 ? raw << shift : raw >> -shift;
        return int(result);
    }

private:
    quint32 m_mask;
    int m_shift;
    int m_bits;
};

} // namespace

QImage decodeBitFields(QByteArrayView pixels, const DibHeader &header)
{
    const Channel red(header.masks()[0]);
    const Channel green(header.masks()[1]);
    const Channel blue(header.masks()[2]);
    const Channel alpha(header.masks()[3]);
    QImage image(int(header.width()), int(header.height()),
        alpha.isPresent() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int pixelBytes = header.bitCount() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const int storedRow = header.bottomUp() ? image.height() - 1 - y : y;
        const char *source = pixels.data() + storedRow * header.rowBytes();
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, source += pixelBytes) {
            const quint32 pixel =
                pixelBytes == 2 ? qFromLittleEndian<quint16>(source) : qFromLittleEndian<quint32>(source);
            line[x] = qRgba(red.value(pixel), green.value(pixel), blue.value(pixel),
                alpha.isPresent() ? alpha.value(pixel) : 255);
        }
    }
    return image;
}
