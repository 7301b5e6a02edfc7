// Makes the picture seeds of the fuzz corpus that the sample wallpapers do
// not cover: a metafile of each kind holding every record its player draws,
// and the less common forms of the raster types. Built with the tests but run
// only by hand; its output is kept in tests/fuzz/corpus:
//   make-fuzz-seeds tests/fuzz/corpus

#include "DibHeader.h"
#include "DibWriter.h"
#include "EmfRecords.h"
#include "EmfWriter.h"
#include "GdiConstants.h"
#include "GifWriter.h"
#include "HeavyMetafiles.h"
#include "JpegWriter.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <functional>

namespace {

using W = LittleEndianWriter;

// Four coloured quadrants with a diagonal, small enough to keep seeds small.
QImage tile(int side, QImage::Format format = QImage::Format_RGB32)
{
    // QPainter cannot paint on indexed or mono images, so the picture is always drawn in RGB32 and
    // converted to the requested format at the end.
    QImage image(side, side, QImage::Format_RGB32);
    // For an odd side the right and bottom quadrants take the extra row and column: side 5 gives
    // half 2 and a right width of 3.
    const int half = side / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, half, half, QColor(200, 40, 40));
    painter.fillRect(half, 0, side - half, half, QColor(40, 180, 60));
    painter.fillRect(0, half, half, side - half, QColor(50, 60, 200));
    painter.fillRect(half, half, side - half, side - half, QColor(230, 230, 230));
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, side - 1, side - 1);
    painter.end();
    return image.convertToFormat(format);
}

// Encodes through Qt's image plugins into memory; if the writer fails the array stays empty, which
// save() then refuses.
QByteArray withQtWriter(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return data;
}

// The size of a bitmap's header with its colour table, where its pixels begin.
quint32 dibInfoBytes(const QByteArray &dib)
{
    // Returns 0 when the header cannot be read, so callers would then point the pixels at the
    // header itself.
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    return header ? quint32(header->headerBytes() + header->paletteBytes()) : 0;
}

// UTF-16 code units in little-endian order with no terminator, so "Sans" yields 8 bytes and
// "Courier New" 22, the numbers subtracted from the 64-byte face name fields below.
QByteArray wide(const QString &text)
{
    W data;
    for (const QChar c : text)
        data.u16(c.unicode());
    return data.data();
}

// A run-length coded 8 x 4 bitmap: runs, a literal, a move and an early end.
QByteArray runLengthBmp(bool fourBit)
{
    // Standard BMP run-length escapes: a nonzero first byte is a run count; 0,0 ends a row, 0,1
    // ends the bitmap, 0,2 is followed by a right and down move, and 0,n starts n literal pixels.
    W pixels;
    pixels.u8(8).u8(0x11).u8(0).u8(0); // a run, end of row
    pixels.u8(0).u8(4).u8(0x12).u8(0x21).u8(0x12).u8(0x21).u8(0).u8(0); // a literal, end of row
    // The end of bitmap comes before all four rows are written, so a reader must leave the
    // remaining pixels alone.
    pixels.u8(0).u8(2).u8(2).u8(1).u8(4).u8(0x22).u8(0).u8(1); // a move, a run, end of bitmap
    // Palette entries are blue, green, red and a zero byte; the quint8 casts wrap, so i = 7 gives
    // 7 * 40 = 280, stored as 24.
    const int colors = fourBit ? 16 : 256;
    W palette;
    for (int i = 0; i < colors; ++i)
        palette.u8(quint8(i * 40)).u8(quint8(255 - i * 20)).u8(quint8(i * 90)).u8(0);
    // 14 file header bytes plus a 40-byte info header plus the palette: 54 + 64 = 118 for 4 bits,
    // 54 + 1024 = 1078 for 8 bits.
    const quint32 pixelOffset = 14 + 40 + quint32(palette.data().size());
    // File header (signature, total size, reserved, pixel offset), then the 40-byte info header
    // with a positive height of 4, so rows run bottom-up.
    return W()
        .bytes("BM")
        .u32(pixelOffset + quint32(pixels.data().size()))
        .u32(0)
        .u32(pixelOffset)
        .u32(40)
        .s32(8)
        .s32(4)
        .u16(1)
        .u16(fourBit ? 4 : 8)
        .u32(fourBit ? DibHeader::RunLength4 : DibHeader::RunLength8)
        .u32(quint32(pixels.data().size()))
        .u32(2835)
        .u32(2835)
        .u32(quint32(colors))
        .u32(0)
        .bytes(palette.data())
        .bytes(pixels.data())
        .data();
}

// An icon whose only picture is a PNG file.
QByteArray pngIco()
{
    // Icon directory: reserved 0, type 1, one entry; the entry gives 16 x 16, no palette, 1 plane,
    // 32 bits, then the PNG size and its offset 22, which is the 6-byte directory plus the 16-byte
    // entry.
    const QByteArray png = withQtWriter(tile(16, QImage::Format_ARGB32), "png");
    return W()
        .u16(0)
        .u16(1)
        .u16(1)
        .u8(16)
        .u8(16)
        .u8(0)
        .u8(0)
        .u16(1)
        .u16(32)
        .u32(quint32(png.size()))
        .u32(22)
        .bytes(png)
        .data();
}

QByteArray interlacedGif()
{
    GifWriter writer;
    writer.setScreenSize(QSize(24, 20));
    writer.setOffset(QPoint(3, 2));
    writer.setInterlaced(true);
    writer.setTransparentIndex(0);
    writer.setLocalColorTable(true);
    return writer.write(tile(16, QImage::Format_Indexed8));
}

// META_TEXTOUT parameters: the length, the bytes padded to an even count, then y before x, so
// "Zembrel" takes 7 bytes plus one pad.
QByteArray wmfTextOut(QPoint at, const QByteArray &text)
{
    return W().u16(quint16(text.size())).bytes(text).pad(2).s16(qint16(at.y())).s16(qint16(at.x())).data();
}

// Every record the player draws, with a placeable header.
QByteArray everyRecordWmf()
{
    WmfWriter wmf(QRect(0, 0, 640, 480), 192);
    const QByteArray dib = writeDib(tile(8, QImage::Format_Indexed8));
    // Lets each record be written as a chained W builder and passes its bytes to the writer.
    const auto add = [&wmf](Wmf::Function function, const W &parameters) {
        wmf.add(function, parameters.data());
    };
    // The window of 640 x 480 is mapped onto a 320 x 240 viewport; as in most records here, 16-bit
    // WMF parameters put y before x.
    add(Wmf::META_SETMAPMODE, W().u16(Gdi::MM_ANISOTROPIC));
    add(Wmf::META_SETWINDOWORG, W().s16(0).s16(0));
    add(Wmf::META_SETWINDOWEXT, W().s16(480).s16(640));
    add(Wmf::META_SETVIEWPORTORG, W().s16(0).s16(0));
    add(Wmf::META_SETVIEWPORTEXT, W().s16(240).s16(320));
    add(Wmf::META_SETBKCOLOR, W().u32(0x00FFEEDD));
    add(Wmf::META_SETTEXTCOLOR, W().u32(0x00102030));
    add(Wmf::META_SETBKMODE, W().u16(Gdi::OPAQUE));
    add(Wmf::META_SETPOLYFILLMODE, W().u16(Gdi::WINDING));
    add(Wmf::META_SETTEXTALIGN, W().u16(Gdi::TA_CENTER | Gdi::TA_BASELINE));
    // Pen style, width 3 as an x and y pair, then a COLORREF laid out as 0x00BBGGRR, here pure
    // red.
    add(Wmf::META_CREATEPENINDIRECT,
        W().u16(Gdi::PS_DASH | Gdi::PS_ENDCAP_FLAT).s16(3).s16(0).u32(0x000000FF));
    add(Wmf::META_CREATEBRUSHINDIRECT, W().u16(Gdi::BS_HATCHED).u32(0x0000FF00).u16(Gdi::HS_DIAGCROSS));
    // 16-bit LOGFONT: height -40, width 0, escapement 450 in tenths of a degree, orientation 0,
    // weight 700, italic, underline, no strikeout; the u32 fills the four byte-sized precision and
    // quality fields, then pitch and family and the zero-ended face name.
    add(Wmf::META_CREATEFONTINDIRECT,
        W().s16(-40).s16(0).s16(450).s16(0).s16(700).u8(1).u8(1).u8(0).u32(0).u8(0).bytes("Serif").u8(0));
    add(Wmf::META_DIBCREATEPATTERNBRUSH, W().u16(Gdi::BS_DIBPATTERNPT).u16(0).bytes(dib));
    // The empty pattern brush, palette and region records still take object table slots, so their
    // parsers meet records with nothing in them.
    add(Wmf::META_CREATEPATTERNBRUSH, W().u32(0));
    add(Wmf::META_CREATEPALETTE, W().u16(0x300).u16(0));
    add(Wmf::META_CREATEREGION, W().u32(0));
    // Object indices follow creation order from 0, so this selects the pen, the hatched brush, the
    // font and then the DIB pattern brush, which replaces the hatched one.
    for (quint16 object = 0; object < 4; ++object)
        add(Wmf::META_SELECTOBJECT, W().u16(object));
    add(Wmf::META_SAVEDC, W());
    add(Wmf::META_MOVETO, W().s16(10).s16(10));
    add(Wmf::META_LINETO, W().s16(100).s16(200));
    // Rectangle parameters come bottom, right, top, left: this one is (20,20) to (120,120).
    add(Wmf::META_RECTANGLE, W().s16(120).s16(120).s16(20).s16(20));
    add(Wmf::META_ELLIPSE, W().s16(220).s16(320).s16(130).s16(140));
    // Corner height 20 and width 30 come first, then bottom 300, right 300, top 230, left 150.
    add(Wmf::META_ROUNDRECT, W().s16(20).s16(30).s16(300).s16(300).s16(230).s16(150));
    // Restores the state saved by META_SAVEDC above, the most recent one.
    add(Wmf::META_RESTOREDC, W().s16(-1));
    // Unlike the other records, polygon points store x before y, after a point count.
    add(Wmf::META_POLYGON, W().u16(3).s16(400).s16(20).s16(500).s16(120).s16(380).s16(100));
    add(Wmf::META_POLYLINE, W().u16(3).s16(400).s16(200).s16(500).s16(220).s16(420).s16(260));
    // Two polygons of 3 points each, the counts first and then all 6 points.
    add(Wmf::META_POLYPOLYGON,
        W().u16(2)
            .u16(3)
            .u16(3)
            .s16(10)
            .s16(300)
            .s16(90)
            .s16(300)
            .s16(50)
            .s16(380)
            .s16(20)
            .s16(320)
            .s16(80)
            .s16(320)
            .s16(50)
            .s16(360));
    add(Wmf::META_TEXTOUT, W().bytes(wmfTextOut(QPoint(320, 400), "Zembrel")));
    // y 440, x 100, 2 characters, ETO_OPAQUE so the clip rectangle (left, top, right, bottom) is
    // present; "Fe" needs no pad byte.
    add(Wmf::META_EXTTEXTOUT,
        W().s16(440).s16(100).u16(2).u16(Gdi::ETO_OPAQUE).s16(90).s16(420).s16(160).s16(450).bytes("Fe"));
    // Raster operation, then height, width, y, x: a 40 x 40 brush fill at x 560, y 420.
    add(Wmf::META_PATBLT, W().u32(Gdi::PATCOPY).s16(40).s16(40).s16(420).s16(560));
    // Source 8 x 8 from (0,0) stretched to 64 x 64 at x 560, y 400; the 0 selects RGB colour use.
    add(Wmf::META_STRETCHDIB,
        W().u32(Gdi::SRCCOPY)
            .u16(0)
            .s16(8)
            .s16(8)
            .s16(0)
            .s16(0)
            .s16(64)
            .s16(64)
            .s16(400)
            .s16(560)
            .bytes(dib));
    // The top-left 4 x 4 of the tile stretched to 32 x 32 at x 600, y 10.
    add(Wmf::META_DIBSTRETCHBLT,
        W().u32(Gdi::SRCCOPY).s16(4).s16(4).s16(0).s16(0).s16(32).s16(32).s16(10).s16(600).bytes(dib));
    // The whole 8 x 8 tile copied unscaled to x 600, y 60.
    add(Wmf::META_DIBBITBLT, W().u32(Gdi::SRCCOPY).s16(0).s16(0).s16(8).s16(8).s16(60).s16(600).bytes(dib));
    // Deletes the hatched brush (object 1), which the pattern brush has already replaced.
    add(Wmf::META_DELETEOBJECT, W().u16(1));
    return wmf.finish(8);
}

// A metafile without a placeable header: its window gives its size.
QByteArray windowWmf()
{
    WmfWriter wmf;
    // y comes first: origin x -20, y -10 and extent 80 wide, 60 high, from which a reader must
    // work out the picture's size.
    wmf.add(Wmf::META_SETWINDOWORG, W().s16(-10).s16(-20).data());
    wmf.add(Wmf::META_SETWINDOWEXT, W().s16(60).s16(80).data());
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, W().u16(Gdi::BS_SOLID).u32(0x00336699).u16(0).data());
    wmf.add(Wmf::META_SELECTOBJECT, W().u16(0).data());
    wmf.add(Wmf::META_ELLIPSE, W().s16(30).s16(50).s16(0).s16(0).data());
    return wmf.finish(2);
}

// The offsets and sizes of a bitmap that follows a record's fixed part,
// counted from the record's start.
W dibFields(quint32 fixedBytes, const QByteArray &dib)
{
    // Four u32s: header offset, header-with-palette size, pixel offset and pixel size; with
    // fixedBytes 100 and a 104-byte info part the pixels sit at 204 and take the rest of the DIB.
    const quint32 infoBytes = dibInfoBytes(dib);
    return std::move(
        W().u32(fixedBytes).u32(infoBytes).u32(fixedBytes + infoBytes).u32(quint32(dib.size()) - infoBytes));
}

W box(QRect rect)
{
    // EMF boxes end one past the last pixel while QRect::right() is inclusive, so QRect(10, 10,
    // 50, 40) is written as 10, 10, 60, 50.
    return std::move(W().s32(rect.left()).s32(rect.top()).s32(rect.right() + 1).s32(rect.bottom() + 1));
}

// Every record the player draws.
QByteArray everyRecordEmf()
{
    // The bitmap offsets count from the record's start, so they must include the type and size
    // words that EmfWriter adds.
    constexpr quint32 RecordHeader = Emf::RecordHeaderBytes;
    EmfWriter emf(QRect(0, 0, 320, 240));
    const QByteArray dib = writeDib(tile(8, QImage::Format_Indexed8));
    // The zeroed bounds rectangle that many drawing records begin with.
    const QByteArray noBounds(16, '\0');
    const auto add = [&emf](Emf::RecordType type, const W &parameters) { emf.add(type, parameters.data()); };
    add(Emf::EMR_SETMAPMODE, W().u32(Gdi::MM_ISOTROPIC));
    add(Emf::EMR_SETWINDOWORGEX, W().s32(0).s32(0));
    add(Emf::EMR_SETWINDOWEXTEX, W().s32(320).s32(240));
    add(Emf::EMR_SETVIEWPORTORGEX, W().s32(0).s32(0));
    add(Emf::EMR_SETVIEWPORTEXTEX, W().s32(320).s32(240));
    add(Emf::EMR_SETBKMODE, W().u32(Gdi::TRANSPARENT));
    add(Emf::EMR_SETPOLYFILLMODE, W().u32(Gdi::ALTERNATE));
    add(Emf::EMR_SETTEXTALIGN, W().u32(Gdi::TA_RIGHT | Gdi::TA_BOTTOM));
    add(Emf::EMR_SETTEXTCOLOR, W().u32(0x00204060));
    add(Emf::EMR_SETBKCOLOR, W().u32(0x00E0F0FF));
    // Object 1: dotted style, width 2 (an x and y pair), then the colour.
    add(Emf::EMR_CREATEPEN, W().u32(1).u32(Gdi::PS_DOT).s32(2).s32(0).u32(0x00800000));
    // Object 2: four zero bitmap offset and size fields, since a solid brush needs no bitmap, then
    // style, width 4, brush style, colour, hatch and zero style entries.
    add(Emf::EMR_EXTCREATEPEN,
        W().u32(2)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(Gdi::PS_GEOMETRIC | Gdi::PS_JOIN_MITER)
            .u32(4)
            .u32(Gdi::BS_SOLID)
            .u32(0x00008000)
            .u32(0)
            .u32(0));
    add(Emf::EMR_CREATEBRUSHINDIRECT, W().u32(3).u32(Gdi::BS_HATCHED).u32(0x000000C0).u32(Gdi::HS_CROSS));
    // The fixed part after the header is 24 bytes: index 4, colour use and the four bitmap fields,
    // so the DIB starts right after them.
    add(Emf::EMR_CREATEDIBPATTERNBRUSHPT,
        W().u32(4).u32(0).bytes(dibFields(RecordHeader + 24, dib).data()).bytes(dib));
    // writeDib runs twice on the same tile, once for the field sizes and once for the bytes that
    // follow.
    add(Emf::EMR_CREATEMONOBRUSH,
        W().u32(5)
            .u32(0)
            .bytes(dibFields(RecordHeader + 24, writeDib(tile(8, QImage::Format_Mono))).data())
            .bytes(writeDib(tile(8, QImage::Format_Mono))));
    // Object 6, a LOGFONTW: height -24, escapement -300, weight 400, strikeout set; the u32 fills
    // four byte fields, and the face name field is 32 wide characters, 64 bytes.
    add(Emf::EMR_EXTCREATEFONTINDIRECTW,
        W().u32(6)
            .s32(-24)
            .s32(0)
            .s32(-300)
            .s32(0)
            .s32(400)
            .u8(0)
            .u8(0)
            .u8(1)
            .u8(0)
            .u32(0)
            .bytes(wide(QStringLiteral("Sans")))
            .bytes(QByteArray(64 - 8, '\0')));
    // Selects pen 1, brush 3 and font 6, then a stock grey brush marked by the high flag bit,
    // which replaces brush 3.
    for (quint32 object : {1u, 3u, 6u, Gdi::StockObjectFlag | Gdi::GRAY_BRUSH})
        add(Emf::EMR_SELECTOBJECT, W().u32(object));
    add(Emf::EMR_SAVEDC, W());
    add(Emf::EMR_MOVETOEX, W().s32(5).s32(5));
    add(Emf::EMR_LINETO, W().s32(100).s32(60));
    add(Emf::EMR_RECTANGLE, box(QRect(10, 10, 50, 40)));
    add(Emf::EMR_ELLIPSE, box(QRect(70, 10, 50, 40)));
    add(Emf::EMR_ROUNDRECT, box(QRect(130, 10, 50, 40)).s32(12).s32(8));
    add(Emf::EMR_RESTOREDC, W().s32(1));
    // The extended pen and the DIB pattern brush draw the polygons that follow.
    add(Emf::EMR_SELECTOBJECT, W().u32(2));
    add(Emf::EMR_SELECTOBJECT, W().u32(4));
    // Writes each point as two s32 when pointBytes is 8, otherwise as two s16.
    const auto points = [](int pointBytes, std::initializer_list<QPoint> list) {
        W data;
        for (const QPoint p : list) {
            if (pointBytes == 8)
                data.s32(p.x()).s32(p.y());
            else
                data.s16(qint16(p.x())).s16(qint16(p.y()));
        }
        return data.data();
    };
    const std::initializer_list<QPoint> four {{200, 10}, {260, 20}, {250, 60}, {210, 50}};
    for (const auto type : {Emf::EMR_POLYGON, Emf::EMR_POLYLINE, Emf::EMR_POLYLINETO, Emf::EMR_POLYBEZIER,
             Emf::EMR_POLYBEZIERTO})
        emf.add(type, noBounds + W().u32(4).data() + points(8, four));
    for (const auto type : {Emf::EMR_POLYGON16, Emf::EMR_POLYLINE16, Emf::EMR_POLYLINETO16,
             Emf::EMR_POLYBEZIER16, Emf::EMR_POLYBEZIERTO16})
        emf.add(type, noBounds + W().u32(4).data() + points(4, four));
    const std::initializer_list<QPoint> two {{10, 80}, {60, 80}, {35, 120}, {20, 90}, {50, 90}, {35, 110}};
    for (const auto type : {Emf::EMR_POLYPOLYGON, Emf::EMR_POLYPOLYLINE})
        emf.add(type, noBounds + W().u32(2).u32(6).u32(3).u32(3).data() + points(8, two));
    for (const auto type : {Emf::EMR_POLYPOLYGON16, Emf::EMR_POLYPOLYLINE16})
        emf.add(type, noBounds + W().u32(2).u32(6).u32(3).u32(3).data() + points(4, two));
    // Bounds 16, graphics mode and two scales 12, reference point 8, count, string offset and
    // options 12, rectangle 16 and advance offset 4: 68 bytes, so the string starts right after
    // them.
    constexpr quint32 TextFixedBytes = 16 + 12 + 8 + 12 + 16 + 4;
    const auto text = [&](Emf::RecordType type, QPoint at, const QByteArray &string, int characters,
                          quint32 options) {
        // Graphics mode 1 and two zero scales, the reference point, the string offset, a 60 x 20
        // rectangle at the point and an advance offset of 0, meaning no advances.
        emf.add(type,
            noBounds +
                W().u32(1)
                    .u32(0)
                    .u32(0)
                    .s32(at.x())
                    .s32(at.y())
                    .u32(quint32(characters))
                    .u32(RecordHeader + TextFixedBytes)
                    .u32(options)
                    .bytes(box(QRect(at, QSize(60, 20))).data())
                    .u32(0)
                    .data() +
                string);
    };
    // Seven wide characters take 14 bytes; the ANSI record below takes 2 bytes for "Au".
    text(Emf::EMR_EXTTEXTOUTW, QPoint(300, 200), wide(QStringLiteral("Zembrel")), 7, 0);
    text(Emf::EMR_EXTTEXTOUTA, QPoint(100, 200), "Au", 2, Gdi::ETO_OPAQUE);
    const QByteArray transform(24, '\0');
    // Bounds 16, destination 16, operation 4, source point 8, transform 24, background colour and
    // colour use 8, bitmap fields 16: 92 bytes.
    constexpr quint32 BitBltFixedBytes = 16 + 16 + 4 + 8 + 24 + 8 + 16;
    const auto blit = [&](Emf::RecordType type, quint32 operation, const QByteArray &bitmap) {
        const bool stretch = type == Emf::EMR_STRETCHBLT;
        W fields;
        fields.bytes(noBounds).s32(150).s32(130).s32(40).s32(40).u32(operation).s32(0).s32(0).bytes(
            transform);
        // A stretch record puts the source width and height after the bitmap fields, so its bitmap
        // starts 8 bytes later.
        fields.u32(0).u32(0).bytes(
            dibFields(RecordHeader + BitBltFixedBytes + (stretch ? 8 : 0), bitmap).data());
        if (stretch)
            fields.s32(8).s32(8);
        emf.add(type, fields.bytes(bitmap).data());
    };
    blit(Emf::EMR_BITBLT, Gdi::SRCCOPY, dib);
    blit(Emf::EMR_STRETCHBLT, Gdi::SRCCOPY, dib);
    // A PATCOPY blit whose bitmap fields are all zero, so it carries no source bitmap at all.
    add(Emf::EMR_BITBLT,
        W().bytes(noBounds)
            .s32(200)
            .s32(130)
            .s32(30)
            .s32(30)
            .u32(Gdi::PATCOPY)
            .s32(0)
            .s32(0)
            .bytes(transform)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0));
    // Bounds 16, destination point, source point and source size 24, bitmap fields 16, colour use
    // and operation 8, destination size 8: 72 bytes, in the order written below.
    constexpr quint32 StretchDibBitsFixedBytes = 16 + 24 + 16 + 8 + 8;
    add(Emf::EMR_STRETCHDIBITS,
        W().bytes(noBounds)
            .s32(250)
            .s32(130)
            .s32(0)
            .s32(0)
            .s32(8)
            .s32(8)
            .bytes(dibFields(RecordHeader + StretchDibBitsFixedBytes, dib).data())
            .u32(0)
            .u32(Gdi::SRCCOPY)
            .s32(50)
            .s32(50)
            .bytes(dib));
    // Brush 3 is no longer selected, as the stock brush replaced it.
    add(Emf::EMR_DELETEOBJECT, W().u32(3));
    return emf.finish(8);
}

// Six floats in row order m11, m12, m21, m22, dx, dy; a point maps to x*m11 + y*m21 + dx and x*m12
// + y*m22 + dy.
W xform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return std::move(W().f32(m11).f32(m12).f32(m21).f32(m22).f32(dx).f32(dy));
}

// Paths filled, stroked, widened and clipped to, in a turned and scaled
// world, with rectangles and a region clipping them.
QByteArray pathsEmf()
{
    EmfWriter emf(QRect(0, 0, 200, 160));
    const QByteArray noBounds(16, '\0');
    const auto add = [&emf](Emf::RecordType type, const W &parameters) { emf.add(type, parameters.data()); };
    add(Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_SOLID).u32(0x00C08040).u32(0));
    add(Emf::EMR_CREATEPEN, W().u32(2).u32(Gdi::PS_SOLID).s32(6).s32(0).u32(0x00402080));
    add(Emf::EMR_SELECTOBJECT, W().u32(1));
    add(Emf::EMR_SELECTOBJECT, W().u32(2));
    add(Emf::EMR_SAVEDC, W());
    // Since 0.8² + 0.6² = 1 this is a pure turn plus a shift of (60, -10), left-multiplied onto
    // the current transform.
    add(Emf::EMR_MODIFYWORLDTRANSFORM, xform(0.8f, 0.6f, -0.6f, 0.8f, 60, -10).u32(Gdi::MWT_LEFTMULTIPLY));
    add(Emf::EMR_SETPOLYFILLMODE, W().u32(Gdi::WINDING));
    add(Emf::EMR_BEGINPATH, W());
    add(Emf::EMR_MOVETOEX, W().s32(10).s32(10));
    add(Emf::EMR_LINETO, W().s32(90).s32(10));
    // Three points after the current point make one cubic segment: two controls and the end point.
    add(Emf::EMR_POLYBEZIERTO16, W().bytes(noBounds).u32(3).s16(120).s16(40).s16(60).s16(90).s16(10).s16(60));
    add(Emf::EMR_CLOSEFIGURE, W());
    add(Emf::EMR_RECTANGLE, box(QRect(30, 30, 30, 20)));
    add(Emf::EMR_ELLIPSE, box(QRect(100, 60, 40, 30)));
    add(Emf::EMR_ENDPATH, W());
    add(Emf::EMR_STROKEANDFILLPATH, W().bytes(noBounds));
    // Undoes the turn and the winding fill mode set after EMR_SAVEDC.
    add(Emf::EMR_RESTOREDC, W().s32(-1));
    add(Emf::EMR_BEGINPATH, W());
    add(Emf::EMR_POLYGON16, W().bytes(noBounds).u32(3).s16(10).s16(150).s16(80).s16(100).s16(150).s16(150));
    add(Emf::EMR_ENDPATH, W());
    // The triangle path is flattened, widened by the selected pen of width 6, and the outline that
    // results is filled.
    add(Emf::EMR_FLATTENPATH, W());
    add(Emf::EMR_WIDENPATH, W());
    add(Emf::EMR_FILLPATH, W().bytes(noBounds));
    add(Emf::EMR_BEGINPATH, W());
    add(Emf::EMR_ELLIPSE, box(QRect(120, 90, 70, 60)));
    add(Emf::EMR_ENDPATH, W());
    // The ellipse path becomes the clip, which the two rectangles and the offset of (-4, 2) then
    // change.
    add(Emf::EMR_SELECTCLIPPATH, W().u32(Gdi::RGN_COPY));
    add(Emf::EMR_INTERSECTCLIPRECT, box(QRect(100, 80, 90, 70)));
    add(Emf::EMR_EXCLUDECLIPRECT, box(QRect(150, 110, 10, 10)));
    add(Emf::EMR_OFFSETCLIPRGN, W().s32(-4).s32(2));
    add(Emf::EMR_RECTANGLE, box(QRect(100, 80, 100, 80)));
    W region;
    // Region data header: its size 32, type 1, 2 rectangles, 32 bytes of rectangles, the bounds;
    // then two overlapping rectangles, 64 bytes in all.
    region.u32(32).u32(1).u32(2).u32(32).bytes(box(QRect(0, 0, 200, 160)).data());
    region.bytes(box(QRect(5, 5, 40, 30)).data()).bytes(box(QRect(20, 20, 40, 30)).data());
    add(Emf::EMR_EXTSELECTCLIPRGN,
        W().u32(quint32(region.data().size())).u32(Gdi::RGN_XOR).bytes(region.data()));
    // The path is aborted before it ends, so the stroke that follows has no path to draw.
    add(Emf::EMR_BEGINPATH, W());
    add(Emf::EMR_RECTANGLE, box(QRect(0, 0, 200, 160)));
    add(Emf::EMR_ABORTPATH, W());
    add(Emf::EMR_STROKEPATH, W().bytes(noBounds));
    add(Emf::EMR_RECTANGLE, box(QRect(0, 0, 200, 160)));
    // A region of 0 bytes with RGN_COPY takes the clip back to the default.
    add(Emf::EMR_EXTSELECTCLIPRGN, W().u32(0).u32(Gdi::RGN_COPY));
    add(Emf::EMR_SETWORLDTRANSFORM, xform(1, 0, 0, 1, 0, 0));
    return emf.finish(4);
}

// Arcs, chords and pies both ways round, ArcTo, AngleArc and PolyDraw.
QByteArray arcsEmf()
{
    EmfWriter emf(QRect(0, 0, 200, 160));
    const QByteArray noBounds(16, '\0');
    const auto add = [&emf](Emf::RecordType type, const W &parameters) { emf.add(type, parameters.data()); };
    add(Emf::EMR_CREATEBRUSHINDIRECT, W().u32(1).u32(Gdi::BS_HATCHED).u32(0x000080FF).u32(Gdi::HS_BDIAGONAL));
    add(Emf::EMR_SELECTOBJECT, W().u32(1));
    // The clockwise pass draws one row lower, at y 80, so the two rows do not overlap.
    for (const quint32 direction : {Gdi::AD_COUNTERCLOCKWISE, Gdi::AD_CLOCKWISE}) {
        add(Emf::EMR_SETARCDIRECTION, W().u32(direction));
        const int y = direction == Gdi::AD_CLOCKWISE ? 80 : 0;
        // After the box come the start and end radial points, here (60, y+30) and (30, y).
        add(Emf::EMR_ARC, box(QRect(0, y, 60, 60)).s32(60).s32(y + 30).s32(30).s32(y));
        add(Emf::EMR_CHORD, box(QRect(70, y, 60, 60)).s32(130).s32(y + 30).s32(70).s32(y + 60));
        add(Emf::EMR_PIE, box(QRect(140, y, 60, 60)).s32(200).s32(y).s32(140).s32(y + 10));
    }
    add(Emf::EMR_MOVETOEX, W().s32(10).s32(150));
    add(Emf::EMR_ARCTO, box(QRect(20, 120, 40, 40)).s32(60).s32(140).s32(40).s32(120));
    // Centre (100, 140), radius 15, start angle 30 and sweep 250 degrees, joined by a line from
    // the current position.
    add(Emf::EMR_ANGLEARC, W().s32(100).s32(140).u32(15).f32(30).f32(250));
    // Five points, then one type byte each: a move, a line and three Bézier points forming one
    // cubic, the last also closing the figure.
    add(Emf::EMR_POLYDRAW16,
        W().bytes(noBounds)
            .u32(5)
            .s16(150)
            .s16(120)
            .s16(190)
            .s16(120)
            .s16(190)
            .s16(150)
            .s16(160)
            .s16(130)
            .s16(150)
            .s16(155)
            .u8(Gdi::PT_MOVETO)
            .u8(Gdi::PT_LINETO)
            .u8(Gdi::PT_BEZIERTO)
            .u8(Gdi::PT_BEZIERTO)
            .u8(Gdi::PT_BEZIERTO | Gdi::PT_CLOSEFIGURE));
    // The same record with 32-bit points: one move and one line across the top.
    add(Emf::EMR_POLYDRAW,
        W().bytes(noBounds).u32(2).s32(5).s32(5).s32(195).s32(5).u8(Gdi::PT_MOVETO).u8(Gdi::PT_LINETO));
    return emf.finish(2);
}

// Text placed by its advances, from the current position, turned by the
// world; a dashed pen; bitmaps laid with a colour key and with alpha.
QByteArray textAndBlendsEmf()
{
    constexpr quint32 RecordHeader = Emf::RecordHeaderBytes;
    EmfWriter emf(QRect(0, 0, 200, 160));
    const QByteArray noBounds(16, '\0');
    const auto add = [&emf](Emf::RecordType type, const W &parameters) { emf.add(type, parameters.data()); };
    add(Emf::EMR_EXTCREATEFONTINDIRECTW,
        W().u32(1)
            .s32(20)
            .s32(0)
            .s32(0)
            .s32(0)
            .s32(700)
            .u8(1)
            .u8(1)
            .u8(0)
            .u8(0)
            .u32(0x31000000)
            .bytes(wide(QStringLiteral("Courier New")))
            .bytes(QByteArray(64 - 22, '\0')));
    add(Emf::EMR_SELECTOBJECT, W().u32(1));
    // With TA_UPDATECP the text starts at the current position and moves it, so the zero reference
    // points below are not used and the second string follows the first.
    add(Emf::EMR_SETTEXTALIGN, W().u32(Gdi::TA_UPDATECP | Gdi::TA_BASELINE));
    add(Emf::EMR_MOVETOEX, W().s32(10).s32(30));
    constexpr quint32 TextFixedBytes = 16 + 12 + 8 + 12 + 16 + 4;
    const QByteArray string = wide(QStringLiteral("Fe"));
    // With ETO_PDY advances come as x,y pairs; the string's 4 bytes sit at offset header + 68, so
    // the advances start at header + 72: (30, 0) and (25, 4).
    for (int i = 0; i < 2; ++i)
        add(Emf::EMR_EXTTEXTOUTW,
            W().bytes(noBounds)
                .u32(1)
                .u32(0)
                .u32(0)
                .s32(0)
                .s32(0)
                .u32(2)
                .u32(RecordHeader + TextFixedBytes)
                .u32(Gdi::ETO_PDY)
                .bytes(box(QRect(0, 0, 0, 0)).data())
                .u32(RecordHeader + TextFixedBytes + 4)
                .bytes(string)
                .s32(30)
                .s32(0)
                .s32(25)
                .s32(4));
    // Maps (x, y) to (y, 160 - x), a quarter turn: the reference point (60, 150) lands at (150,
    // 100).
    add(Emf::EMR_SETWORLDTRANSFORM, xform(0, -1, 1, 0, 0, 160));
    add(Emf::EMR_SETTEXTALIGN, W().u32(Gdi::TA_CENTER));
    add(Emf::EMR_EXTTEXTOUTW,
        W().bytes(noBounds)
            .u32(1)
            .u32(0)
            .u32(0)
            .s32(60)
            .s32(150)
            .u32(2)
            .u32(RecordHeader + TextFixedBytes)
            .u32(0)
            .bytes(box(QRect(0, 0, 0, 0)).data())
            .u32(0)
            .bytes(string));
    // With MWT_IDENTITY the matrix written is not used; the world transform goes back to identity.
    add(Emf::EMR_MODIFYWORLDTRANSFORM, xform(1, 0, 0, 1, 0, 0).u32(Gdi::MWT_IDENTITY));
    // Object 2 with a user dash style: width 3, then 3 style entries of 8, 3 and 2.
    add(Emf::EMR_EXTCREATEPEN,
        W().u32(2)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(Gdi::PS_GEOMETRIC | Gdi::PS_USERSTYLE)
            .u32(3)
            .u32(Gdi::BS_SOLID)
            .u32(0x00206020)
            .u32(0)
            .u32(3)
            .u32(8)
            .u32(3)
            .u32(2));
    add(Emf::EMR_SELECTOBJECT, W().u32(2));
    add(Emf::EMR_MOVETOEX, W().s32(10).s32(60));
    add(Emf::EMR_LINETO, W().s32(190).s32(70));
    const QByteArray transform(24, '\0');
    // The 92 bytes of a plain blit plus the source width and height.
    constexpr quint32 StretchBltFixedBytes = 16 + 16 + 4 + 8 + 24 + 8 + 16 + 8;
    const auto blit = [&](Emf::RecordType type, quint32 operation, QPoint at, const QByteArray &bitmap) {
        add(type,
            W().bytes(noBounds)
                .s32(at.x())
                .s32(at.y())
                .s32(40)
                .s32(40)
                .u32(operation)
                .s32(0)
                .s32(0)
                .bytes(transform)
                .u32(0)
                .u32(0)
                .bytes(dibFields(RecordHeader + StretchBltFixedBytes, bitmap).data())
                .s32(8)
                .s32(8)
                .bytes(bitmap));
    };
    // For this record the operation field carries a colour value instead of a raster operation.
    blit(Emf::EMR_TRANSPARENTBLT, 0x002828C8, QPoint(10, 100), writeDib(tile(8, QImage::Format_Indexed8)));
    W argb;
    // An 8 x 8, 32-bit uncompressed header with a pixel size of 256 = 64 x 4; each pixel is blue,
    // green, red, alpha, with alpha at most 63 * 4 = 252.
    argb.u32(40).s32(8).s32(8).u16(1).u16(32).u32(0).u32(256).s32(0).s32(0).u32(0).u32(0);
    for (int i = 0; i < 64; ++i)
        argb.u8(quint8(i * 2)).u8(0).u8(quint8(i)).u8(quint8(i * 4));
    // The two blends use different blend values in the operation field, one on the 32-bit bitmap
    // built above and one on an 8-bit tile.
    blit(Emf::EMR_ALPHABLEND, 0x01800000, QPoint(60, 100), argb.data());
    blit(Emf::EMR_ALPHABLEND, 0x00400000, QPoint(110, 100), writeDib(tile(8, QImage::Format_Indexed8)));
    return emf.finish(3);
}

// Arcs, chords and pies, and clipping to rectangles.
QByteArray arcsAndClipsWmf()
{
    WmfWriter wmf(QRect(0, 0, 200, 160), 96);
    const auto add = [&wmf](Wmf::Function function, const W &parameters) {
        wmf.add(function, parameters.data());
    };
    add(Wmf::META_CREATEBRUSHINDIRECT, W().u16(Gdi::BS_SOLID).u32(0x0040A0C0).u16(0));
    add(Wmf::META_SELECTOBJECT, W().u16(0));
    // Bottom, right, top, left: keeps (10,10) to (190,150), then removes (80,60) to (100,80).
    add(Wmf::META_INTERSECTCLIPRECT, W().s16(150).s16(190).s16(10).s16(10));
    add(Wmf::META_EXCLUDECLIPRECT, W().s16(80).s16(100).s16(60).s16(80));
    add(Wmf::META_OFFSETCLIPRGN, W().s16(3).s16(-2));
    // End point (30,0), start point (60,30), then the box (0,0) to (60,60), all y before x.
    add(Wmf::META_ARC, W().s16(0).s16(30).s16(30).s16(60).s16(60).s16(60).s16(0).s16(0));
    add(Wmf::META_CHORD, W().s16(60).s16(70).s16(30).s16(130).s16(60).s16(130).s16(0).s16(70));
    add(Wmf::META_PIE, W().s16(10).s16(140).s16(0).s16(200).s16(60).s16(200).s16(0).s16(140));
    // No options so no rectangle; "Au" is followed by one 16-bit advance per character, 40 and 20.
    add(Wmf::META_EXTTEXTOUT, W().s16(120).s16(20).u16(2).u16(0).bytes("Au").s16(40).s16(20));
    return wmf.finish(1);
}

// A seed's path below the corpus folder and the function that makes its bytes.
struct Seed
{
    const char *path; // inside the corpus folder
    std::function<QByteArray()> make;
};

const Seed Seeds[] = {
    {"wmf/every-record.wmf", everyRecordWmf},
    {"wmf/window.wmf", windowWmf},
    {"emf/every-record.emf", everyRecordEmf},
    {"emf/paths.emf", pathsEmf},
    {"emf/arcs.emf", arcsEmf},
    {"emf/text-and-blends.emf", textAndBlendsEmf},
    {"wmf/arcs-and-clips.wmf", arcsAndClipsWmf},
    {"gif/interlaced-transparent.gif", interlacedGif},
    {"jpeg/grey.jpg", [] { return writeJpeg(tile(24), JpegColors::Grayscale, 75); }},
    {"jpeg/cmyk.jpg", [] { return writeJpeg(tile(24), JpegColors::AdobeCmyk, 75); }},
    {"bmp/rle8.bmp", [] { return runLengthBmp(false); }},
    {"bmp/rle4.bmp", [] { return runLengthBmp(true); }},
    {"bmp/mono.bmp", [] { return withQtWriter(tile(16, QImage::Format_Mono), "bmp"); }},
    {"bmp/argb.bmp", [] { return withQtWriter(tile(8, QImage::Format_ARGB32), "bmp"); }},
    {"ico/png.ico", pngIco},
};

// QSaveFile writes elsewhere and replaces the target only on commit; empty data also counts as a
// failure, so no empty seed is written.
bool save(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size() ||
        !file.commit()) {
        std::fprintf(stderr, "make-fuzz-seeds: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing the tiles needs a platform, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before any seed is drawn, as the tiles are painted through Qt.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds CORPUS-FOLDER\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    for (const Seed &seed : Seeds) {
        const QString path = corpus.filePath(QString::fromLatin1(seed.path));
        // Creates the format folder such as wmf/ first; any failure stops the run with 1, keeping
        // the seeds already written.
        if (!QDir().mkpath(QFileInfo(path).path()) || !save(path, seed.make()))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    // The metafiles that ask for the most work, where they are small enough
    // for the fuzzer to go on changing them.
    constexpr qsizetype LargestSeed = 100 * 1024;
    for (const HeavyMetafile &heavy : heavyMetafiles()) {
        const QByteArray data = heavy.make();
        const QString name = QString::fromLatin1(heavy.name);
        // The folder is named after the text following the last dot, so a name ending in .emf goes
        // under emf/.
        const QString path = corpus.filePath(name.section(QLatin1Char('.'), -1) + QLatin1Char('/') + name);
        // Metafiles above 100 KiB, 102400 bytes, are skipped without a message.
        if (data.size() > LargestSeed)
            continue;
        if (!save(path, data))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
