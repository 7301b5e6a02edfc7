#include "JpegReader.h"
#include "JpegWriter.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

bool everyPixelIsOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// Offset of the width and height in the first start-of-frame marker.
qsizetype frameSizeOffset(const QByteArray &jpeg)
{
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2)
            return i + 5; // marker, length, precision
    }
    return -1;
}

QByteArray withFrameSize(QByteArray jpeg, int width, int height)
{
    const qsizetype at = frameSizeOffset(jpeg);
    jpeg[at] = char(height >> 8);
    jpeg[at + 1] = char(height);
    jpeg[at + 2] = char(width >> 8);
    jpeg[at + 3] = char(width);
    return jpeg;
}

QByteArray progressiveJpeg()
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setProgressiveScanWrite(true);
    writer.write(quadrants(QSize(64, 48)));
    return data;
}

struct ColorsCase
{
    const char *name;
    JpegColors colors;
    friend void PrintTo(const ColorsCase &c, std::ostream *os) { *os << c.name; }
};

class JpegColorSpace : public testing::TestWithParam<ColorsCase>
{
};

TEST_P(JpegColorSpace, DecodesToOpaqueRgb32WithTheRightColours)
{
    const PictureResult result = readJpeg(writeJpeg(quadrants(QSize(64, 48)), GetParam().colors));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    const QImage &image = result.image();
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(everyPixelIsOpaque(image));
    if (GetParam().colors == JpegColors::Grayscale) {
        const QImage expected = quadrants(QSize(64, 48)).convertToFormat(QImage::Format_Grayscale8);
        for (const QPoint point : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)})
            EXPECT_TRUE(isNear(image.pixel(point), QColor(expected.pixel(point)), 6))
                << point.x() << "," << point.y();
    } else {
        EXPECT_TRUE(hasQuadrants(image));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegColorSpace,
    testing::Values(ColorsCase {"Rgb", JpegColors::Rgb}, ColorsCase {"Grayscale", JpegColors::Grayscale},
        ColorsCase {"AdobeCmyk", JpegColors::AdobeCmyk}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JpegReader, DecodesAProgressiveFile)
{
    const PictureResult result = readJpeg(progressiveJpeg());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image()));
}

// Cut inside the entropy-coded data libjpeg would fill with grey and only
// warn; the reader must refuse it.
TEST(JpegReader, RefusesATruncatedFileWithLibjpegsMessage)
{
    for (const QByteArray &file : {goodJpeg(), progressiveJpeg()}) {
        const PictureResult result = readJpeg(file.first(file.size() - 40));
        EXPECT_FALSE(result.isOk());
        EXPECT_TRUE(result.image().isNull());
        EXPECT_EQ(result.error(), QStringLiteral("The JPEG picture is damaged: Premature end of JPEG file"));
    }
}

TEST(JpegReader, RefusesAHeaderClaimingMoreThanThePixelLimit)
{
    const PictureResult result = readJpeg(withFrameSize(goodJpeg(), 60000, 60000));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("too large"))) << result.error().toStdString();
}

// 8000 x 8000 is within the limit, but no Huffman-coded file of a few
// hundred bytes can hold it: refused before the 256 MB are allocated.
TEST(JpegReader, RefusesAHeaderClaimingMorePixelsThanItsBytesCanHold)
{
    const PictureResult result = readJpeg(withFrameSize(goodJpeg(), 8000, 8000));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 8000 x 8000 pixels")))
        << result.error().toStdString();
}

TEST(JpegReader, GivesLibjpegsMessageForAFileOfAnotherType)
{
    const PictureResult result = readJpeg(goodGif());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().startsWith(QStringLiteral("The JPEG picture is damaged: Not a JPEG file")))
        << result.error().toStdString();
}

} // namespace
