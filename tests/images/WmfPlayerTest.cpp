/*
 * Tests WmfPlayer::read on Windows metafiles built in memory with WmfWriter, from single records
 * up to whole damaged files. Small helpers write record fields in the orders the format uses, and
 * play() reads the finished bytes, failing the expectation on an error. Cases cover the size taken
 * from the placeable header or the window, where shapes, clips, text and bitmaps land, how object
 * slots are numbered, and the messages given for damaged files. Checks compare sampled pixels with
 * exact colours and with transparency around them.
 */
#include "WmfPlayer.h"
#include "GdiConstants.h"
#include "LittleEndianWriter.h"
#include "TestPictures.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

using W = LittleEndianWriter;

// Most checks below use tolerance 0, so each drawn pixel must be exactly one of these colours.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 160, 0);

QByteArray solidBrush(QColor color)
{
    // Brush fields: style, colour, then a 16-bit hatch left at 0.
    return W().u16(Gdi::BS_SOLID).u32(Gdi::colorRef(color)).u16(0).data();
}

QByteArray pen(quint16 style, qint16 width, QColor color)
{
    // Pen fields: style, width, a second 16-bit width field left at 0, then colour.
    return W().u16(style).s16(width).s16(0).u32(Gdi::colorRef(color)).data();
}

QByteArray index(quint16 value)
{
    return W().u16(value).data();
}

// Boxes are stored bottom, right, top, left; points y, then x.
QByteArray box(qint16 left, qint16 top, qint16 right, qint16 bottom)
{
    return W().s16(bottom).s16(right).s16(top).s16(left).data();
}

QByteArray yx(qint16 x, qint16 y)
{
    return W().s16(y).s16(x).data();
}

// A 100 x 100 unit metafile, one unit a pixel, drawing with a blue pen and
// brush in slots 0 and 1.
WmfWriter bluePicture()
{
    // The pen is 6 units wide, so outlines reach 3 pixels on each side of a shape's edge.
    WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    wmf.add(Wmf::META_CREATEPENINDIRECT, pen(Gdi::PS_SOLID, 6, Blue));
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Blue));
    wmf.add(Wmf::META_SELECTOBJECT, index(0));
    wmf.add(Wmf::META_SELECTOBJECT, index(1));
    return wmf;
}

// A red rectangle without outline in slots 0 and 1 of 'wmf'.
void addRedRectangle(WmfWriter &wmf, qint16 left, qint16 top, qint16 right, qint16 bottom)
{
    // A null pen draws no outline, so the fill is exactly the rectangle, as filledExactly needs.
    // Slots 0 and 1 hold only when 'wmf' has no objects yet.
    wmf.add(Wmf::META_CREATEPENINDIRECT, pen(Gdi::PS_NULL, 0, Red));
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Red));
    wmf.add(Wmf::META_SELECTOBJECT, index(0));
    wmf.add(Wmf::META_SELECTOBJECT, index(1));
    wmf.add(Wmf::META_RECTANGLE, box(left, top, right, bottom));
}

QImage play(const QByteArray &data)
{
    const PictureResult result = WmfPlayer::read(data);
    // A failed read fails the expectation and yields a null image, so the pixel checks that follow
    // fail too.
    EXPECT_TRUE(result.isOk()) << result.error().toStdString();
    return result.image();
}

TEST(WmfPlayer, PlaceableHeaderSetsTheSizeAndPlacesTheDrawing)
{
    // 1440 units an inch: 15 units a pixel, from the frame's own origin.
    WmfWriter wmf(QRect(1000, 2000, 1440, 720), 1440);
    // 1440 / 15 = 96 and 720 / 15 = 48 pixels. Less the origin (1000,2000), the rectangle runs 360
    // to 1080 by 180 to 540 units, which is pixels 24 to 72 by 12 to 36, far edges excluded.
    addRedRectangle(wmf, 1360, 2180, 2080, 2540);
    const QImage image = play(wmf.finish());
    EXPECT_EQ(image.size(), QSize(96, 48));
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(24, 12), QPoint(71, 35)), Red));
}

TEST(WmfPlayer, WindowOfAFileWithoutPlaceableHeaderSetsTheSize)
{
    WmfWriter wmf;
    wmf.add(Wmf::META_SETMAPMODE, index(Gdi::MM_ANISOTROPIC));
    wmf.add(Wmf::META_SETWINDOWORG, yx(100, 200));
    wmf.add(Wmf::META_SETWINDOWEXT, yx(200, 100));
    addRedRectangle(wmf, 150, 220, 250, 280);
    const QImage image = play(wmf.finish());
    // The window extent 200 x 100 becomes the size. Less the origin (100,200), the rectangle runs
    // 50 to 150 by 20 to 80.
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(50, 20), QPoint(149, 79)), Red));
}

TEST(WmfPlayer, FollowsAWindowThatTurnsYUpwards)
{
    WmfWriter wmf;
    wmf.add(Wmf::META_SETMAPMODE, index(Gdi::MM_ANISOTROPIC));
    wmf.add(Wmf::META_SETWINDOWORG, yx(0, 100));
    wmf.add(Wmf::META_SETWINDOWEXT, yx(100, -100));
    // With origin y 100 and extent -100, a y of 90 lands at 10 and a y of 60 at 40, so the
    // rectangle given bottom up fills rows 10 to 39.
    addRedRectangle(wmf, 10, 90, 40, 60);
    const QImage image = play(wmf.finish());
    EXPECT_EQ(image.size(), QSize(100, 100));
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(10, 10), QPoint(39, 39)), Red));
}

TEST(WmfPlayer, GivesAFileThatSetsNoWindowADefaultSize)
{
    WmfWriter wmf;
    addRedRectangle(wmf, 10, 10, 20, 20);
    EXPECT_EQ(play(wmf.finish()).size(), QSize(256, 256));
}

TEST(WmfPlayer, ScalesDownAnAbsurdFrame)
{
    // 32767 units at one unit an inch is over three million pixels wide at 96 an inch. The width
    // is cut to 4096, and the height, about a quarter pixel at that ratio, comes out as 1.
    WmfWriter wmf(QRect(0, 0, 32767, 2), 1);
    EXPECT_EQ(play(wmf.finish()).size(), QSize(4096, 1));
}

struct ShapeCase
{
    // 'draw' adds records after bluePicture's set-up. 'drawn' must come out exactly blue and
    // 'clear' fully transparent.
    const char *name;
    std::function<void(WmfWriter &)> draw;
    QPoint drawn;
    QPoint clear;
    friend void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }
};

class WmfShape : public testing::TestWithParam<ShapeCase>
{
};

// The chord from (90,50) to (50,10) is the line y = x - 40: (75,25) lies beyond it and (60,40) on
// the centre's side. The arc is the circle of radius 40 about (50,50); (78,22), at about 39.6,
// lies on it, while (60,40) inside stays clear because an arc is not filled.
TEST_P(WmfShape, DrawsWhereItShould)
{
    WmfWriter wmf = bluePicture();
    GetParam().draw(wmf);
    const QImage image = play(wmf.finish());
    EXPECT_TRUE(isNear(image.pixel(GetParam().drawn), Blue, 0)) << std::hex << image.pixel(GetParam().drawn);
    EXPECT_TRUE(isTransparent(image.pixel(GetParam().clear))) << std::hex << image.pixel(GetParam().clear);
}

// The Ellipse corner (14,14) lies outside the curve and beyond its 3-pixel half pen. The RoundRect
// corner (10,10) is cut off by the 40 x 40 rounding.
INSTANTIATE_TEST_SUITE_P(Records, WmfShape,
    testing::Values(ShapeCase {"Ellipse", [](WmfWriter &w) { w.add(Wmf::META_ELLIPSE, box(10, 10, 90, 90)); },
                        {50, 50}, {14, 14}},
        ShapeCase {"RoundRect",
            [](WmfWriter &w) { w.add(Wmf::META_ROUNDRECT, yx(40, 40) + box(10, 10, 90, 90)); }, {50, 50},
            {10, 10}},
        ShapeCase {"Polygon",
            [](WmfWriter &w) {
                // A count of 3, then the points: a triangle whose long side runs from (90,10) to
                // (10,90), so (80,80) is outside it.
                w.add(
                    Wmf::META_POLYGON, W().u16(3).bytes(shortPoints({{10, 10}, {90, 10}, {10, 90}})).data());
            },
            {25, 25}, {80, 80}},
        ShapeCase {"PolyPolygon",
            [](WmfWriter &w) {
                // Two polygons of 4 points each, with both counts before all the points; (45,45)
                // lies between the two squares.
                w.add(Wmf::META_POLYPOLYGON,
                    W().u16(2)
                        .u16(4)
                        .u16(4)
                        .bytes(shortPoints(
                            {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {60, 60}, {80, 60}, {80, 80}, {60, 80}}))
                        .data());
            },
            {70, 70}, {45, 45}},
        ShapeCase {"LineTo",
            [](WmfWriter &w) {
                // The 6-unit pen covers y 47 to 53 along this line, so (50,51) is inked and
                // (50,40) is not.
                w.add(Wmf::META_MOVETO, yx(10, 50));
                w.add(Wmf::META_LINETO, yx(90, 50));
            },
            {50, 51}, {50, 40}},
        ShapeCase {"Polyline",
            [](WmfWriter &w) {
                // (90,60) is on the second, upright segment. (50,50) stays clear because a
                // polyline is not filled.
                w.add(
                    Wmf::META_POLYLINE, W().u16(3).bytes(shortPoints({{10, 20}, {90, 20}, {90, 90}})).data());
            },
            {90, 60}, {50, 50}},
        ShapeCase {"PatBlt",
            [](WmfWriter &w) {
                // Raster operation, then height and width 40, then y and x 20: the brush fills
                // (20,20) to (60,60).
                w.add(Wmf::META_PATBLT, W().u32(Gdi::PATCOPY).data() + yx(40, 40) + yx(20, 20));
            },
            {50, 50}, {15, 15}},
        // Counter-clockwise from the rightmost point of the ellipse to its top.
        ShapeCase {"Pie",
            [](WmfWriter &w) { w.add(Wmf::META_PIE, yx(50, 10) + yx(90, 50) + box(10, 10, 90, 90)); },
            {65, 35}, {35, 65}},
        ShapeCase {"Chord",
            [](WmfWriter &w) { w.add(Wmf::META_CHORD, yx(50, 10) + yx(90, 50) + box(10, 10, 90, 90)); },
            {75, 25}, {60, 40}},
        ShapeCase {"Arc",
            [](WmfWriter &w) { w.add(Wmf::META_ARC, yx(50, 10) + yx(90, 50) + box(10, 10, 90, 90)); },
            {78, 22}, {60, 40}},
        ShapeCase {"IntersectClipRect",
            [](WmfWriter &w) {
                // The clip is set before a rectangle over the whole picture, so only the part
                // inside (20,20)-(60,60) is filled.
                w.add(Wmf::META_INTERSECTCLIPRECT, box(20, 20, 60, 60));
                w.add(Wmf::META_RECTANGLE, box(0, 0, 100, 100));
            },
            {40, 40}, {10, 10}},
        ShapeCase {"ExcludeClipRect",
            [](WmfWriter &w) {
                w.add(Wmf::META_EXCLUDECLIPRECT, box(20, 20, 60, 60));
                w.add(Wmf::META_RECTANGLE, box(0, 0, 100, 100));
            },
            {10, 10}, {40, 40}},
        ShapeCase {"OffsetClipRgn",
            [](WmfWriter &w) {
                w.add(Wmf::META_INTERSECTCLIPRECT, box(0, 0, 20, 20));
                // The 20-unit clip box, moved by 40 both ways, becomes (40,40)-(60,60).
                w.add(Wmf::META_OFFSETCLIPRGN, yx(40, 40));
                w.add(Wmf::META_RECTANGLE, box(0, 0, 100, 100));
            },
            {50, 50}, {10, 10}}),
    [](const auto &info) { return std::string(info.param.name); });

// Windows puts a new object in the lowest free slot; a slot freed by
// DeleteObject is reused; numbers outside the table change nothing.
TEST(WmfPlayer, NumbersObjectsLikeWindows)
{
    WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Red)); // slot 0
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Blue)); // slot 1
    wmf.add(Wmf::META_DELETEOBJECT, index(0));
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Green)); // slot 0 again
    wmf.add(Wmf::META_CREATEPENINDIRECT, pen(Gdi::PS_NULL, 0, Red)); // slot 2
    wmf.add(Wmf::META_SELECTOBJECT, index(2));
    wmf.add(Wmf::META_SELECTOBJECT, index(0));
    wmf.add(Wmf::META_SELECTOBJECT, index(9999));
    wmf.add(Wmf::META_DELETEOBJECT, index(9999));
    wmf.add(Wmf::META_RECTANGLE, box(20, 20, 80, 80));
    // Green inside proves that slot 0 was reused for the green brush and that the null pen in slot
    // 2 kept the outline off. It also shows that the records using 9999 left both selections in
    // place.
    EXPECT_TRUE(filledExactly(play(wmf.finish(3)), QRect(QPoint(20, 20), QPoint(79, 79)), Green));
}

TEST(WmfPlayer, RestoresTheSavedBrush)
{
    WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    // This draws a tiny rectangle and leaves the null pen in slot 0 and the red brush in slot 1
    // selected before the save.
    addRedRectangle(wmf, 0, 0, 1, 1);
    wmf.add(Wmf::META_SAVEDC);
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, solidBrush(Blue));
    wmf.add(Wmf::META_SELECTOBJECT, index(2));
    // -1 restores the most recent save, bringing the red brush back although the blue one still
    // sits in slot 2.
    wmf.add(Wmf::META_RESTOREDC, W().s16(-1).data());
    wmf.add(Wmf::META_RECTANGLE, box(20, 20, 80, 80));
    EXPECT_TRUE(isNear(play(wmf.finish()).pixel(50, 50), Red, 0));
}

TEST(WmfPlayer, WritesTextAtItsReferencePoint)
{
    WmfWriter wmf(QRect(0, 0, 200, 100), 96);
    const QByteArray name("Arial");
    // A height of -30 asks for characters 30 units tall and 700 for a bold weight; the face name
    // ends with a zero byte.
    wmf.add(Wmf::META_CREATEFONTINDIRECT,
        W().s16(-30).s16(0).s16(0).s16(0).s16(700).u8(0).u8(0).u8(0).u8(0).u32(0).bytes(name).u8(0).data());
    wmf.add(Wmf::META_SELECTOBJECT, index(0));
    // Transparent mode paints no box behind the glyphs, so only the black ink is counted.
    wmf.add(Wmf::META_SETBKMODE, index(Gdi::TRANSPARENT));
    wmf.add(Wmf::META_SETTEXTCOLOR, W().u32(0).data());
    const QByteArray text("Zembrel");
    // The string is padded to an even length, here from 7 bytes to 8, before the reference point.
    wmf.add(Wmf::META_TEXTOUT, W().u16(quint16(text.size())).bytes(text).pad(2).data() + yx(10, 10));
    const QImage image = play(wmf.finish());
    EXPECT_GT(inkedPixels(image, QRect(10, 10, 150, 35)), 50);
    EXPECT_EQ(inkedPixels(image, QRect(0, 50, 200, 50)), 0);
}

TEST(WmfPlayer, PlacesExtendedTextByItsAdvances)
{
    WmfWriter wmf(QRect(0, 0, 200, 100), 96);
    const QByteArray name("DejaVu Sans");
    wmf.add(Wmf::META_CREATEFONTINDIRECT,
        W().s16(-30).s16(0).s16(0).s16(0).s16(400).u8(0).u8(0).u8(0).u8(0).u32(0).bytes(name).u8(0).data());
    wmf.add(Wmf::META_SELECTOBJECT, index(0));
    wmf.add(Wmf::META_SETBKMODE, index(Gdi::TRANSPARENT));
    // Reference point, a count of 2, no options, the bytes 'HH', then one advance for each
    // character. The second H starts 150 pixels after the first, at 160, which leaves columns 60
    // to 149 empty.
    wmf.add(Wmf::META_EXTTEXTOUT, yx(10, 10) + W().u16(2).u16(0).bytes("HH").s16(150).s16(20).data());
    const QImage image = play(wmf.finish());
    EXPECT_GT(inkedPixels(image, QRect(10, 10, 25, 40)), 20);
    EXPECT_EQ(inkedPixels(image, QRect(60, 0, 90, 100)), 0);
    EXPECT_GT(inkedPixels(image, QRect(160, 10, 25, 40)), 20);
}

TEST(WmfPlayer, FillsTheOpaqueBoxOfExtendedText)
{
    WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    wmf.add(Wmf::META_SETBKCOLOR, W().u32(Gdi::colorRef(Green)).data());
    wmf.add(Wmf::META_EXTTEXTOUT,
        yx(20, 20) + W().u16(0).u16(Gdi::ETO_OPAQUE).s16(20).s16(20).s16(60).s16(70).data());
    EXPECT_TRUE(filledExactly(play(wmf.finish()), QRect(QPoint(20, 20), QPoint(59, 69)), Green));
}

struct BitmapCase
{
    const char *name;
    Wmf::Function function;
    QRect source;
    // The quadrant colours expected in the top and bottom halves.
    int topLeft, topRight, bottomLeft, bottomRight;
    friend void PrintTo(const BitmapCase &c, std::ostream *os) { *os << c.name; }
};

class WmfBitmap : public testing::TestWithParam<BitmapCase>
{
};

// Each record draws 'source' into the box (10,10)-(50,50). StretchDIB counts
// source rows from the bitmap's first stored row, the bottom one; the blits
// count from the top.
TEST_P(WmfBitmap, DrawsThePartOfTheBitmapAskedFor)
{
    const BitmapCase &c = GetParam();
    const QRect s = c.source;
    // Target height and width 40, then y and x 10: the box (10,10)-(50,50).
    const QByteArray target = yx(40, 40) + yx(10, 10);
    QByteArray parameters = W().u32(Gdi::SRCCOPY).data();
    // StretchDIB has an extra 16-bit field, written 0, after the raster operation. Otherwise both
    // layouts give source size, source origin and target, with each pair stored y first.
    if (c.function == Wmf::META_STRETCHDIB)
        parameters += W().u16(0).data() + yx(qint16(s.width()), qint16(s.height())) +
            yx(qint16(s.x()), qint16(s.y())) + target;
    else
        parameters += yx(qint16(s.width()), qint16(s.height())) + yx(qint16(s.x()), qint16(s.y())) + target;
    WmfWriter wmf(QRect(0, 0, 60, 60), 96);
    wmf.add(c.function, parameters + quadrantDib(20));
    const QImage image = play(wmf.finish());
    EXPECT_TRUE(isNear(image.pixel(20, 20), QuadrantColors[size_t(c.topLeft)], 0));
    EXPECT_TRUE(isNear(image.pixel(40, 20), QuadrantColors[size_t(c.topRight)], 0));
    EXPECT_TRUE(isNear(image.pixel(20, 40), QuadrantColors[size_t(c.bottomLeft)], 0));
    EXPECT_TRUE(isNear(image.pixel(40, 40), QuadrantColors[size_t(c.bottomRight)], 0));
    EXPECT_TRUE(isTransparent(image.pixel(5, 5)));
}

// StretchDibFirstRows takes rows 0 to 9 counted from the bottom, which are the lower two
// quadrants, and stretches them over the whole box. DibStretchBltTopRows takes the upper two.
INSTANTIATE_TEST_SUITE_P(Records, WmfBitmap,
    testing::Values(BitmapCase {"StretchDibWhole", Wmf::META_STRETCHDIB, {0, 0, 20, 20}, 0, 1, 2, 3},
        BitmapCase {"StretchDibFirstRows", Wmf::META_STRETCHDIB, {0, 0, 20, 10}, 2, 3, 2, 3},
        BitmapCase {"DibStretchBltWhole", Wmf::META_DIBSTRETCHBLT, {0, 0, 20, 20}, 0, 1, 2, 3},
        BitmapCase {"DibStretchBltTopRows", Wmf::META_DIBSTRETCHBLT, {0, 0, 20, 10}, 0, 1, 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WmfPlayer, CopiesABitmapWithBitBlt)
{
    WmfWriter wmf(QRect(0, 0, 60, 60), 96);
    // Operation, source y and x, height and width, target y and x.
    wmf.add(Wmf::META_DIBBITBLT,
        W().u32(Gdi::SRCCOPY).data() + yx(0, 0) + yx(20, 20) + yx(30, 30) + quadrantDib(20));
    const QImage image = play(wmf.finish());
    // Nothing is stretched: the 20-pixel bitmap lands 1:1 at (30,30), while (25,25), just outside
    // it, stays clear.
    EXPECT_TRUE(hasQuadrants(image.copy(30, 30, 20, 20), 0));
    EXPECT_TRUE(isTransparent(image.pixel(25, 25)));
}

struct DamageCase
{
    const char *name;
    std::function<QByteArray()> file;
    const char *message;
    friend void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }
};

class WmfDamage : public testing::TestWithParam<DamageCase>
{
};

// Any damage gives a failed result with a null image, never a partly drawn picture, and the
// message must hold the case's phrase.
TEST_P(WmfDamage, EndsThePictureWithAnError)
{
    const PictureResult result = WmfPlayer::read(GetParam().file());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_TRUE(result.error().contains(QLatin1String(GetParam().message))) << result.error().toStdString();
}

// The first record starts after the 22-byte placeable and 18-byte headers.
constexpr qsizetype FirstRecord = 40;

// Overwrites the first record's 32-bit size, counted in 16-bit words. 0xFFFF words is 131070
// bytes, far past the file's end, and 2 words is less than a record's own size and function
// fields.
QByteArray withRecordSize(quint32 words)
{
    QByteArray file = goodWmf();
    qToLittleEndian(words, file.data() + FirstRecord);
    return file;
}

// A 100 x 100 file holding only this record, with 'parameters' as given, so a record can be
// shorter than its fields need.
QByteArray withOneRecord(quint16 function, const QByteArray &parameters)
{
    WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    wmf.add(function, parameters);
    return wmf.finish();
}

// goodWmf ends with a 6-byte end record. Chopping 6 bytes removes exactly that record, and
// chopping 9 also cuts 3 bytes from the rectangle record before it.
INSTANTIATE_TEST_SUITE_P(Files, WmfDamage,
    testing::Values(DamageCase {"RecordLongerThanTheFile", [] { return withRecordSize(0xFFFF); },
                        "more than the file holds"},
        DamageCase {
            "RecordShorterThanItsHeader", [] { return withRecordSize(2); }, "shorter than its own header"},
        DamageCase {"NoEndRecord", [] { return goodWmf().chopped(6); }, "ends without its end record"},
        DamageCase {"CutInsideARecord", [] { return goodWmf().chopped(9); }, "more than the file holds"},
        DamageCase {"RecordShorterThanItsFields", [] { return withOneRecord(Wmf::META_RECTANGLE, yx(1, 2)); },
            "shorter than its fields"},
        DamageCase {"PolygonCountBeyondTheRecord",
            [] {
                // A count of 30000 points with only two given: the count asks for far more bytes
                // than the record holds.
                return withOneRecord(
                    Wmf::META_POLYGON, W().u16(30000).bytes(shortPoints({{1, 1}, {5, 5}})).data());
            },
            "shorter than its fields"},
        DamageCase {"TextLongerThanTheRecord",
            [] { return withOneRecord(Wmf::META_TEXTOUT, W().u16(500).bytes("abcd").data()); },
            "shorter than its fields"},
        DamageCase {"DamagedBitmap",
            [] {
                const QByteArray parameters =
                    W().u32(Gdi::SRCCOPY).u16(0).data() + yx(20, 20) + yx(0, 0) + yx(20, 20) + yx(0, 0);
                // The bitmap loses its last 40 bytes, so not all the pixel rows its header
                // promises are there.
                return withOneRecord(Wmf::META_STRETCHDIB, parameters + quadrantDib(20).chopped(40));
            },
            "damaged bitmap"},
        DamageCase {
            "NoUnitsPerInch", [] { return WmfWriter(QRect(0, 0, 10, 10), 0).finish(); }, "no units per inch"},
        DamageCase {"EmptyFrame", [] { return WmfWriter(QRect(5, 5, 0, 10), 1440).finish(); }, "no size"},
        DamageCase {"NotAMetafile", [] { return goodEmf(); }, "not a Windows metafile"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
