/*
 * Builds the pictures and files that the reader tests share, and the checks they make on drawn
 * results. Most generators start from quadrants(), four flat colours, and encode it with the
 * project's writers or with Qt's. The metafile ones are built record by record. The checks sample
 * pixels against QuadrantColors or an expected fill, with a tolerance for each channel.
 */
#include "TestPictures.h"

#include "DibWriter.h"
#include "EmfRecords.h"
#include "EmfWriter.h"
#include "GifWriter.h"
#include "JpegWriter.h"
#include "LittleEndianWriter.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <cstdlib>

// halfWidth and halfHeight round down, and the right and bottom quadrants take the remainder. A
// width of 25 gives 12 and 13, so the four fills cover every pixel of the uninitialised image.
QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, QuadrantColors[0]);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, QuadrantColors[1]);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, QuadrantColors[2]);
    painter.fillRect(
        halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, QuadrantColors[3]);
    return image;
}

QByteArray testFile(const char *name)
{
    QFile file(QStringLiteral(TEST_FILES_DIR "/") + QLatin1String(name));
    // A missing file fails the expectation without stopping the test; readAll on the unopened file
    // then gives an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray encodeWithQt(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The writer's result is not checked; a format Qt cannot write leaves the array empty.
    QImageWriter(&buffer, format).write(image);
    return data;
}

QByteArray goodJpeg()
{
    return writeJpeg(quadrants(QSize(64, 48)));
}

QByteArray goodGif()
{
    return GifWriter().write(quadrants(QSize(24, 16)));
}

QByteArray goodBmp()
{
    return encodeWithQt(quadrants(QSize(24, 16)), "bmp");
}

QByteArray goodIco()
{
    return encodeWithQt(quadrants(QSize(32, 32)).convertToFormat(QImage::Format_ARGB32), "ico");
}

QByteArray goodWmf()
{
    // A frame 1440 units square at 1440 units an inch is one inch, which readers of goodWmf expect
    // as 96 pixels.
    WmfWriter wmf(QRect(0, 0, 1440, 1440), 1440);
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, LittleEndianWriter().u16(0).u32(0x0000FF).u16(0).data());
    wmf.add(Wmf::META_SELECTOBJECT, LittleEndianWriter().u16(0).data());
    // Stored bottom, right, top, left, so the square runs from 360 to 1080 units on both axes.
    wmf.add(Wmf::META_RECTANGLE, LittleEndianWriter().s16(1080).s16(1080).s16(360).s16(360).data());
    return wmf.finish();
}

QByteArray goodEmf()
{
    EmfWriter emf(QRect(0, 0, 40, 30));
    emf.add(Emf::EMR_SELECTOBJECT, LittleEndianWriter().u32(0x80000004).data()); // BLACK_BRUSH
    emf.add(Emf::EMR_RECTANGLE, LittleEndianWriter().s32(5).s32(5).s32(30).s32(20).data());
    return emf.finish();
}

bool isNear(QRgb actual, QColor expected, int tolerance)
{
    // Full opacity is required, so a transparent pixel is never near, whatever its colour.
    return qAlpha(actual) == 255 && std::abs(qRed(actual) - expected.red()) <= tolerance &&
        std::abs(qGreen(actual) - expected.green()) <= tolerance &&
        std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

testing::AssertionResult hasQuadrants(const QImage &image, int tolerance)
{
    const int w = image.width(), h = image.height();
    // The centre of each quadrant: for 64 x 48 these are (16,12), (48,12), (16,36) and (48,36), in
    // the order of QuadrantColors.
    const std::array<QPoint, 4> centres {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4),
        QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)};
    for (size_t i = 0; i < centres.size(); ++i) {
        const QRgb pixel = image.pixel(centres[i]);
        if (!isNear(pixel, QuadrantColors[i], tolerance))
            return testing::AssertionFailure() << "quadrant " << i << " is #" << std::hex << pixel
                                               << ", expected " << QuadrantColors[i].name().toStdString();
    }
    return testing::AssertionSuccess();
}

QByteArray quadrantDib(int side)
{
    return writeDib(quadrants(QSize(side, side)).convertToFormat(QImage::Format_Indexed8));
}

QByteArray shortPoints(std::initializer_list<QPoint> points)
{
    LittleEndianWriter data;
    for (const QPoint point : points)
        data.s16(qint16(point.x())).s16(qint16(point.y()));
    return data.data();
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

testing::AssertionResult filledExactly(const QImage &image, QRect area, QColor color)
{
    // One pixel in from each edge, the colour must match exactly. QRect(24,12)-(71,35) gives
    // corners (25,13) to (70,34).
    const QRect inside = area.adjusted(1, 1, -1, -1);
    for (const QPoint p : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        if (!isNear(image.pixel(p), color, 0))
            return testing::AssertionFailure()
                << "inside at " << p.x() << "," << p.y() << " is #" << std::hex << image.pixel(p);
    }
    // Two pixels out, only the top-left and bottom-right corners are checked, and a corner that
    // falls outside the image is passed over.
    const QRect outside = area.adjusted(-2, -2, 2, 2);
    for (const QPoint p : {outside.topLeft(), outside.bottomRight()}) {
        if (image.rect().contains(p) && !isTransparent(image.pixel(p)))
            return testing::AssertionFailure()
                << "outside at " << p.x() << "," << p.y() << " is #" << std::hex << image.pixel(p);
    }
    return testing::AssertionSuccess();
}

int inkedPixels(const QImage &image, QRect area)
{
    int count = 0;
    // Both bounds of 'area' are inclusive. A pixel counts when it is more than half opaque and its
    // grey is below 100.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 100;
    }
    return count;
}
