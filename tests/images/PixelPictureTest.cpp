/*
 * Tests the raw format of PixelPicture: an 8-byte header of little-endian 32-bit width and height,
 * then four bytes for each pixel. A round trip must keep every pixel and its alpha, and decode
 * must give a null image for any bytes that are not exactly one whole picture.
 */
#include "PixelPicture.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray header(quint32 width, quint32 height)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(width, bytes.data());
    qToLittleEndian(height, bytes.data() + 4);
    return bytes;
}

TEST(PixelPicture, KeepsEveryPixelWithItsTransparency)
{
    QImage drawn(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 0),
        qRgba(12, 34, 56, 255), qRgba(200, 100, 50, 64), qRgba(255, 255, 255, 255)};
    for (int n = 0; n < 6; ++n)
        drawn.setPixel(n % 3, n / 3, pixels[n]);

    const QByteArray bytes = PixelPicture::encode(drawn);
    // 8 header bytes plus 3 x 2 pixels of 4 bytes each: 32.
    EXPECT_EQ(bytes.size(), 8 + 6 * 4);
    const QImage read = PixelPicture::decode(bytes);
    ASSERT_EQ(read.size(), drawn.size());
    // decode gives premultiplied pixels, so the drawing is compared in that format. Opaque red
    // still comes back unchanged.
    EXPECT_EQ(read, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), pixels[0]);
}

TEST(PixelPicture, RefusesBytesThatAreNotOneWholePicture)
{
    // A 2 x 2 header with 16 pixel bytes, 24 bytes in all: the one case that must decode.
    const QByteArray twoByTwo = header(2, 2) + QByteArray(16, '\x7f');
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"half a header", header(2, 2).left(5)},
        {"no width", header(0, 2) + QByteArray(16, '\0')},
        {"no height", header(2, 0) + QByteArray(16, '\0')},
        {"a pixel short", twoByTwo.chopped(4)},
        {"a byte short", twoByTwo.chopped(1)},
        {"a pixel over", twoByTwo + QByteArray(4, '\0')},
        {"rows of another width", header(3, 1) + QByteArray(16, '\0')},
        {"a header whose product wraps", header(0x10000, 0x10000) + QByteArray(16, '\0')},
        {"the largest header", header(0xffffffff, 0xffffffff) + QByteArray(16, '\0')},
    };
    // In 32-bit arithmetic 0x10000 times 0x10000 is 2^32, which wraps to 0. Both that header and
    // the largest one come with only 16 bytes and must still be refused.
    for (const auto &c : cases)
        EXPECT_TRUE(PixelPicture::decode(c.bytes).isNull()) << c.what;
    EXPECT_EQ(PixelPicture::decode(twoByTwo).size(), QSize(2, 2));
}

TEST(PixelPicture, MissingResourceIsNull)
{
    EXPECT_TRUE(PixelPicture::fromResource(QStringLiteral(":/no/such/picture")).isNull());
}

} // namespace
