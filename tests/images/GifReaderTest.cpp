/*
 * Round-trips pictures through GifWriter and readGif, and checks that the first image lands pixel
 * for pixel at its offset on the logical screen. Everything outside the image, and every pixel of
 * the transparent index, must read as fully transparent ARGB32. Other tests patch the 16-bit
 * little-endian sizes in a known-good file, or cut it short. They check that screens or images
 * claiming more pixels than the pixel limit or the file's bytes allow are refused with a message
 * naming the size.
 */
#include "GifReader.h"
#include "GifWriter.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

// The writer is told this index is transparent, so the reader must show its magenta entry as
// qRgba(0, 0, 0, 0).
constexpr int TransparentIndex = 0;

// An indexed picture whose every row is different: row y, column x takes
// colour 1 + (x + 3 * y) % 15, and every fourth column the transparent one.
QImage stripes(QSize size)
{
    QImage image(size, QImage::Format_Indexed8);
    // Sixteen entries: index 0 for transparency and 1 to 15 as distinct colours.
    QList<QRgb> colors {qRgb(255, 0, 255)};
    for (int i = 1; i < 16; ++i)
        colors.append(qRgb(i * 16, 255 - i * 12, (i * 53) % 256));
    image.setColorTable(colors);
    for (int y = 0; y < size.height(); ++y) {
        // For example, x = 5 and y = 2 give 1 + 11 % 15 = 12, while x = 4 gives the transparent
        // index.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 4 == 0 ? TransparentIndex : 1 + (x + 3 * y) % 15);
    }
    return image;
}

// Compares 'picture' at 'offset' with 'frame', pixel by pixel, inside the
// picture; everything else must be transparent.
testing::AssertionResult showsFrameAt(const QImage &picture, const QImage &frame, QPoint offset)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Moves a picture pixel back into frame coordinates: with offset (6, 9), picture pixel
            // (6, 9) is frame pixel (0, 0).
            const QPoint inFrame = QPoint(x, y) - offset;
            QRgb expected = qRgba(0, 0, 0, 0);
            if (frame.rect().contains(inFrame) && frame.pixelIndex(inFrame) != TransparentIndex)
                expected = frame.color(frame.pixelIndex(inFrame));
            if (picture.pixel(x, y) != expected)
                return testing::AssertionFailure() << "pixel " << x << "," << y << " is #" << std::hex
                                                   << picture.pixel(x, y) << ", expected #" << expected;
        }
    }
    return testing::AssertionSuccess();
}

// Where the first image descriptor's width and height are.
qsizetype imageSizeOffset(const QByteArray &gif)
{
    // Byte 10 is the screen descriptor's flag byte, which follows the 6-byte signature and the two
    // 16-bit screen sizes. Bit 0x80 means a global colour table of 3 * 2^(n+1) bytes follows the
    // 13-byte header; for example, n = 7 gives 768 bytes.
    const uchar flags = uchar(gif[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    // Each sub-block is a length byte followed by that many bytes, and a zero length ends the
    // extension; the 2 skips the 0x21 and the label.
    while (uchar(gif[at]) == 0x21) { // extension: label, then sub-blocks
        at += 2;
        while (gif[at] != 0)
            at += 1 + uchar(gif[at]);
        ++at;
    }
    // The descriptor's separator and its 16-bit left and top values take 5 bytes before the width.
    return at + 5; // separator, left, top
}

// Writes width and then height as little-endian 16-bit values; offset 6 is the logical screen's
// size.
QByteArray withSizes(QByteArray gif, qsizetype at, int width, int height)
{
    gif[at] = char(width);
    gif[at + 1] = char(width >> 8);
    gif[at + 2] = char(height);
    gif[at + 3] = char(height >> 8);
    return gif;
}

struct PlacementCase
{
    const char *name;
    QSize screen;
    QPoint offset;
    bool interlaced;
    bool localColorTable;
    QSize expectedSize;
    friend void PrintTo(const PlacementCase &c, std::ostream *os) { *os << c.name; }
};

class GifPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(GifPlacement, PutsEveryPixelOfTheFirstImageInItsPlace)
{
    const PlacementCase &c = GetParam();
    const QImage frame = stripes(QSize(13, 11));
    GifWriter writer;
    writer.setScreenSize(c.screen);
    writer.setOffset(c.offset);
    writer.setInterlaced(c.interlaced);
    writer.setLocalColorTable(c.localColorTable);
    writer.setTransparentIndex(TransparentIndex);
    const PictureResult result = readGif(writer.write(frame));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().format(), QImage::Format_ARGB32);
    // OnAnEmptyScreen expects the offset plus the frame, (2 + 13, 3 + 11) = (15, 14).
    // BeyondTheScreen keeps 10 x 10, with every pixel transparent.
    EXPECT_EQ(result.image().size(), c.expectedSize);
    EXPECT_TRUE(showsFrameAt(result.image(), frame, c.offset));
}

INSTANTIATE_TEST_SUITE_P(Files, GifPlacement,
    testing::Values(
        PlacementCase {"FillingTheScreen", QSize(13, 11), QPoint(0, 0), false, false, QSize(13, 11)},
        PlacementCase {"Interlaced", QSize(13, 11), QPoint(0, 0), true, false, QSize(13, 11)},
        PlacementCase {"InterlacedWithLocalColours", QSize(13, 11), QPoint(0, 0), true, true, QSize(13, 11)},
        PlacementCase {"SmallerThanTheScreen", QSize(30, 25), QPoint(6, 9), true, false, QSize(30, 25)},
        PlacementCase {"ReachingPastTheScreen", QSize(16, 14), QPoint(8, 7), false, false, QSize(16, 14)},
        PlacementCase {"BeyondTheScreen", QSize(10, 10), QPoint(40, 40), false, false, QSize(10, 10)},
        PlacementCase {"OnAnEmptyScreen", QSize(0, 0), QPoint(2, 3), false, false, QSize(15, 14)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GifReader, RefusesAScreenLargerThanThePixelLimit)
{
    // The file stays small while 65535 x 65535 exceeds the pixel limit, so the size check itself
    // must refuse it.
    const PictureResult result = readGif(withSizes(goodGif(), 6, 65535, 65535));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("too large"))) << result.error().toStdString();
}

TEST(GifReader, RefusesAHeaderClaimingMorePixelsThanItsBytesCanHold)
{
    QByteArray gif = goodGif();
    gif = withSizes(gif, 6, 5000, 5000);
    gif = withSizes(gif, imageSizeOffset(gif), 5000, 5000);
    const PictureResult result = readGif(gif);
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 5000 x 5000 pixels")))
        << result.error().toStdString();
}

// An empty screen takes the size that the image's place gives it, which a
// tiny file can make as large as the pixel limit allows.
TEST(GifReader, RefusesAnEmptyScreenThatTheImageOffsetMakesLargerThanTheBytesCanHold)
{
    // The expected size is the offset plus the frame: 8000 + 13 by 8000 + 11.
    GifWriter writer;
    writer.setScreenSize(QSize(0, 0));
    writer.setOffset(QPoint(8000, 8000));
    const PictureResult result = readGif(writer.write(stripes(QSize(13, 11))));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 8013 x 8011 pixels")))
        << result.error().toStdString();
}

TEST(GifReader, RefusesAnImageClaimingMoreThanItsBytesCanHold)
{
    QByteArray gif = goodGif();
    // Only the image descriptor grows; the screen keeps the good file's size.
    gif = withSizes(gif, imageSizeOffset(gif), 4000, 4000);
    const PictureResult result = readGif(gif);
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 4000 x 4000 pixels")))
        << result.error().toStdString();
}

TEST(GifReader, RefusesAFileEndingInsideItsImage)
{
    const QByteArray gif = goodGif();
    // The 4 size bytes and 8 more are kept, so the file ends within the image's header or data.
    const PictureResult result = readGif(gif.first(imageSizeOffset(gif) + 12));
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(
        result.error(), QStringLiteral("The GIF picture is damaged: the file ends before its image does."));
}

TEST(GifReader, RefusesAFileWithoutAnImage)
{
    QByteArray gif = goodGif();
    // Cuts at the image separator, so only the header, colour table and extensions remain before
    // the ';' trailer.
    gif.truncate(imageSizeOffset(gif) - 5);
    gif.append(';');
    const PictureResult result = readGif(gif);
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(result.error(), QStringLiteral("The GIF picture is damaged: it holds no image."));
}

TEST(GifReader, SaysAFileOfAnotherTypeIsNoGif)
{
    const PictureResult result = readGif(goodJpeg());
    EXPECT_EQ(result.error(), QStringLiteral("The file is not a GIF picture."));
}

} // namespace
