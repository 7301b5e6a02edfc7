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
constexpr quint32 Stock = Gdi::StockObjectFlag;
// Fixed parts of the records that keep data at offsets, type and size
// included.
constexpr quint32 StretchDibBitsBytes = 80;
constexpr quint32 BitBltBytes = 100;
constexpr quint32 StretchBltBytes = 108;
constexpr quint32 ExtTextOutBytes = 76;

QByteArray box(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    return W().s32(left).s32(top).s32(right).s32(bottom).data();
}

QByteArray noBounds()
{
    return box(0, 0, -1, -1);
}

// Draws without an outline with a brush of 'color' in slot 1.
void useBrush(EmfWriter &emf, QColor color)
{
    emf.add(
        Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(color)).u32(0).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Stock | Gdi::NULL_PEN).data());
}

QImage play(const QByteArray &data)
{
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
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(20, 10), QPoint(59, 39)), Red));
}

TEST(EmfPlayer, UsesTheBoundsWhenTheFrameIsEmpty)
{
    EmfWriter emf(QRect(0, 0, 100, 50));
    useBrush(emf, Red);
    emf.add(Emf::EMR_RECTANGLE, box(20, 10, 60, 40));
    QByteArray file = emf.finish();
    constexpr qsizetype FrameAt = 24;
    file.replace(FrameAt, 16, QByteArray(16, '\0'));
    const QImage image = play(file);
    EXPECT_EQ(image.size(), QSize(100, 50));
    EXPECT_TRUE(filledExactly(image, QRect(QPoint(20, 10), QPoint(59, 39)), Red));
}

TEST(EmfPlayer, FollowsTheFilesOwnMapping)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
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
    emf.add(Emf::EMR_CREATEPEN, W().u32(2).u32(Gdi::PS_SOLID).s32(6).s32(0).u32(Gdi::colorRef(Blue)).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(2).data());
    emf.add(
        Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(Blue)).u32(0).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    emf.add(Emf::EMR_MOVETOEX, W().s32(10).s32(90).data());
    emf.add(GetParam().type, GetParam().parameters());
    const QImage image = play(emf.finish());
    EXPECT_TRUE(isNear(image.pixel(GetParam().drawn), Blue, 0)) << std::hex << image.pixel(GetParam().drawn);
    EXPECT_TRUE(isTransparent(image.pixel(GetParam().clear))) << std::hex << image.pixel(GetParam().clear);
}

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
                return noBounds() + W().u32(3).data() + shortPoints({{10, 10}, {90, 10}, {10, 90}});
            },
            {25, 25}, {80, 80}},
        ShapeCase {"Polyline16", Emf::EMR_POLYLINE16,
            [] {
                return noBounds() + W().u32(3).data() + shortPoints({{10, 20}, {90, 20}, {90, 90}});
            },
            {90, 60}, {50, 50}},
        // From the current position, (10,90).
        ShapeCase {"PolylineTo16", Emf::EMR_POLYLINETO16,
            [] {
                return noBounds() + W().u32(1).data() + shortPoints({{90, 90}});
            },
            {50, 90}, {50, 50}},
        ShapeCase {"PolyPolygon16", Emf::EMR_POLYPOLYGON16,
            [] {
                return noBounds() + W().u32(2).u32(8).u32(4).u32(4).data() +
                    shortPoints(
                        {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {60, 60}, {80, 60}, {80, 80}, {60, 80}});
            },
            {70, 70}, {45, 45}},
        ShapeCase {"PolyBezier16", Emf::EMR_POLYBEZIER16,
            [] {
                return noBounds() + W().u32(4).data() + shortPoints({{10, 50}, {40, 50}, {60, 50}, {90, 50}});
            },
            {50, 50}, {50, 40}},
        ShapeCase {"LineTo", Emf::EMR_LINETO, [] { return W().s32(90).s32(90).data(); }, {50, 90}, {50, 80}}),
    [](const auto &info) { return std::string(info.param.name); });

// The bytes of the bitmap's header and colour table.
quint32 dibHeaderBytes(const QByteArray &dib)
{
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    return header ? quint32(header->headerBytes() + header->paletteBytes()) : 0;
}

// The offsets and sizes of a bitmap that follows a record's fixed part.
QByteArray dibFields(quint32 fixedBytes, const QByteArray &dib)
{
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
    return noBounds() +
        W().s32(10).s32(10).s32(source.x()).s32(source.y()).s32(source.width()).s32(source.height()).data() +
        dibFields(StretchDibBitsBytes, dib) + W().u32(0).u32(Gdi::SRCCOPY).s32(40).s32(40).data() + dib;
}

QByteArray blit(QRect source, bool stretch, const QByteArray &dib)
{
    const QByteArray transform(24, '\0');
    QByteArray fields = noBounds() +
        W().s32(10).s32(10).s32(40).s32(40).u32(Gdi::SRCCOPY).s32(source.x()).s32(source.y()).data() +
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

INSTANTIATE_TEST_SUITE_P(Records, EmfBitmap,
    testing::Values(BitmapCase {"StretchDibBitsWhole", Emf::EMR_STRETCHDIBITS, {0, 0, 40, 40}, 0, 1, 2, 3},
        BitmapCase {"StretchDibBitsFirstRows", Emf::EMR_STRETCHDIBITS, {0, 0, 40, 20}, 2, 3, 2, 3},
        BitmapCase {"StretchBltTopRows", Emf::EMR_STRETCHBLT, {0, 0, 40, 20}, 0, 1, 0, 1},
        BitmapCase {"BitBltTopLeft", Emf::EMR_BITBLT, {0, 0, 40, 40}, 0, 1, 2, 3}),
    [](const auto &info) { return std::string(info.param.name); });

QByteArray wide(const QString &text)
{
    W data;
    for (const QChar c : text)
        data.u16(c.unicode());
    return data.data();
}

QByteArray extTextOut(QPoint reference, const QString &text, quint32 options, QRect box)
{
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
            .u32(0)
            .data() +
        wide(text);
}

TEST(EmfPlayer, WritesWideTextAtItsReferencePoint)
{
    EmfWriter emf(QRect(0, 0, 200, 100));
    W font;
    font.u32(1).s32(-30).s32(0).s32(0).s32(0).s32(700).u8(0).u8(0).u8(0).u8(0).u32(0);
    font.bytes(wide(QStringLiteral("Arial"))).bytes(QByteArray(64 - 10, '\0'));
    emf.add(Emf::EMR_EXTCREATEFONTINDIRECTW, font.data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    emf.add(Emf::EMR_SETBKMODE, W().u32(Gdi::TRANSPARENT).data());
    emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({10, 10}, QStringLiteral("Zembrel"), 0, {}));
    const QImage image = play(emf.finish());
    EXPECT_GT(inkedPixels(image, QRect(10, 10, 150, 35)), 50);
    EXPECT_EQ(inkedPixels(image, QRect(0, 50, 200, 50)), 0);
}

TEST(EmfPlayer, FillsTheOpaqueBoxOfText)
{
    EmfWriter emf(QRect(0, 0, 100, 100));
    emf.add(Emf::EMR_SETBKCOLOR, W().u32(Gdi::colorRef(Blue)).data());
    emf.add(Emf::EMR_EXTTEXTOUTW, extTextOut({20, 20}, QString(), Gdi::ETO_OPAQUE, QRect(20, 20, 40, 50)));
    EXPECT_TRUE(filledExactly(play(emf.finish()), QRect(20, 20, 40, 50), Blue));
}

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
                qToLittleEndian<quint32>(5000, file.data() + 4);
                return file;
            },
            "header claims 5000 bytes"},
        DamageCase {"RecordShorterThanItsFields",
            [] { return withOneRecord(Emf::EMR_RECTANGLE, W().s32(1).data()); }, "shorter than its fields"},
        DamageCase {"HugePointCount",
            [] {
                return withOneRecord(Emf::EMR_POLYGON, noBounds() + W().u32(0xFFFFFFFF).s32(1).s32(1).data());
            },
            "shorter than its fields"},
        DamageCase {"PolygonSizesBeyondTheirTotal",
            [] {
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
                const QByteArray cut = dib.first(dibHeaderBytes(dib) + 10);
                return withOneRecord(Emf::EMR_STRETCHDIBITS, stretchDibBits({0, 0, 40, 40}, cut));
            },
            "damaged bitmap"},
        DamageCase {"NotAnEnhancedMetafile", [] { return goodWmf(); }, "not an enhanced metafile"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
