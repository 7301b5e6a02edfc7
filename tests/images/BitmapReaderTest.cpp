/*
 * Tests the BMP, bare-bitmap and icon readers. It checks exact decoding of bitmaps Qt writes at
 * three pixel formats, rows stored top first, and 8-bit run-length coding. It also checks that
 * files whose header fields were patched with with32 to claim more than they hold are refused with
 * a particular message. Run-length files are built byte by byte with LittleEndianWriter, and the
 * icon tests wrap a PNG in a one-entry directory.
 */
#include "BmpReader.h"
#include "DibWriter.h"
#include "IcoReader.h"
#include "LittleEndianWriter.h"
#include "TestPictures.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Offsets in a BMP file: the pixels' offset, width, height, compression.
constexpr qsizetype PixelOffsetAt = 10;
constexpr qsizetype WidthAt = 18;
constexpr qsizetype HeightAt = 22;
constexpr qsizetype CompressionAt = 30;
// Offset of the picture's offset in an icon's first directory entry.
constexpr qsizetype IconOffsetAt = 18;

// Takes the data by value and returns the patched copy, so calls can nest, as when width and
// height are both patched; 'at' must leave four bytes inside the data.
QByteArray with32(QByteArray data, qsizetype at, quint32 value)
{
    qToLittleEndian(value, data.data() + at);
    return data;
}

const QColor RunRed(255, 0, 0);
const QColor RunBlue(0, 0, 255);

// A bitmap of width x height in 8-bit run-length coding, its colour 0 red,
// 1 blue.
QByteArray runLengthFile(qint32 width, qint32 height, const QByteArray &pixels)
{
    LittleEndianWriter palette;
    palette.u32(0x00FF0000).u32(0x000000FF); // red, blue as blue-green-red-0
    // The other 254 entries are zero, so the table holds the 256 colours the header says are used.
    for (int i = 2; i < 256; ++i)
        palette.u32(0);
    // The pixels follow the 14-byte file header, the 40-byte info header and the 1024-byte colour
    // table, so they start at byte 1078.
    const quint32 pixelOffset = 14 + 40 + quint32(palette.data().size());
    LittleEndianWriter file;
    // Signature, file size, a reserved zero and the pixel offset make up the file header.
    file.bytes("BM").u32(pixelOffset + quint32(pixels.size())).u32(0).u32(pixelOffset);
    // Header size 40, width, height, one plane, 8 bits a pixel, compression 1 for 8-bit run-length
    // coding, then the size of the coded pixels.
    file.u32(40).s32(width).s32(height).u16(1).u16(8).u32(1).u32(quint32(pixels.size()));
    // 2835 pixels a metre each way, 256 colours used, 0 important.
    file.u32(2835).u32(2835).u32(256).u32(0);
    return file.bytes(palette.data()).bytes(pixels).data();
}

// A 16 x 4 bitmap in 8-bit run-length coding: each row one run, red and
// blue by turns from the top, each ended by an end-of-row code.
QByteArray runLengthBmp(bool endOfBitmap = true)
{
    constexpr int Width = 16, Height = 4;
    LittleEndianWriter pixels;
    for (int row = Height - 1; row >= 0; --row) // stored bottom up
        pixels.u8(Width).u8(row % 2).u8(0).u8(0);
    if (endOfBitmap)
        pixels.u8(0).u8(1);
    return runLengthFile(Width, Height, pixels.data());
}

// Besides refusing, the message must contain textInMessage.
void expectRefused(const PictureResult &result, const char *textInMessage)
{
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_TRUE(result.error().contains(QLatin1String(textInMessage))) << result.error().toStdString();
}

struct DepthCase
{
    const char *name;
    QImage::Format format;
    friend void PrintTo(const DepthCase &c, std::ostream *os) { *os << c.name; }
};

class BmpDepth : public testing::TestWithParam<DepthCase>
{
};

TEST_P(BmpDepth, DecodesEveryPixelExactly)
{
    // Converting first makes the file Qt writes start from the case's pixel format.
    const QImage picture = quadrants(QSize(24, 16)).convertToFormat(GetParam().format);
    const PictureResult result = readBmp(encodeWithQt(picture, "bmp"));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

TEST_P(BmpDepth, DecodesTheSameBitmapWithoutItsFileHeader)
{
    const QImage picture = quadrants(QSize(24, 16)).convertToFormat(GetParam().format);
    const PictureResult result = readDib(writeDib(picture));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

INSTANTIATE_TEST_SUITE_P(Files, BmpDepth,
    testing::Values(DepthCase {"Indexed8", QImage::Format_Indexed8},
        DepthCase {"Rgb24", QImage::Format_RGB32}, DepthCase {"Argb32", QImage::Format_ARGB32}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DibReader, ReadsATopDownBitmapRightWayUp)
{
    const QImage picture = quadrants(QSize(24, 16));
    // Stored top row first: the rows of a bottom-up bitmap of the mirror.
    const QByteArray dib = writeDib(picture.mirrored());
    QByteArray topDown = dib;
    // Byte 8 of the bitmap header is its height, and a negative height marks rows stored top
    // first, so -16 turns the mirrored rows back the right way up.
    qToLittleEndian<qint32>(-16, topDown.data() + 8);
    const PictureResult result = readDib(topDown);
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

TEST(BmpReader, DecodesRunLengthCodedPixels)
{
    // The decoding must come out the same whether or not the end-of-bitmap escape is present.
    for (const bool endOfBitmap : {true, false}) {
        const PictureResult result = readBmp(runLengthBmp(endOfBitmap));
        ASSERT_TRUE(result.isOk()) << result.error().toStdString();
        for (int y = 0; y < 4; ++y)
            EXPECT_TRUE(isNear(result.image().pixel(7, y), y % 2 ? RunBlue : RunRed, 0)) << "row " << y;
    }
}

// Made by ImageMagick: a run and an end-of-row code a row, and the end of
// the bitmap.
TEST(BmpReader, DecodesARunLengthFileOfAnotherProgram)
{
    const PictureResult result = readBmp(testFile("imagemagick-rle8.bmp"));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().size(), QSize(96, 64));
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

// Each about sixty bytes claiming 16384 x 4096 pixels, which runs of 255
// pixels a record would take 520 kB to paint: the escapes that end the
// bitmap or jump over rows reach the last row without painting it.
TEST(BmpReader, RefusesRunLengthDataTooShortToPaintThePictureItClaims)
{
    LittleEndianWriter endsAtOnce;
    // A run of 255 pixels of colour 1, an end-of-row code, then end of bitmap: six bytes against a
    // claim of 16384 x 4096.
    endsAtOnce.u8(255).u8(1).u8(0).u8(0).u8(0).u8(1);
    LittleEndianWriter jumps;
    for (int i = 0; i < 16; ++i)
        jumps.u8(0).u8(2).u8(0).u8(255); // move down 255 rows
    jumps.u8(0).u8(1);
    for (const QByteArray &pixels : {endsAtOnce.data(), jumps.data()})
        expectRefused(
            readBmp(runLengthFile(16384, 4096, pixels)), "claims 16384 x 4096 pixels but holds only");
}

TEST(BmpReader, RefusesRunLengthCodingThatEndsEarly)
{
    const QByteArray file = runLengthBmp();
    // The last seven bytes are the end-of-bitmap escape, the top row's run and end-of-row code,
    // and the final byte of the row below it, so the data stops before its last row.
    expectRefused(readBmp(file.first(file.size() - 7)), "ends before its last row");
}

TEST(BmpReader, RefusesAFileThatEndsBeforeItsLastRow)
{
    const QByteArray file = goodBmp();
    expectRefused(
        readBmp(file.first(file.size() - 1)), "claims 24 x 16 pixels but the file ends before its last row");
}

TEST(BmpReader, RefusesAHeaderClaimingMoreRowsThanTheFileHolds)
{
    // Only the height changes, to 100000, while the width stays 24.
    expectRefused(readBmp(with32(goodBmp(), HeightAt, 100000)), "claims 24 x 100000 pixels");
}

TEST(BmpReader, RefusesAHeaderClaimingMoreThanThePixelLimit)
{
    // 60000 x 60000 is 3.6 billion pixels.
    expectRefused(readBmp(with32(with32(goodBmp(), WidthAt, 60000), HeightAt, 60000)), "too large");
}

TEST(BmpReader, RefusesPixelsOutsideTheFile)
{
    // An offset of a million bytes lies far past the end of this small file.
    expectRefused(readBmp(with32(goodBmp(), PixelOffsetAt, 1'000'000)), "pixels lie outside the file");
}

TEST(BmpReader, RefusesACompressionItCannotRead)
{
    constexpr quint32 JpegCompression = 4;
    expectRefused(readBmp(with32(goodBmp(), CompressionAt, JpegCompression)), "cannot read (compression 4)");
}

TEST(BmpReader, SaysAFileOfAnotherTypeIsNoBmp)
{
    EXPECT_EQ(readBmp(goodGif()).error(), QStringLiteral("The file is not a BMP picture."));
}

// Reserved 0, type 1 and a count of 1, then one 16-byte entry: 32 x 32, no palette, one plane, 32
// bits, the PNG's size, and offset 22, just past the 6-byte header and the entry.
QByteArray pngIcon(const QByteArray &png)
{
    LittleEndianWriter icon;
    icon.u16(0).u16(1).u16(1);
    icon.u8(32).u8(32).u8(0).u8(0).u16(1).u16(32).u32(quint32(png.size())).u32(22);
    return icon.bytes(png).data();
}

TEST(IcoReader, DecodesTheFirstPicture)
{
    const PictureResult result = readIco(goodIco());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().size(), QSize(32, 32));
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

TEST(IcoReader, DecodesAPngPicture)
{
    const PictureResult result = readIco(pngIcon(encodeWithQt(quadrants(QSize(32, 32)), "png")));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image(), 0));
}

TEST(IcoReader, RefusesAPictureReachingPastTheFile)
{
    const QByteArray icon = goodIco();
    expectRefused(readIco(icon.first(icon.size() - 1)), "lies outside the file");
    // Cutting the last byte, or pointing the picture at the file's own size, puts part of the
    // picture past the end.
    expectRefused(readIco(with32(icon, IconOffsetAt, quint32(icon.size()))), "lies outside the file");
}

TEST(IcoReader, RefusesABitmapHeaderClaimingMoreThanItsBytes)
{
    // The bitmap's header sits right after the one directory entry.
    const QByteArray icon = with32(with32(goodIco(), 22 + 4, 4000), 22 + 8, 8000);
    // The icon bitmap's height counts colour and mask rows together, so 8000 gives the claimed
    // 4000 x 4000.
    expectRefused(readIco(icon), "claims 4000 x 4000 pixels");
}

TEST(IcoReader, RefusesAPngHeaderClaimingMoreThanItsBytesOrTheLimit)
{
    const QByteArray png = encodeWithQt(quadrants(QSize(32, 32)), "png");
    // Bytes 16 and 20 of a PNG hold the width and height of its first chunk, big-endian, after the
    // 8-byte signature and the chunk's length and type.
    const auto withPngSize = [&png](quint32 side) {
        QByteArray lying = png;
        qToBigEndian(side, lying.data() + 16);
        qToBigEndian(side, lying.data() + 20);
        return pngIcon(lying);
    };
    // 20000 a side must fail on the pixel limit, and 5000 a side must fail because the PNG's bytes
    // cannot hold that many pixels.
    expectRefused(readIco(withPngSize(20000)), "too large");
    expectRefused(readIco(withPngSize(5000)), "claims 5000 x 5000 pixels");
}

TEST(IcoReader, SaysAFileOfAnotherTypeIsNoIcon)
{
    EXPECT_EQ(readIco(goodBmp()).error(), QStringLiteral("The file is not an icon."));
    // An empty input gets the same message as a file of another type.
    EXPECT_EQ(readIco(QByteArray()).error(), QStringLiteral("The file is not an icon."));
}

} // namespace
