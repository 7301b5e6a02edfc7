/*
 * Tests the EMF player by building metafiles record by record with EmfWriter and checking pixels
 * of the image it plays. Helper functions lay out each record's parameters in little-endian order
 * through W. Parameterised suites cover shapes, bitmap records, blends, paths, world transforms,
 * clipping, pens and arcs, each scene starting from the same red brush and blue pen. Text tests
 * compare the bounds of inked pixels between two drawings instead of checking single pixels. The
 * EmfDamage suite feeds damaged or oversized files and requires an error naming the problem, with
 * a null image.
 */
#include "EmfPlayer.h"
#include "DibHeader.h"
#include "EmfRecords.h"
#include "EmfWriter.h"
#include "GdiConstants.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"
#include "TestPictures.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

using W = LittleEndianWriter;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
// Or'ing this flag into an object number selects a stock object instead of a slot of the file's
// object table.
constexpr quint32 Stock = Gdi::StockObjectFlag;
// Fixed parts of the records that keep data at offsets, type and size
// included.
constexpr quint32 StretchDibBitsBytes = 80;
constexpr quint32 BitBltBytes = 100;
constexpr quint32 StretchBltBytes = 108;
constexpr quint32 ExtTextOutBytes = 76;

// Left, top, right and bottom in that order, so callers pass the far edges, not a width and
// height.
QByteArray box(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    return W().s32(left).s32(top).s32(right).s32(bottom).data();
}

// Right and bottom lie before left and top, which makes the bounds empty, so these tests never
// depend on a record's bounds.
QByteArray noBounds()
{
    return box(0, 0, -1, -1);
}

// Draws without an outline with a brush of 'color' in slot 1.
void useBrush(EmfWriter &emf, QColor color)
{
    // Slot, solid style, colour and a hatch of 0, then the brush is selected.
    emf.add(
        Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(color)).u32(0).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    // The null pen keeps an outline off the edge, so filled areas come out in one colour.
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
}

// Draws with a pen of 'color' and 'width' in slot 2.
void usePen(EmfWriter &emf, QColor color, qint32 width)
{
    emf.add(
        Emf::EMR_CREATEPEN, W().u32(2).u32(Gdi::PS_SOLID).s32(width).s32(0).u32(Gdi::colorRef(color)).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(2).data());
}

void rectangle(EmfWriter &emf, QRect r)
{
    // Turns width and height into far edges, so QRect(20, 20, 40, 40) becomes 20, 20, 60, 60; the
    // frame test shows the far edges left unpainted, with 70..110 filling 40 pixels.
    emf.add(Emf::EMR_RECTANGLE, box(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
}

QByteArray point(qint32 x, qint32 y)
{
    return W().s32(x).s32(y).data();
}

// eM11, eM12, eM21, eM22, eDx, eDy as floats, so a point maps to (x·m11 + y·m21 + dx, x·m12 +
// y·m22 + dy).
QByteArray xform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return W().f32(m11).f32(m12).f32(m21).f32(m22).f32(dx).f32(dy).data();
}

QImage play(const QByteArray &data)
{
    // A failure is reported but the test goes on with a null image, so its later pixel checks fail
    // as well.
    const PictureResult result = EmfPlayer::read(data);
    EXPECT_TRUE(result.isOk()) << result.error().toStdString();
    return result.image();
}

TEST(EmfPlayer, FrameSetsTheSizeAndPlacesTheDrawing)
{
    EmfWriter emf(QRect(50, 40, 100, 50));
    useBrush(emf, Red);
    emf.add(Emf::EMR_RECTANGLE, box(70, 50, 110, 80));
    const QImage image = play(emf.finish());
    EXPECT_EQ(image.size(), QSize(100, 50));
    // The frame's corner (50, 40) is taken off every point: the rectangle 70..110, 50..80 lands on
    // 20..59, 10..39.
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(20, 10), QPoint(59, 39)), Red));
}

TEST(EmfPlayer, UsesTheBoundsWhenTheFrameIsEmpty)
{
    EmfWriter emf(QRect(0, 0, 100, 50));
    useBrush(emf, Red);
    emf.add(Emf::EMR_RECTANGLE, box(20, 10, 60, 40));
    QByteArray file = emf.finish();
    // The frame rectangle follows the record type, size and 16-byte bounds; zeroing it empties the
    // frame, so the expected 100 x 50 must come from the bounds.
    constexpr qsizetype FrameAt = 24;
    file.replace(FrameAt, 16, QByteArray(16, '\0'));
    const QImage image = play(file);
    EXPECT_EQ(image.size(), QSize(100, 50));
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(20, 10), QPoint(59, 39)), Red));
}

TEST(EmfPlayer, FollowsTheFilesOwnMapping)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    // Window extent 1000 against viewport extent 100 scales by a tenth, so 200..600 lands on
    // 20..59.
    emf.add(Emf::EMR_SETMAPMODE, W().u32(Gdi::MM_ANISOTROPIC).data());
    emf.add(Emf::EMR_SETWINDOWEXTEX, W().s32(1000).s32(1000).data());
    emf.add(Emf::EMR_SETVIEWPORTEXTEX, W().s32(100).s32(100).data());
    useBrush(emf, Blue);
    emf.add(Emf::EMR_RECTANGLE, box(200, 200, 600, 600));
    EXPECT_TRUE(filledExactly(play(emf.finish()), QRect(QPoint(20, 20), QPoint(59, 59)), Blue));
}

TEST(EmfPlayer, SelectsStockObjects)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::BLACK_BRUSH).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
    emf.add(Emf::EMR_RECTANGLE, box(20, 20, 60, 60));
    EXPECT_TRUE(filledExactly(play(emf.finish()), QRect(QPoint(20, 20), QPoint(59, 59)), Qt::black));
}

TEST(EmfPlayer, IgnoresObjectNumbersOutsideItsTable)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::BLACK_BRUSH).data());
    // The test expects stock number 999 and slot 500 to fall outside the object table, so none of
    // the records after the first one changes the brush, and the centre stays black.
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | 999).data());
    emf.add(
        Emf::EMR_CREATEBRUSHINDIRECT, W().u32(500).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(Red)).u32(0).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(500).data());
    emf.add(Emf::EMR_DELETEOBJECT, W().u32(500).data());
    emf.add(Emf::EMR_RECTANGLE, box(20, 20, 60, 60));
    EXPECT_TRUE(isNear(play(emf.finish(16)).pixel(40, 40), Qt::black, 0));
}

struct ShapeCase
{
    const char *name;
    Emf::RecordType type;
    std::function<QByteArray()> parameters;
    QPoint drawn;
    QPoint clear;
    friend void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }
};

class EmfShape : public testing::TestWithParam<ShapeCase>
{
};

TEST_P(EmfShape, DrawsWhereItShould)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    // A 6-wide blue pen and a blue brush, so outline and fill both read blue.
    emf.add(Emf::EMR_CREATEPEN, W().u32(2).u32(Gdi::PS_SOLID).s32(6).s32(0).u32(Gdi::colorRef(Blue)).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(2).data());
    emf.add(
        Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(Blue)).u32(0).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    // The current position (10,90), where PolylineTo16 and LineTo start.
    emf.add(Emf::EMR_MOVETOEX, W().s32(10).s32(90).data());
    emf.add(GetParam().type, GetParam().parameters());
    const QImage image = play(emf.finish());
    EXPECT_TRUE(isNear(image.pixel(GetParam().drawn), Blue, 0)) << std::hex << image.pixel(GetParam().drawn);
    EXPECT_TRUE(isTransparent(image.pixel(GetParam().clear))) << std::hex << image.pixel(GetParam().clear);
}

// 'drawn' must come out blue and 'clear' transparent: (14,14) lies in the ellipse's box but
// outside its curve and pen, (10,10) in the corner the 40 x 40 rounding cuts off, and (80,80)
// beyond the triangles' long side.
INSTANTIATE_TEST_SUITE_P(Records, EmfShape,
    testing::Values(
        ShapeCase {"Ellipse", Emf::EMR_ELLIPSE, [] { return box(10, 10, 90, 90); }, {50, 50}, {14, 14}},
        ShapeCase {"RoundRect", Emf::EMR_ROUNDRECT,
            [] { return box(10, 10, 90, 90) + W().s32(40).s32(40).data(); }, {50, 50}, {10, 10}},
        ShapeCase {"Polygon", Emf::EMR_POLYGON,
            [] { return noBounds() + W().u32(3).s32(10).s32(10).s32(90).s32(10).s32(10).s32(90).data(); },
            {25, 25}, {80, 80}},
        ShapeCase {"Polygon16", Emf::EMR_POLYGON16,
            [] {
                // The 16-bit records put their points after the count instead of 32-bit
                // coordinates.
                return noBounds() + W().u32(3).data() + shortPoints({{10, 10}, {90, 10}, {10, 90}});
            },
            {25, 25}, {80, 80}},
        ShapeCase {"Polyline16", Emf::EMR_POLYLINE16,
            [] {
                // The polyline is left open, so (90,60) on its right leg is drawn and (50,50)
                // inside the unclosed shape stays clear.
                return noBounds() + W().u32(3).data() + shortPoints({{10, 20}, {90, 20}, {90, 90}});
            },
            {90, 60}, {50, 50}},
        // From the current position, (10,90).
        ShapeCase {"PolylineTo16", Emf::EMR_POLYLINETO16,
            [] {
                // One point: the line runs along y = 90 from the current position to (90,90).
                return noBounds() + W().u32(1).data() + shortPoints({{90, 90}});
            },
            {50, 90}, {50, 50}},
        ShapeCase {"PolyPolygon16", Emf::EMR_POLYPOLYGON16,
            [] {
                // Two polygons with 8 points in all, 4 each: squares at 10..30 and 60..80, with
                // (45,45) between them.
                return noBounds() + W().u32(2).u32(8).u32(4).u32(4).data() +
                    shortPoints(
                        {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {60, 60}, {80, 60}, {80, 80}, {60, 80}});
            },
            {70, 70}, {45, 45}},
        ShapeCase {"PolyBezier16", Emf::EMR_POLYBEZIER16,
            [] {
                // All four control points lie on y = 50, so the curve is the straight segment from
                // 10 to 90 and (50,40) stays clear.
                return noBounds() + W().u32(4).data() + shortPoints({{10, 50}, {40, 50}, {60, 50}, {90, 50}});
            },
            {50, 50}, {50, 40}},
        ShapeCase {"LineTo", Emf::EMR_LINETO, [] { return W().s32(90).s32(90).data(); }, {50, 90}, {50, 80}}),
    [](const auto &info) { return std::string(info.param.name); });

// The bytes of the bitmap's header and colour table.
quint32 dibHeaderBytes(const QByteArray &dib)
{
    // A header that fails to read gives 0, so dibFields then counts the whole bitmap as pixels.
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    return header ? quint32(header->headerBytes() + header->paletteBytes()) : 0;
}

// The offsets and sizes of a bitmap that follows a record's fixed part.
QByteArray dibFields(quint32 fixedBytes, const QByteArray &dib)
{
    // Header offset, header size, pixel offset and pixel size, all counted from the record's
    // start. With a 40-byte header and no colour table in StretchDIBits this gives 80, 40, 120 and
    // the rest.
    const quint32 headerBytes = dibHeaderBytes(dib);
    return W()
        .u32(fixedBytes)
        .u32(headerBytes)
        .u32(fixedBytes + headerBytes)
        .u32(quint32(dib.size()) - headerBytes)
        .data();
}

QByteArray stretchDibBits(QRect source, const QByteArray &dib)
{
    // Destination (10,10), source x, y, width and height, the bitmap fields, usage 0, SRCCOPY and
    // a 40 x 40 destination, which fills the 80 fixed bytes so the bitmap starts at offset 80.
    return noBounds() +
        W().s32(10).s32(10).s32(source.x()).s32(source.y()).s32(source.width()).s32(source.height()).data() +
        dibFields(StretchDibBitsBytes, dib) + W().u32(0).u32(Gdi::SRCCOPY).s32(40).s32(40).data() + dib;
}

// 'operation' holds the raster operation, or the colour or blend of a
// TransparentBlt or AlphaBlend, which are laid out as StretchBlt.
QByteArray blit(QRect source, bool stretch, const QByteArray &dib, quint32 operation = Gdi::SRCCOPY)
{
    // A zeroed source transform; a background colour and usage of 0 follow it, and StretchBlt
    // alone adds the source size after the bitmap fields, which makes its fixed part 8 bytes
    // longer.
    const QByteArray transform(24, '\0');
    QByteArray fields = noBounds() +
        W().s32(10).s32(10).s32(40).s32(40).u32(operation).s32(source.x()).s32(source.y()).data() +
        transform + W().u32(0).u32(0).data() + dibFields(stretch ? StretchBltBytes : BitBltBytes, dib);
    if (stretch)
        fields += W().s32(source.width()).s32(source.height()).data();
    return fields + dib;
}

struct BitmapCase
{
    const char *name;
    Emf::RecordType type;
    QRect source;
    int topLeft, topRight, bottomLeft, bottomRight;
    friend void PrintTo(const BitmapCase &c, std::ostream *os) { *os << c.name; }
};

class EmfBitmap : public testing::TestWithParam<BitmapCase>
{
};

// Each record draws 'source' into (10,10)-(50,50). StretchDIBits counts
// source rows from the bitmap's bottom row, the blits from the top.
TEST_P(EmfBitmap, DrawsThePartOfTheBitmapAskedFor)
{
    const BitmapCase &c = GetParam();
    EmfWriter emf(QRect(0, 0, 60, 60));
    const QByteArray dib = quadrantDib(40);
    if (c.type == Emf::EMR_STRETCHDIBITS)
        emf.add(c.type, stretchDibBits(c.source, dib));
    else
        emf.add(c.type, blit(c.source, c.type == Emf::EMR_STRETCHBLT, dib));
    const QImage image = play(emf.finish());
    EXPECT_TRUE(isNear(image.pixel(20, 20), QuadrantColors[size_t(c.topLeft)], 0));
    EXPECT_TRUE(isNear(image.pixel(40, 20), QuadrantColors[size_t(c.topRight)], 0));
    EXPECT_TRUE(isNear(image.pixel(20, 40), QuadrantColors[size_t(c.bottomLeft)], 0));
    EXPECT_TRUE(isNear(image.pixel(40, 40), QuadrantColors[size_t(c.bottomRight)], 0));
    EXPECT_TRUE(isTransparent(image.pixel(5, 5)));
}

// The same rectangle (0,0,40,20) picks the bitmap's bottom half, quadrants 2 and 3, for
// StretchDIBits but its top half, 0 and 1, for StretchBlt; each half is then stretched over the
// whole 40 x 40 destination.
INSTANTIATE_TEST_SUITE_P(Records, EmfBitmap,
    testing::Values(BitmapCase {"StretchDibBitsWhole", Emf::EMR_STRETCHDIBITS, {0, 0, 40, 40}, 0, 1, 2, 3},
        BitmapCase {"StretchDibBitsFirstRows", Emf::EMR_STRETCHDIBITS, {0, 0, 40, 20}, 2, 3, 2, 3},
        BitmapCase {"StretchBltTopRows", Emf::EMR_STRETCHBLT, {0, 0, 40, 20}, 0, 1, 0, 1},
        BitmapCase {"BitBltTopLeft", Emf::EMR_BITBLT, {0, 0, 40, 40}, 0, 1, 2, 3}),
    [](const auto &info) { return std::string(info.param.name); });

// A 32-bit bitmap of side x side pixels, stored bottom row first, its
// left half 'left' and its right half 'right', each a premultiplied colour
// with its alpha in the fourth byte.
QByteArray halvesDib(int side, QRgb left, QRgb right)
{
    W dib;
    // A 40-byte header: side x side, one plane, 32 bits, no compression, the pixel bytes, zero
    // resolution and no colour table.
    dib.u32(40)
        .s32(side)
        .s32(side)
        .u16(1)
        .u16(32)
        .u32(0)
        .u32(quint32(side * side * 4))
        .s32(0)
        .s32(0)
        .u32(0)
        .u32(0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = x < side / 2 ? left : right;
            // Bytes go blue, green, red, alpha, so qRgba(0, 255, 0, 255) is stored as 00 FF 00 FF.
            dib.u8(quint8(qBlue(pixel)))
                .u8(quint8(qGreen(pixel)))
                .u8(quint8(qRed(pixel)))
                .u8(quint8(qAlpha(pixel)));
        }
    return dib.data();
}

// The blend of an AlphaBlend record: its constant alpha and alpha format.
quint32 blend(quint8 constantAlpha, quint32 format)
{
    // Operation and flags stay 0 in the low two bytes, the constant alpha goes in the third and
    // the alpha format in the top; blend(128, 0) is 0x00800000.
    return quint32(constantAlpha) << 16 | format << 24;
}

struct BlendCase
{
    const char *name;
    Emf::RecordType type;
    quint32 operation;
    std::function<QByteArray()> dib;
    QColor left, right;
    friend void PrintTo(const BlendCase &c, std::ostream *os) { *os << c.name; }
};

class EmfBlend : public testing::TestWithParam<BlendCase>
{
};

// Each record lays its bitmap into (10,10)-(50,50) over red.
TEST_P(EmfBlend, LaysTheBitmapOverTheDrawing)
{
    const BlendCase &c = GetParam();
    EmfWriter emf(QRect(0, 0, 60, 60));
    useBrush(emf, Red);
    // The whole picture is painted red first, so anything the bitmap leaves out shows red.
    emf.add(Emf::EMR_RECTANGLE, box(0, 0, 60, 60));
    emf.add(c.type, blit({0, 0, 40, 40}, true, c.dib(), c.operation));
    const QImage image = play(emf.finish());
    EXPECT_TRUE(isNear(image.pixel(20, 20), c.left, 2)) << std::hex << image.pixel(20, 20);
    EXPECT_TRUE(isNear(image.pixel(40, 20), c.right, 2)) << std::hex << image.pixel(40, 20);
}

const QColor Green(0, 255, 0);

// TransparentBlt drops quadrant 0's colour, so red shows top left. A constant alpha of 128 puts
// 128/255 of green over red, giving about (127, 128, 0). With both alphas, the opaque left half
// blends the same way while the right half, of alpha 0, leaves red.
INSTANTIATE_TEST_SUITE_P(Records, EmfBlend,
    testing::Values(
        BlendCase {"TransparentBltLeavesTheColourOut", Emf::EMR_TRANSPARENTBLT,
            Gdi::colorRef(QuadrantColors[0]), [] { return quadrantDib(40); }, Red, QuadrantColors[1]},
        BlendCase {"AlphaBlendWithThePixelsAlpha", Emf::EMR_ALPHABLEND, blend(255, Gdi::AC_SRC_ALPHA),
            [] { return halvesDib(40, qRgba(0, 255, 0, 255), qRgba(0, 0, 0, 0)); }, Green, Red},
        BlendCase {"AlphaBlendWithAConstantAlpha", Emf::EMR_ALPHABLEND, blend(128, 0),
            [] { return halvesDib(40, qRgba(0, 255, 0, 255), qRgba(0, 255, 0, 255)); }, QColor(127, 128, 0),
            QColor(127, 128, 0)},
        BlendCase {"AlphaBlendWithBoth", Emf::EMR_ALPHABLEND, blend(128, Gdi::AC_SRC_ALPHA),
            [] { return halvesDib(40, qRgba(0, 255, 0, 255), qRgba(0, 0, 0, 0)); }, QColor(127, 128, 0),
            Red}),
    [](const auto &info) { return std::string(info.param.name); });

// Each character as one little-endian 16-bit unit, with no terminator.
QByteArray wide(const QString &text)
{
    W data;
    for (const QChar c : text)
        data.u16(c.unicode());
    return data.data();
}

// 'advances', when given, follow the text.
QByteArray extTextOut(QPoint reference, const QString &text, quint32 options, QRect box,
    std::initializer_list<qint32> advances = {})
{
    W placed;
    for (const qint32 advance : advances)
        placed.s32(advance);
    // The text's bytes rounded up to a multiple of four: 5 characters are 10 bytes, and (10 + 3) /
    // 4 × 4 gives 12.
    const quint32 textBytes = quint32(text.size() * 2 + 3) / 4 * 4;
    // Bounds, graphics mode 1 and two zero scales, then the reference point, character count,
    // string offset 76, options, rectangle and advances offset. For "HH" the advances start at 76
    // + 4 = 80, after the padded text.
    return noBounds() +
        W().u32(1)
            .u32(0)
            .u32(0)
            .s32(reference.x())
            .s32(reference.y())
            .u32(quint32(text.size()))
            .u32(ExtTextOutBytes)
            .u32(options)
            .s32(box.left())
            .s32(box.top())
            .s32(box.left() + box.width())
            .s32(box.top() + box.height())
            .u32(advances.size() == 0 ? 0 : ExtTextOutBytes + textBytes)
            .data() +
        W().bytes(wide(text)).pad(4).data() + placed.data();
}

// Selects a font 'height' high, negative for the characters' height, of
// 'face' into slot 4; text is drawn black without a background.
void useFont(EmfWriter &emf, qint32 height, const QString &face = QStringLiteral("DejaVu Sans"))
{
    // Slot, height, width, escapement, orientation and weight 400, four single-byte fields, four
    // more in one u32, then the face zero-padded to 64 bytes, so the face must be at most 32
    // characters.
    W font;
    font.u32(4).s32(height).s32(0).s32(0).s32(0).s32(400).u8(0).u8(0).u8(0).u8(0).u32(0);
    font.bytes(wide(face)).bytes(QByteArray(64 - 2 * face.size(), '\0'));
    emf.add(Emf::EMR_EXTCREATEFONTINDIRECTW, font.data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(4).data());
    emf.add(Emf::EMR_SETBKMODE, W().u32(Gdi::TRANSPARENT).data());
}

// The smallest rectangle holding every inked pixel of 'image'.
QRect inkBounds(const QImage &image)
{
    // Asks inkedPixels about each pixel in turn and unites the inked ones; an image with no ink
    // gives a null QRect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inkedPixels(image, QRect(x, y, 1, 1)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect inkOf(const std::function<void(EmfWriter &)> &draw)
{
    EmfWriter emf(QRect(0, 0, 200, 200));
    draw(emf);
    return inkBounds(play(emf.finish()));
}

const QString Word = QStringLiteral("HEMEH");

TEST(EmfText, UpdateCpStartsAtTheCurrentPositionAndMovesIt)
{
    // The word drawn once at (10,10) gives the bounds to compare against.
    const QRect once = inkOf([](EmfWriter &emf) {
        useFont(emf, -20);
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, Word, 0, {}));
    });
    const QRect twice = inkOf([](EmfWriter &emf) {
        useFont(emf, -20);
        emf.add(Emf::EMR_SETTEXTALIGN, W().u32(Gdi::TA_UPDATECP).data());
        emf.add(Emf::EMR_MOVETOEX, point(10, 10));
        // With TA_UPDATECP the reference point (0,150) is not used: the first string starts at the
        // current position (10,10), and the second carries on after it.
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({0, 150}, Word, 0, {}));
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({0, 150}, Word, 0, {}));
    });
    EXPECT_EQ(twice.top(), once.top());
    EXPECT_EQ(twice.left(), once.left());
    // Same top and left as once, and twice the width within 15 percent, shows the second copy
    // followed the first on the same line.
    EXPECT_NEAR(twice.width(), 2 * once.width(), 0.15 * once.width());
}

TEST(EmfText, PlacesEachCharacterByTheFilesAdvances)
{
    EmfWriter emf(QRect(0, 0, 200, 100));
    useFont(emf, -30);
    // Advances 150 and 20 put the second H at 160, so 60..149 must stay blank.
    emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, QStringLiteral("HH"), 0, {}, {150, 20}));
    const QImage image = play(emf.finish());
    EXPECT_GT(inkedPixels(image, QRect(10, 10, 25, 40)), 20);
    EXPECT_EQ(inkedPixels(image, QRect(60, 0, 90, 100)), 0);
    EXPECT_GT(inkedPixels(image, QRect(160, 10, 25, 40)), 20);
}

TEST(EmfText, PositiveHeightIsTheCellsAndDrawsSmallerCharacters)
{
    const QRect character = inkOf([](EmfWriter &emf) {
        useFont(emf, -40);
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, Word, 0, {}));
    });
    const QRect cell = inkOf([](EmfWriter &emf) {
        useFont(emf, 40);
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, Word, 0, {}));
    });
    // A positive height sets the character cell, so the same 40 gives smaller letters than -40.
    EXPECT_LT(cell.height(), character.height() * 0.9);
}

TEST(EmfText, StaysInItsBoxWhenClipped)
{
    const QRect ink = inkOf([](EmfWriter &emf) {
        useFont(emf, -40);
        // The clip box reaches x = 40, so the word is cut there, though at least 20 pixels of ink
        // must remain.
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, Word, Gdi::ETO_CLIPPED, {0, 0, 40, 100}));
    });
    EXPECT_GE(ink.width(), 20);
    EXPECT_LE(ink.right(), 40);
}

TEST(EmfText, TurnsWithTheWorldTransform)
{
    const QRect ink = inkOf([](EmfWriter &emf) {
        useFont(emf, -30);
        // A quarter turn clockwise on the picture about (100, 100).
        emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(0, 1, -1, 0, 200, 0));
        emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({20, 20}, Word, 0, {}));
    });
    // The reference point (20,20) maps to (180,20), and the word runs downward from there, so the
    // ink is tall, narrow and near the right edge.
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_GE(ink.top(), 15);
    EXPECT_GE(ink.left(), 140);
}

TEST(EmfPlayer, WritesWideTextAtItsReferencePoint)
{
    EmfWriter emf(QRect(0, 0, 200, 100));
    W font;
    // A weight-700 font at -30 into slot 1; "Arial" is five characters, so 54 zero bytes pad it to
    // 64.
    font.u32(1).s32(-30).s32(0).s32(0).s32(0).s32(700).u8(0).u8(0).u8(0).u8(0).u32(0);
    font.bytes(wide(QStringLiteral("Arial"))).bytes(QByteArray(64 - 10, '\0'));
    emf.add(Emf::EMR_EXTCREATEFONTINDIRECTW, font.data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    emf.add(Emf::EMR_SETBKMODE, W().u32(Gdi::TRANSPARENT).data());
    emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, QStringLiteral("Zembrel"), 0, {}));
    const QImage image = play(emf.finish());
    EXPECT_GT(inkedPixels(image, QRect(10, 10, 150, 35)), 50);
    // Nothing may reach below y = 50.
    EXPECT_EQ(inkedPixels(image, QRect(0, 50, 200, 50)), 0);
}

TEST(EmfPlayer, FillsTheOpaqueBoxOfText)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    emf.add(Emf::EMR_SETBKCOLOR, W().u32(Gdi::colorRef(Blue)).data());
    // Empty text with ETO_OPAQUE fills only its box, 20..60 by 20..70, with the background colour.
    emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({20, 20}, QString(), Gdi::ETO_OPAQUE, QRect(20, 20, 40, 50)));
    EXPECT_TRUE(filledExactly(play(emf.finish()), QRect(20, 20, 40, 50), Blue));
}

// Brackets the shapes with BeginPath and EndPath, then uses the path: SelectClipPath takes a
// combine mode, while the fill and stroke records take bounds.
void path(EmfWriter &emf, const std::function<void()> &shapes, Emf::RecordType use)
{
    emf.add(Emf::EMR_BEGINPATH);
    shapes();
    emf.add(Emf::EMR_ENDPATH);
    emf.add(use, use == Emf::EMR_SELECTCLIPPATH ? W().u32(Gdi::RGN_COPY).data() : noBounds());
}

// A region of rectangles in device units, as EXTSELECTCLIPRGN keeps it.
QByteArray region(quint32 mode, std::initializer_list<QRect> rects)
{
    W data;
    // A 32-byte header: rectangle type 1, count, the rectangles' bytes and bounds of 0..100; the
    // record puts the data's size and the mode in front.
    data.u32(32)
        .u32(1)
        .u32(quint32(rects.size()))
        .u32(quint32(rects.size()) * 16)
        .s32(0)
        .s32(0)
        .s32(100)
        .s32(100);
    for (const QRect &r : rects)
        data.s32(r.left()).s32(r.top()).s32(r.left() + r.width()).s32(r.top() + r.height());
    return W().u32(quint32(data.data().size())).u32(mode).bytes(data.data()).data();
}

const QColor None = Qt::transparent;

struct SceneCase
{
    const char *name;
    std::function<void(EmfWriter &)> draw;
    std::vector<std::pair<QPoint, QColor>> pixels;
    friend void PrintTo(const SceneCase &c, std::ostream *os) { *os << c.name; }
};

class EmfScene : public testing::TestWithParam<SceneCase>
{
};

// Each scene starts with a red brush and a blue pen four units wide, and
// is checked pixel by pixel, 'None' standing for transparent.
TEST_P(EmfScene, DrawsWhatWindowsWould)
{
    // Brush and pen go in before each scene's records, so scenes that change neither draw in red
    // with a blue outline 4 units wide.
    EmfWriter emf(QRect(0, 0, 100, 100));
    useBrush(emf, Red);
    usePen(emf, Blue, 4);
    GetParam().draw(emf);
    const QImage image = play(emf.finish());
    for (const auto &[at, color] : GetParam().pixels) {
        // isNear is given 0, so colours must match exactly.
        if (color == None)
            EXPECT_TRUE(isTransparent(image.pixel(at)))
                << at.x() << "," << at.y() << " " << std::hex << image.pixel(at);
        else
            EXPECT_TRUE(isNear(image.pixel(at), color, 0))
                << at.x() << "," << at.y() << " " << std::hex << image.pixel(at);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, EmfScene,
    testing::Values(SceneCase {"ShapesInAPathAreNotDrawn",
                        [](EmfWriter &emf) {
                            // Records between BeginPath and EndPath only build the path, and
                            // nothing fills or strokes it afterwards.
                            emf.add(Emf::EMR_BEGINPATH);
                            emf.add(Emf::EMR_MOVETOEX, point(10, 50));
                            emf.add(Emf::EMR_LINETO, point(90, 50));
                            rectangle(emf, {20, 20, 60, 60});
                            emf.add(Emf::EMR_ENDPATH);
                        },
                        {{{50, 50}, None}, {{20, 40}, None}, {{40, 40}, None}}},
        SceneCase {"FillPathAlternateLeavesTheHole",
            [](EmfWriter &emf) {
                path(
                    emf,
                    [&] {
                        rectangle(emf, {10, 10, 80, 80});
                        // An inner square 30..70 inside 10..90; under the default alternate mode
                        // it is a hole, while (29,50) just outside it is filled.
                        rectangle(emf, {30, 30, 40, 40});
                    },
                    Emf::EMR_FILLPATH);
            },
            {{{20, 20}, Red}, {{50, 50}, None}, {{10, 50}, Red}, {{29, 50}, Red}, {{95, 50}, None}}},
        SceneCase {"FillPathWindingFillsTheHole",
            [](EmfWriter &emf) {
                // Under winding fill the inner square is filled too, and (50,50) reads red.
                emf.add(Emf::EMR_SETPOLYFILLMODE, W().u32(Gdi::WINDING).data());
                path(
                    emf,
                    [&] {
                        rectangle(emf, {10, 10, 80, 80});
                        rectangle(emf, {30, 30, 40, 40});
                    },
                    Emf::EMR_FILLPATH);
            },
            {{{20, 20}, Red}, {{50, 50}, Red}, {{30, 50}, Red}, {{95, 50}, None}}},
        SceneCase {"StrokePathDrawsTheOutlineOnly",
            [](EmfWriter &emf) {
                path(
                    emf,
                    [&] {
                        rectangle(emf, {10, 10, 80, 80});
                    },
                    Emf::EMR_STROKEPATH);
            },
            {{{10, 50}, Blue}, {{50, 50}, None}, {{50, 90}, Blue}}},
        SceneCase {"StrokeAndFillPathDrawsBoth",
            [](EmfWriter &emf) {
                path(
                    emf,
                    [&] {
                        rectangle(emf, {10, 10, 80, 80});
                        rectangle(emf, {30, 30, 40, 40});
                    },
                    Emf::EMR_STROKEANDFILLPATH);
            },
            {{{10, 50}, Blue}, {{20, 50}, Red}, {{30, 50}, Blue}, {{50, 50}, None}, {{95, 95}, None}}},
        SceneCase {"LinesAndCurvesMakeOneFigure",
            [](EmfWriter &emf) {
                // A line across the top, then a Bezier whose control points sit on its ends,
                // running straight back to (10,90). Closed, they make one triangle that is filled
                // whole, with (80,80) outside it.
                path(
                    emf,
                    [&] {
                        emf.add(Emf::EMR_MOVETOEX, point(10, 10));
                        emf.add(Emf::EMR_LINETO, point(90, 10));
                        emf.add(Emf::EMR_POLYBEZIERTO16,
                            noBounds() + W().u32(3).data() + shortPoints({{90, 10}, {10, 90}, {10, 90}}));
                        emf.add(Emf::EMR_CLOSEFIGURE);
                    },
                    Emf::EMR_FILLPATH);
            },
            {{{25, 25}, Red}, {{80, 80}, None}}},
        SceneCase {"AbortPathDropsThePath",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_BEGINPATH);
                rectangle(emf, {10, 10, 80, 80});
                // The aborted path is gone, so the FillPath after it has nothing to fill.
                emf.add(Emf::EMR_ABORTPATH);
                emf.add(Emf::EMR_FILLPATH, noBounds());
            },
            {{{50, 50}, None}, {{10, 50}, None}}},
        SceneCase {"WidenPathFillsTheStroke",
            [](EmfWriter &emf) {
                usePen(emf, Blue, 20);
                path(
                    emf,
                    [&] {
                        emf.add(Emf::EMR_MOVETOEX, point(10, 50));
                        emf.add(Emf::EMR_LINETO, point(90, 50));
                        // WidenPath turns the 20-wide line into its outline, a band from y 40 to
                        // 60 that is filled red; (50,30) lies outside.
                        emf.add(Emf::EMR_WIDENPATH);
                    },
                    Emf::EMR_FILLPATH);
            },
            {{{50, 45}, Red}, {{50, 55}, Red}, {{50, 30}, None}}},
        SceneCase {"SelectClipPathClipsLaterDrawing",
            [](EmfWriter &emf) {
                path(
                    emf,
                    [&] {
                        rectangle(emf, {30, 30, 40, 40});
                    },
                    Emf::EMR_SELECTCLIPPATH);
                // With a null pen the full-picture rectangle shows only the clip, 30..70.
                emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
                rectangle(emf, {0, 0, 100, 100});
            },
            {{{50, 50}, Red}, {{10, 10}, None}, {{80, 50}, None}}}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(WorldTransforms, EmfScene,
    testing::Values(SceneCase {"Translates",
                        [](EmfWriter &emf) {
                            emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 20, 10));
                            // Shifted by (20,10), the rectangle covers 20..40 by 10..30.
                            rectangle(emf, {0, 0, 20, 20});
                        },
                        {{{30, 20}, Red}, {{10, 5}, None}}},
        SceneCase {"RotatesAQuarterTurn",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
                // (x, y) goes to (100 - y, x).
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(0, 1, -1, 0, 100, 0));
                // Box 10..30 by 60..90 maps to x 10..40, y 10..30.
                rectangle(emf, {10, 60, 20, 30});
            },
            {{{25, 20}, Red}, {{20, 75}, None}}},
        SceneCase {"LeftMultiplyActsFirst",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(2, 0, 0, 2, 0, 0));
                emf.add(Emf::EMR_MODIFYWORLDTRANSFORM,
                    xform(1, 0, 0, 1, 10, 0) + W().u32(Gdi::MWT_LEFTMULTIPLY).data());
                // Left multiplying, the translation acts before the scale: 0..10 becomes 10..20,
                // then 20..40.
                rectangle(emf, {0, 0, 10, 10});
            },
            {{{35, 5}, Red}, {{15, 5}, None}}},
        SceneCase {"RightMultiplyActsLast",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(2, 0, 0, 2, 0, 0));
                emf.add(Emf::EMR_MODIFYWORLDTRANSFORM,
                    xform(1, 0, 0, 1, 10, 0) + W().u32(Gdi::MWT_RIGHTMULTIPLY).data());
                // Right multiplying, the scale acts first: 0..20, then 10..30.
                rectangle(emf, {0, 0, 10, 10});
            },
            {{{15, 5}, Red}, {{35, 5}, None}}},
        SceneCase {"IdentityUndoesIt",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 50, 50));
                rectangle(emf, {10, 10, 10, 10});
                emf.add(Emf::EMR_MODIFYWORLDTRANSFORM,
                    xform(0, 0, 0, 0, 0, 0) + W().u32(Gdi::MWT_IDENTITY).data());
                rectangle(emf, {10, 10, 10, 10});
            },
            {{{65, 65}, Red}, {{15, 15}, Red}, {{40, 40}, None}}},
        SceneCase {"ComesBeforeTheViewportMapping",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
                emf.add(Emf::EMR_SETVIEWPORTORGEX, point(50, 50));
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(2, 0, 0, 2, 0, 0));
                // The world scale doubles 0..10 to 0..20 before the viewport origin moves it to
                // 50..70.
                rectangle(emf, {0, 0, 10, 10});
            },
            {{{65, 65}, Red}, {{45, 45}, None}, {{75, 75}, None}}},
        SceneCase {"RestoreDcBringsBackPenTransformAndClip",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SAVEDC);
                usePen(emf, Red, 4);
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 0, 10));
                emf.add(Emf::EMR_INTERSECTCLIPRECT, box(0, 0, 50, 100));
                emf.add(Emf::EMR_MOVETOEX, point(10, 20));
                emf.add(Emf::EMR_LINETO, point(90, 20));
                // -1 restores the last saved state: the blue pen, no transform and no clip, so the
                // red line drawn at y 30 stops at x 50 and the next line is whole.
                emf.add(Emf::EMR_RESTOREDC, W().s32(-1).data());
                emf.add(Emf::EMR_MOVETOEX, point(10, 50));
                emf.add(Emf::EMR_LINETO, point(90, 50));
            },
            {{{20, 30}, Red}, {{70, 30}, None}, {{20, 20}, None}, {{20, 50}, Blue}, {{70, 50}, Blue}}},
        SceneCase {"RestoreDcByAbsoluteNumber",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 50, 0));
                emf.add(Emf::EMR_SAVEDC); // 1: moved right
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 0, 50));
                emf.add(Emf::EMR_SAVEDC); // 2: moved down
                emf.add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 50, 50));
                // 1 picks the first saved state, the shift right by 50, so the rectangle lands at
                // 60..80 by 10..30.
                emf.add(Emf::EMR_RESTOREDC, W().s32(1).data());
                rectangle(emf, {10, 10, 20, 20});
            },
            {{{70, 20}, Red}, {{20, 20}, None}, {{20, 70}, None}, {{70, 70}, None}}}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Clipping, EmfScene,
    testing::Values(SceneCase {"IntersectClipRectStopsAFill",
                        [](EmfWriter &emf) {
                            emf.add(Emf::EMR_INTERSECTCLIPRECT, box(20, 20, 60, 60));
                            rectangle(emf, {0, 0, 100, 100});
                        },
                        {{{40, 40}, Red}, {{10, 10}, None}, {{59, 59}, Red}, {{60, 60}, None}}},
        SceneCase {"ExcludeClipRectCutsAHole",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_EXCLUDECLIPRECT, box(20, 20, 60, 60));
                rectangle(emf, {0, 0, 100, 100});
            },
            {{{40, 40}, None}, {{1, 1}, Blue}, {{10, 10}, Red}, {{70, 70}, Red}}},
        SceneCase {"ExtSelectClipRgnCopiesTheRegion",
            [](EmfWriter &emf) {
                emf.add(
                    Emf::EMR_EXTSELECTCLIPRGN, region(Gdi::RGN_COPY, {{10, 10, 20, 20}, {60, 60, 20, 20}}));
                rectangle(emf, {0, 0, 100, 100});
            },
            {{{15, 15}, Red}, {{70, 70}, Red}, {{40, 40}, None}}},
        SceneCase {"ExtSelectClipRgnWithoutARegionRemovesTheClip",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_INTERSECTCLIPRECT, box(20, 20, 60, 60));
                rectangle(emf, {0, 0, 10, 10});
                // A data size of 0 with RGN_COPY drops the clip; the rectangle drawn before it lay
                // outside the clip and shows nothing.
                emf.add(Emf::EMR_EXTSELECTCLIPRGN, W().u32(0).u32(Gdi::RGN_COPY).data());
                rectangle(emf, {70, 70, 20, 20});
            },
            {{{5, 5}, None}, {{80, 80}, Red}}},
        SceneCase {"OffsetClipRgnMovesTheClip",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_INTERSECTCLIPRECT, box(0, 0, 20, 20));
                // The 0..20 clip moves to 40..60.
                emf.add(Emf::EMR_OFFSETCLIPRGN, point(40, 40));
                rectangle(emf, {0, 0, 100, 100});
            },
            {{{50, 50}, Red}, {{10, 10}, None}}}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pens, EmfScene,
    testing::Values(SceneCase {"UserStyleDashes",
        [](EmfWriter &emf) {
            constexpr quint32 Style = Gdi::PS_GEOMETRIC | Gdi::PS_USERSTYLE | Gdi::PS_ENDCAP_FLAT;
            // Slot 3, four zero bitmap fields, the style, width 4, solid brush, colour, hatch 0,
            // then a style count of 2 with 10 on and 10 off, so 0..10 is blue and 10..20 clear.
            emf.add(Emf::EMR_EXTCREATEPEN,
                W().u32(3)
                    .u32(0)
                    .u32(0)
                    .u32(0)
                    .u32(0)
                    .u32(Style)
                    .u32(4)
                    .u32(Gdi::BS_SOLID)
                    .u32(Gdi::colorRef(Blue))
                    .u32(0)
                    .u32(2)
                    .u32(10)
                    .u32(10)
                    .data());
            emf.add(Emf::EMR_SELECTOBJECT, W().u32(3).data());
            emf.add(Emf::EMR_SETBKMODE, W().u32(Gdi::TRANSPARENT).data());
            emf.add(Emf::EMR_MOVETOEX, point(0, 50));
            emf.add(Emf::EMR_LINETO, point(100, 50));
        },
        {{{5, 50}, Blue}, {{15, 50}, None}, {{25, 50}, Blue}, {{35, 50}, None}}}),
    [](const auto &info) { return std::string(info.param.name); });

// The ellipse (10,10)-(90,90) from its rightmost point to its top.
QByteArray quarterArc()
{
    return box(10, 10, 90, 90) + point(90, 50) + point(50, 10);
}

INSTANTIATE_TEST_SUITE_P(Arcs, EmfScene,
    testing::Values(
        SceneCase {"PieCounterClockwise", [](EmfWriter &emf) { emf.add(Emf::EMR_PIE, quarterArc()); },
            {{{65, 35}, Red}, {{35, 65}, None}, {{35, 35}, None}}},
        SceneCase {"PieClockwise",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_SETARCDIRECTION, W().u32(Gdi::AD_CLOCKWISE).data());
                emf.add(Emf::EMR_PIE, quarterArc());
            },
            {{{65, 35}, None}, {{35, 65}, Red}, {{35, 35}, Red}}},
        SceneCase {"Chord", [](EmfWriter &emf) { emf.add(Emf::EMR_CHORD, quarterArc()); },
            {{{75, 25}, Red}, {{60, 40}, None}}},
        SceneCase {"Arc", [](EmfWriter &emf) { emf.add(Emf::EMR_ARC, quarterArc()); },
            {{{78, 22}, Blue}, {{22, 78}, None}, {{50, 50}, None}, {{65, 35}, None}}},
        SceneCase {"ArcToJoinsAndMovesTheCurrentPosition",
            [](EmfWriter &emf) {
                // ArcTo draws a line from (10,90) to the arc's start (90,50), passing (50,70), and
                // leaves the current position at the arc's end (50,10), from which the LineTo runs
                // along the top.
                emf.add(Emf::EMR_MOVETOEX, point(10, 90));
                emf.add(Emf::EMR_ARCTO, quarterArc());
                emf.add(Emf::EMR_LINETO, point(10, 10));
            },
            {{{50, 70}, Blue}, {{78, 22}, Blue}, {{30, 10}, Blue}, {{22, 78}, None}}},
        SceneCase {"ArcsOfAnEmptyBoxDrawNothing",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_MOVETOEX, point(10, 10));
                // An empty box draws neither the arc nor the joining line from (10,10), so (30,30)
                // on that diagonal stays clear.
                emf.add(Emf::EMR_ARCTO, box(50, 50, 50, 50) + point(60, 50) + point(50, 40));
                emf.add(Emf::EMR_PIE, box(50, 50, 50, 50) + point(60, 50) + point(50, 40));
            },
            {{{30, 30}, None}, {{50, 50}, None}}},
        SceneCase {"AngleArc",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_MOVETOEX, point(50, 50));
                // Centre (50,50), radius 40, from 0 through 90 degrees: a line out to (90,50), an
                // arc up to (50,10), then the LineTo to (10,10).
                emf.add(Emf::EMR_ANGLEARC, point(50, 50) + W().u32(40).f32(0).f32(90).data());
                emf.add(Emf::EMR_LINETO, point(10, 10));
            },
            {{{70, 50}, Blue}, {{78, 22}, Blue}, {{30, 10}, Blue}, {{22, 78}, None}}},
        SceneCase {"PolyDraw16",
            [](EmfWriter &emf) {
                emf.add(Emf::EMR_MOVETOEX, point(10, 10));
                emf.add(Emf::EMR_POLYDRAW16,
                    noBounds() + W().u32(3).data() + shortPoints({{90, 10}, {90, 90}, {50, 50}}) +
                        W().u8(Gdi::PT_LINETO).u8(Gdi::PT_LINETO).u8(Gdi::PT_MOVETO).data());
                emf.add(Emf::EMR_LINETO, point(10, 50));
            },
            {{{50, 10}, Blue}, {{90, 50}, Blue}, {{30, 50}, Blue}, {{50, 90}, None}, {{70, 30}, None}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct DamageCase
{
    const char *name;
    std::function<QByteArray()> file;
    const char *message;
    friend void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }
};

class EmfDamage : public testing::TestWithParam<DamageCase>
{
};

TEST_P(EmfDamage, EndsThePictureWithAnError)
{
    const PictureResult result = EmfPlayer::read(GetParam().file());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_TRUE(result.error().contains(QLatin1String(GetParam().message))) << result.error().toStdString();
}

QByteArray withOneRecord(Emf::RecordType type, const QByteArray &parameters)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    emf.add(type, parameters);
    return emf.finish();
}

QByteArray withFirstRecordSize(quint32 size)
{
    QByteArray file = goodEmf();
    // Emf::HeaderBytes + 4 is the size field of the first record after the header.
    qToLittleEndian(size, file.data() + Emf::HeaderBytes + 4);
    return file;
}

INSTANTIATE_TEST_SUITE_P(Files, EmfDamage,
    testing::Values(DamageCase {"RecordLongerThanTheFile", [] { return withFirstRecordSize(0x7FFFFFF0); },
                        "more than the file holds"},
        DamageCase {"RecordShorterThanItsHeader", [] { return withFirstRecordSize(4); },
            "shorter than its own header"},
        DamageCase {"NoEndRecord", [] { return goodEmf().chopped(20); }, "ends without its end record"},
        DamageCase {"CutInsideARecord", [] { return goodEmf().chopped(23); }, "more than the file holds"},
        DamageCase {"CutInsideTheHeader", [] { return goodEmf().first(60); }, "not an enhanced metafile"},
        DamageCase {"HeaderLongerThanTheFile",
            [] {
                QByteArray file = goodEmf();
                // Byte 4 is the header record's own size.
                qToLittleEndian<quint32>(5000, file.data() + 4);
                return file;
            },
            "header claims 5000 bytes"},
        DamageCase {"RecordShorterThanItsFields",
            [] { return withOneRecord(Emf::EMR_RECTANGLE, W().s32(1).data()); }, "shorter than its fields"},
        DamageCase {"HugePointCount",
            [] {
                // Four billion points claimed in a record that holds one.
                return withOneRecord(Emf::EMR_POLYGON, noBounds() + W().u32(0xFFFFFFFF).s32(1).s32(1).data());
            },
            "shorter than its fields"},
        DamageCase {"PolygonSizesBeyondTheirTotal",
            [] {
                // Two polygons of 2 points each need 4, but the total says 2 and only 2 points
                // follow.
                return withOneRecord(Emf::EMR_POLYPOLYGON16,
                    noBounds() + W().u32(2).u32(2).u32(2).u32(2).data() + shortPoints({{1, 1}, {2, 2}}));
            },
            "shorter than its fields"},
        DamageCase {"TextBeyondTheRecord",
            [] {
                QByteArray parameters = extTextOut({0, 0}, QStringLiteral("abc"), 0, {});
                qToLittleEndian<quint32>(4000, parameters.data() + 16 + 12 + 8 + 4); // the string's offset
                return withOneRecord(Emf::EMR_EXTTEXTOUTW, parameters);
            },
            "shorter than its fields"},
        DamageCase {"BitmapBeyondTheRecord",
            [] {
                return withOneRecord(
                    Emf::EMR_STRETCHDIBITS, stretchDibBits({0, 0, 40, 40}, quadrantDib(40)).chopped(100));
            },
            "shorter than its fields"},
        DamageCase {"DamagedBitmap",
            [] {
                const QByteArray dib = quadrantDib(40);
                // The header and colour table plus 10 bytes of pixels, with offsets that describe
                // just that, so the record is whole but the bitmap is not.
                const QByteArray cut = dib.first(dibHeaderBytes(dib) + 10);
                return withOneRecord(Emf::EMR_STRETCHDIBITS, stretchDibBits({0, 0, 40, 40}, cut));
            },
            "damaged bitmap"},
        // Each change to a clip of many rectangles pays for them.
        DamageCase {"ChangesToAClipOfManyRectangles",
            [] {
                EmfWriter emf(QRect(0, 0, 100, 100));
                W region;
                // A chessboard of single pixels, which no rectangle joins.
                constexpr int Rects = 5'000;
                region.u32(32).u32(1).u32(Rects).u32(Rects * 16).s32(0).s32(0).s32(100).s32(100);
                for (int i = 0; i < Rects; ++i) {
                    const int y = i / 50;
                    // Fifty pixels a row over 100 rows, every other one and shifted on odd rows; i
                    // = 51 gives (3, 1).
                    const int x = i % 50 * 2 + y % 2;
                    region.s32(x).s32(y).s32(x + 1).s32(y + 1);
                }
                emf.add(Emf::EMR_EXTSELECTCLIPRGN,
                    W().u32(quint32(region.data().size())).u32(Gdi::RGN_COPY).bytes(region.data()).data());
                // Each of the 1000 intersections must work through the 5000 rectangles again.
                for (int i = 0; i < 1000; ++i) {
                    emf.add(Emf::EMR_INTERSECTCLIPRECT, box(0, 0, 100, 100));
                    emf.add(Emf::EMR_RECTANGLE, box(0, 0, 2, 2));
                }
                return emf.finish();
            },
            "takes too much work"},
        DamageCase {"NotAnEnhancedMetafile", [] { return goodWmf(); }, "not an enhanced metafile"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
