/*
 * Plays an enhanced metafile into a QImage. read() checks the header, sizes the picture from the
 * header's frame, then walks the records from the header's end until the end-of-file record. Each
 * record is checked against the file's length before play() looks its type up in Handlers; types
 * not listed are skipped. Handlers read their fields and pass shapes, state and selected objects
 * to a MetafileCanvas, keeping created pens, brushes and fonts in m_objects by handle. A short
 * record, an error a handler leaves in m_error, or a spent drawing budget ends playback with a
 * message.
 */
#include "EmfPlayer.h"

#include "EmfRecords.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"

#include <QPainter>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

namespace {

// 25.4 millimetres per inch, in hundredths.
constexpr qreal HundredthsOfMillimetrePerInch = 2540;
// The picture is made at 96 pixels per inch, so a frame 2540 hundredths wide becomes 96 pixels.
constexpr qreal PicturePixelsPerInch = 96;
constexpr int PointL = 8; // two 32-bit coordinates
constexpr int PointS = 4; // two 16-bit coordinates

struct Header
{
    // readHeader adds one to the right and bottom, so bounds from 0 to 99 give a width of 100.
    QRectF bounds; // in device pixels, its last row and column included
    QRectF frame; // in hundredths of a millimetre
    QSize devicePixels;
    QSize deviceMillimetres;
    quint16 handleCount = 0;
    quint32 bytes = 0;
};

QPointF readPoint(LittleEndianReader &reader, int pointBytes = PointL)
{
    // 16-bit coordinates are read signed and widened.
    const qint32 x = pointBytes == PointL ? reader.s32() : reader.s16();
    const qint32 y = pointBytes == PointL ? reader.s32() : reader.s16();
    return {qreal(x), qreal(y)};
}

QSizeF readSize(LittleEndianReader &reader)
{
    // A size is stored like a point: width first, height second.
    const QPointF xy = readPoint(reader);
    return {xy.x(), xy.y()};
}

// Left, top, right, bottom.
QRectF readBox(LittleEndianReader &reader)
{
    // The record holds two corners; QRectF(topLeft, bottomRight) gives width right minus left,
    // with no inclusive adjustment here.
    const QPointF topLeft = readPoint(reader);
    const QPointF bottomRight = readPoint(reader);
    return QRectF(topLeft, bottomRight);
}

QPolygonF readPoints(LittleEndianReader &reader, qint64 count, int pointBytes)
{
    // The count comes from the file, so it is checked against the reader before space for that
    // many points is reserved.
    if (!reader.require(count, pointBytes))
        return {};
    QPolygonF points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        points.append(readPoint(reader, pointBytes));
    return points;
}

qreal readFloat(LittleEndianReader &reader)
{
    // The 32 bits are reinterpreted as a float, not converted from an integer.
    return std::bit_cast<float>(reader.u32());
}

QTransform readTransform(LittleEndianReader &reader)
{
    std::array<qreal, 6> m {};
    for (qreal &value : m)
        value = readFloat(reader);
    // The six floats come in the order m11, m12, m21, m22, dx, dy, the order QTransform's
    // constructor takes.
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

void skipBounds(LittleEndianReader &reader)
{
    // A four-integer bounding box that playback does not use.
    reader.skip(16);
}

QString wideText(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder.decode(bytes);
}

// A bitmap kept as its header and its pixels at two offsets in the record.
QByteArray readDibFields(LittleEndianReader &reader)
{
    // Header and pixels are joined into one buffer, header first, so the bitmap reads as one
    // block.
    const quint32 headerOffset = reader.u32();
    const quint32 headerBytes = reader.u32();
    const quint32 pixelsOffset = reader.u32();
    const quint32 pixelBytes = reader.u32();
    return reader.bytesAt(headerOffset, headerBytes).toByteArray() +
        reader.bytesAt(pixelsOffset, pixelBytes).toByteArray();
}

const GdiObject *stockObject(quint32 number)
{
    // Indexed by stock number once the stock flag is removed; slot 9 has no object, and the fonts
    // are default LogFonts.
    static const std::array<GdiObject, 20> objects {
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(255, 255, 255)}, // WHITE_BRUSH
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(192, 192, 192)}, // LTGRAY_BRUSH
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(128, 128, 128)}, // GRAY_BRUSH
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(64, 64, 64)}, // DKGRAY_BRUSH
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(0, 0, 0)}, // BLACK_BRUSH
        LogBrush {.style = Gdi::BS_NULL}, // NULL_BRUSH
        LogPen {.style = Gdi::PS_SOLID, .width = 0, .color = QColor(255, 255, 255)}, // WHITE_PEN
        LogPen {.style = Gdi::PS_SOLID, .width = 0, .color = QColor(0, 0, 0)}, // BLACK_PEN
        LogPen {.style = Gdi::PS_NULL}, // NULL_PEN
        std::monostate {}, // (none)
        LogFont {}, // OEM_FIXED_FONT
        LogFont {}, // ANSI_FIXED_FONT
        LogFont {}, // ANSI_VAR_FONT
        LogFont {}, // SYSTEM_FONT
        LogFont {}, // DEVICE_DEFAULT_FONT
        std::monostate {}, // DEFAULT_PALETTE
        LogFont {}, // SYSTEM_FIXED_FONT
        LogFont {}, // DEFAULT_GUI_FONT
        LogBrush {.style = Gdi::BS_SOLID, .color = QColor(255, 255, 255)}, // DC_BRUSH
        LogPen {.style = Gdi::PS_SOLID, .width = 0, .color = QColor(0, 0, 0)}, // DC_PEN
    };
    // Numbers past the table give null, which select() ignores.
    return number < objects.size() ? &objects[number] : nullptr;
}

QString damaged(const QString &why)
{
    return QStringLiteral("The metafile is damaged: %1.").arg(why);
}

QString readHeader(LittleEndianReader &reader, Header &header)
{
    const quint32 type = reader.u32();
    header.bytes = reader.u32();
    // The adjustment makes the last row and column count inside the bounds.
    header.bounds = readBox(reader).adjusted(0, 0, 1, 1);
    header.frame = readBox(reader);
    const quint32 signature = reader.u32();
    reader.skip(4); // version
    reader.skip(8); // file size, record count
    header.handleCount = reader.u16();
    reader.skip(14); // reserved, description, palette
    const QPointF pixels = readPoint(reader);
    const QPointF millimetres = readPoint(reader);
    header.devicePixels = QSize(int(pixels.x()), int(pixels.y()));
    header.deviceMillimetres = QSize(int(millimetres.x()), int(millimetres.y()));
    // Checked after every read, so a file too short for the header is reported as no metafile
    // rather than as damaged.
    if (!reader.ok() || type != Emf::EMR_HEADER || signature != Emf::Signature)
        return QStringLiteral("The file is not an enhanced metafile.");
    // The header size must cover the fixed header and stay inside the data, since records start at
    // that offset.
    if (header.bytes < Emf::HeaderBytes || header.bytes > reader.remaining() + reader.position())
        return damaged(QStringLiteral("its header claims %1 bytes").arg(header.bytes));
    return {};
}

// Device units per hundredth of a millimetre along one axis, from the
// reference device the file was made on; 96 dots per inch if it gives none.
qreal devicePerHundredth(int pixels, int millimetres)
{
    // For 1920 pixels over 508 mm this is 1920 / 50800, about 0.0378, the same as the 96-per-inch
    // fallback of 96 / 2540.
    if (pixels > 0 && millimetres > 0)
        return qreal(pixels) / (millimetres * 100.0);
    return PicturePixelsPerInch / HundredthsOfMillimetrePerInch;
}

} // namespace

// Positions in the records follow the record layouts of the format; every
// reader starts past the record's type and size.
const EmfPlayer::Handler EmfPlayer::Handlers[] = {
    {Emf::EMR_SETWINDOWEXTEX,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setWindowExt(readSize(r)); }},
    {Emf::EMR_SETWINDOWORGEX,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setWindowOrg(readPoint(r)); }},
    {Emf::EMR_SETVIEWPORTEXTEX,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setViewportExt(readSize(r)); }},
    {Emf::EMR_SETVIEWPORTORGEX,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setViewportOrg(readPoint(r)); }},
    {Emf::EMR_SETMAPMODE,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setMapMode(r.u32()); }},
    {Emf::EMR_SETBKMODE, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setBackgroundMode(r.u32()); }},
    {Emf::EMR_SETPOLYFILLMODE,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setPolyFillMode(r.u32()); }},
    {Emf::EMR_SETTEXTALIGN, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setTextAlign(r.u32()); }},
    {Emf::EMR_SETTEXTCOLOR,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setTextColor(Gdi::colorFromRef(r.u32())); }},
    {Emf::EMR_SETBKCOLOR,
        [](EmfPlayer &p, LittleEndianReader &r) {
            p.m_canvas.setBackgroundColor(Gdi::colorFromRef(r.u32()));
        }},
    {Emf::EMR_SAVEDC, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.save(); }},
    {Emf::EMR_RESTOREDC, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.restore(r.s32()); }},
    {Emf::EMR_SETWORLDTRANSFORM,
        [](EmfPlayer &p, LittleEndianReader &r) {
            // This record replaces the transform, so the mode is always MWT_SET.
            p.m_canvas.setWorldTransform(readTransform(r), Gdi::MWT_SET);
        }},
    {Emf::EMR_MODIFYWORLDTRANSFORM,
        [](EmfPlayer &p, LittleEndianReader &r) {
            // Read into a local first because the mode follows the six floats in the record, and
            // the order in which function arguments are evaluated is unspecified.
            const QTransform transform = readTransform(r);
            p.m_canvas.setWorldTransform(transform, r.u32());
        }},
    {Emf::EMR_INTERSECTCLIPRECT,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.intersectClip(readBox(r)); }},
    {Emf::EMR_EXCLUDECLIPRECT,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.excludeClip(readBox(r)); }},
    {Emf::EMR_OFFSETCLIPRGN,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.offsetClip(readPoint(r)); }},
    {Emf::EMR_EXTSELECTCLIPRGN, [](EmfPlayer &p, LittleEndianReader &r) { p.clipRegion(r); }},
    {Emf::EMR_BEGINPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.beginPath(); }},
    {Emf::EMR_ENDPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.endPath(); }},
    {Emf::EMR_CLOSEFIGURE, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.closeFigure(); }},
    {Emf::EMR_ABORTPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.abortPath(); }},
    {Emf::EMR_FILLPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.drawPath(true, false); }},
    {Emf::EMR_STROKEPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.drawPath(false, true); }},
    {Emf::EMR_STROKEANDFILLPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.drawPath(true, true); }},
    {Emf::EMR_FLATTENPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.flattenPath(); }},
    {Emf::EMR_WIDENPATH, [](EmfPlayer &p, LittleEndianReader &) { p.m_canvas.widenPath(); }},
    {Emf::EMR_SELECTCLIPPATH,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.selectClipPath(r.u32()); }},
    {Emf::EMR_SETARCDIRECTION,
        [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setArcDirection(r.u32()); }},
    {Emf::EMR_ARC, [](EmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Arc); }},
    {Emf::EMR_CHORD, [](EmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Chord); }},
    {Emf::EMR_PIE, [](EmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Pie); }},
    {Emf::EMR_ARCTO,
        [](EmfPlayer &p, LittleEndianReader &r) {
            // Start is read into a local before the end point is read in the call, keeping the
            // reads in record order.
            const QRectF box = readBox(r);
            const QPointF start = readPoint(r);
            p.m_canvas.arcTo(box, start, readPoint(r));
        }},
    {Emf::EMR_ANGLEARC,
        [](EmfPlayer &p, LittleEndianReader &r) {
            const QPointF centre = readPoint(r);
            // The radius is an unsigned integer; the start and sweep angles are floats, read in
            // that order before the call.
            const qreal radius = r.u32();
            const qreal start = readFloat(r);
            p.m_canvas.angleArc(centre, radius, start, readFloat(r));
        }},
    {Emf::EMR_POLYDRAW, [](EmfPlayer &p, LittleEndianReader &r) { p.polyDraw(r, PointL); }},
    {Emf::EMR_POLYDRAW16, [](EmfPlayer &p, LittleEndianReader &r) { p.polyDraw(r, PointS); }},
    {Emf::EMR_MOVETOEX, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.moveTo(readPoint(r)); }},
    {Emf::EMR_LINETO, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.lineTo(readPoint(r)); }},
    {Emf::EMR_RECTANGLE, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.rectangle(readBox(r)); }},
    {Emf::EMR_ELLIPSE, [](EmfPlayer &p, LittleEndianReader &r) { p.m_canvas.ellipse(readBox(r)); }},
    {Emf::EMR_ROUNDRECT,
        [](EmfPlayer &p, LittleEndianReader &r) {
            // The box is read before the corner size for the same reason of argument order.
            const QRectF box = readBox(r);
            p.m_canvas.roundRect(box, readSize(r));
        }},
    {Emf::EMR_POLYGON,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Polygon, PointL); }},
    {Emf::EMR_POLYLINE,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Polyline, PointL); }},
    {Emf::EMR_POLYLINETO,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::PolylineTo, PointL); }},
    {Emf::EMR_POLYBEZIER,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Bezier, PointL); }},
    {Emf::EMR_POLYBEZIERTO,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::BezierTo, PointL); }},
    {Emf::EMR_POLYGON16,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Polygon, PointS); }},
    {Emf::EMR_POLYLINE16,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Polyline, PointS); }},
    {Emf::EMR_POLYLINETO16,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::PolylineTo, PointS); }},
    {Emf::EMR_POLYBEZIER16,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::Bezier, PointS); }},
    {Emf::EMR_POLYBEZIERTO16,
        [](EmfPlayer &p, LittleEndianReader &r) { p.poly(r, MetafileCanvas::Shape::BezierTo, PointS); }},
    {Emf::EMR_POLYPOLYLINE, [](EmfPlayer &p, LittleEndianReader &r) { p.polyPoly(r, false, PointL); }},
    {Emf::EMR_POLYPOLYGON, [](EmfPlayer &p, LittleEndianReader &r) { p.polyPoly(r, true, PointL); }},
    {Emf::EMR_POLYPOLYLINE16, [](EmfPlayer &p, LittleEndianReader &r) { p.polyPoly(r, false, PointS); }},
    {Emf::EMR_POLYPOLYGON16, [](EmfPlayer &p, LittleEndianReader &r) { p.polyPoly(r, true, PointS); }},
    {Emf::EMR_EXTTEXTOUTA, [](EmfPlayer &p, LittleEndianReader &r) { p.text(r, false); }},
    {Emf::EMR_EXTTEXTOUTW, [](EmfPlayer &p, LittleEndianReader &r) { p.text(r, true); }},
    {Emf::EMR_SELECTOBJECT, [](EmfPlayer &p, LittleEndianReader &r) { p.select(r.u32()); }},
    {Emf::EMR_DELETEOBJECT, [](EmfPlayer &p, LittleEndianReader &r) { p.m_objects.remove(r.u32()); }},
    {Emf::EMR_CREATEPEN,
        [](EmfPlayer &p, LittleEndianReader &r) {
            const quint32 index = r.u32();
            const quint32 style = r.u32();
            const qint32 width = r.s32();
            r.s32(); // unused height of the width
            // The absolute value makes a negative width draw as positive.
            p.create(index, LogPen {style, std::abs(qreal(width)), Gdi::colorFromRef(r.u32()), {}});
        }},
    {Emf::EMR_EXTCREATEPEN,
        [](EmfPlayer &p, LittleEndianReader &r) {
            const quint32 index = r.u32();
            r.skip(16); // the bitmap of a patterned pen, which is drawn solid
            quint32 style = r.u32();
            const quint32 width = r.u32();
            // A pen whose brush style is null is drawn as a null pen, whatever its own style.
            if (r.u32() == Gdi::BS_NULL)
                style = Gdi::PS_NULL;
            // A cosmetic pen is one pixel wide whatever its width says.
            const qreal logicalWidth = (style & Gdi::PS_GEOMETRIC) ? qreal(width) : 0;
            const QColor color = Gdi::colorFromRef(r.u32());
            r.u32(); // hatch
            // The dashes are read only when the reader accepts count entries of 4 bytes; otherwise
            // the pen has none.
            const quint32 count = r.u32();
            QList<qreal> dashes;
            if (r.require(count, 4))
                for (quint32 i = 0; i < count; ++i)
                    dashes.append(r.u32());
            p.create(index, LogPen {style, logicalWidth, color, dashes});
        }},
    {Emf::EMR_CREATEBRUSHINDIRECT,
        [](EmfPlayer &p, LittleEndianReader &r) {
            const quint32 index = r.u32();
            const quint32 style = r.u32();
            const QColor color = Gdi::colorFromRef(r.u32());
            // The hatch is read last, inside the call, after style and colour are stored in
            // locals.
            p.create(index, LogBrush {style, color, r.u32(), {}});
        }},
    {Emf::EMR_CREATEDIBPATTERNBRUSHPT, [](EmfPlayer &p, LittleEndianReader &r) { p.patternBrush(r); }},
    {Emf::EMR_CREATEMONOBRUSH, [](EmfPlayer &p, LittleEndianReader &r) { p.patternBrush(r); }},
    {Emf::EMR_EXTCREATEFONTINDIRECTW,
        [](EmfPlayer &p, LittleEndianReader &r) {
            const quint32 index = r.u32();
            LogFont font;
            font.height = r.s32();
            r.s32(); // width
            font.escapement = r.s32();
            r.s32(); // orientation
            font.weight = r.s32();
            // Italic, underline and strike-out are one byte each.
            font.italic = r.u8();
            font.underline = r.u8();
            font.strikeOut = r.u8();
            r.skip(4); // character set, precisions, quality
            font.pitchAndFamily = r.u8();
            // The face name field is 32 UTF-16 units, 64 bytes.
            const QString face = wideText(r.bytes(64));
            // Cut at the first nul; with none, indexOf gives -1 and left(-1) keeps the whole
            // string.
            font.faceName = face.left(face.indexOf(QChar(0)));
            p.create(index, font);
        }},
    {Emf::EMR_BITBLT, [](EmfPlayer &p, LittleEndianReader &r) { p.blit(r, false, Blit::Copy); }},
    {Emf::EMR_STRETCHBLT, [](EmfPlayer &p, LittleEndianReader &r) { p.blit(r, true, Blit::Copy); }},
    {Emf::EMR_TRANSPARENTBLT, [](EmfPlayer &p, LittleEndianReader &r) { p.blit(r, true, Blit::ColourKey); }},
    {Emf::EMR_ALPHABLEND, [](EmfPlayer &p, LittleEndianReader &r) { p.blit(r, true, Blit::Alpha); }},
    {Emf::EMR_STRETCHDIBITS, [](EmfPlayer &p, LittleEndianReader &r) { p.stretchDibBits(r); }},
};

// The handle table is sized by the header's handle count.
EmfPlayer::EmfPlayer(MetafileCanvas &canvas, quint16 handleCount)
    : m_canvas(canvas)
    , m_objects(handleCount)
{ }

void EmfPlayer::select(quint32 index)
{
    // Stock numbers carry a flag bit; an unknown stock number or an empty handle gives null, and
    // the selection is ignored.
    const GdiObject *object =
        (index & Gdi::StockObjectFlag) ? stockObject(index & ~Gdi::StockObjectFlag) : m_objects.find(index);
    if (object)
        m_canvas.select(*object);
}

void EmfPlayer::poly(LittleEndianReader &reader, MetafileCanvas::Shape shape, int pointBytes)
{
    // When the points do not fit, readPoints gives an empty polygon that is still passed on, and
    // play() then reports the short record.
    skipBounds(reader);
    const quint32 count = reader.u32();
    m_canvas.poly(shape, readPoints(reader, count, pointBytes));
}

void EmfPlayer::polyPoly(LittleEndianReader &reader, bool polygons, int pointBytes)
{
    skipBounds(reader);
    const quint32 count = reader.u32();
    // The total number of points across all shapes, checked against the individual sizes below.
    qint64 pointsLeft = reader.u32();
    // Both counts are checked before the size list is allocated.
    if (!reader.require(count, 4) || !reader.require(pointsLeft, pointBytes))
        return;
    std::vector<quint32> sizes(count);
    for (quint32 &size : sizes)
        size = reader.u32();
    QList<QPolygonF> shapes;
    for (const quint32 size : sizes) {
        // With 5 points declared and sizes 3 and 3, the second shape leaves -1 and the record
        // fails.
        pointsLeft -= size;
        if (pointsLeft < 0) {
            reader.fail(); // the shapes hold more points than the record declares
            return;
        }
        shapes.append(readPoints(reader, size, pointBytes));
    }
    // Polygons go to the canvas together in one call; polylines are drawn one by one.
    if (polygons) {
        m_canvas.polyPolygon(shapes);
        return;
    }
    for (const QPolygonF &shape : std::as_const(shapes))
        m_canvas.poly(MetafileCanvas::Shape::Polyline, shape);
}

void EmfPlayer::polyDraw(LittleEndianReader &reader, int pointBytes)
{
    skipBounds(reader);
    const quint32 count = reader.u32();
    const QPolygonF points = readPoints(reader, count, pointBytes);
    // One type byte per point follows the points.
    const QByteArrayView types = reader.bytes(count);
    if (reader.ok())
        m_canvas.polyDraw(points, types);
}

void EmfPlayer::arc(LittleEndianReader &reader, MetafileCanvas::ArcShape shape)
{
    const QRectF box = readBox(reader);
    const QPointF start = readPoint(reader);
    const QPointF end = readPoint(reader);
    if (reader.ok())
        m_canvas.arc(shape, box, start, end);
}

void EmfPlayer::clipRegion(LittleEndianReader &reader)
{
    // A region size of 0 passes an empty list with the mode.
    const quint32 regionBytes = reader.u32();
    const quint32 mode = reader.u32();
    QList<QRectF> rects;
    if (regionBytes > 0) {
        // The region data header holds its size, type, rectangle count, region size and bounds;
        // only the count is used.
        reader.skip(8); // header size and type
        const quint32 count = reader.u32();
        reader.skip(4 + 16); // region size, bounds
        // Each rectangle is four 32-bit integers, 16 bytes.
        if (!reader.require(count, 16))
            return;
        rects.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            rects.append(readBox(reader));
    }
    if (reader.ok())
        m_canvas.selectClipRegion(rects, mode);
}

void EmfPlayer::text(LittleEndianReader &reader, bool wide)
{
    skipBounds(reader);
    // Then follow the reference point, character count, string offset, options, box and advances
    // offset, in that order.
    reader.skip(12); // graphics mode, x and y scales
    const QPointF reference = readPoint(reader);
    const quint32 characters = reader.u32();
    const quint32 offset = reader.u32();
    const quint32 options = reader.u32();
    const QRectF box = readBox(reader);
    const quint32 advancesOffset = reader.u32();
    // Wide strings take two bytes a character.
    const QByteArrayView string = reader.bytesAt(offset, qint64(characters) * (wide ? 2 : 1));
    // With ETO_PDY each character has a vertical advance too, which is
    // skipped.
    const int step = options & Gdi::ETO_PDY ? 8 : 4;
    QList<qreal> advances;
    if (advancesOffset != 0) {
        // The loop stops when this separate reader runs out, keeping the advances read so far.
        LittleEndianReader fields(reader.bytesAt(advancesOffset, qint64(characters) * step));
        for (quint32 i = 0; i < characters && fields.ok(); ++i) {
            advances.append(fields.s32());
            fields.skip(step - 4);
        }
    }
    // The narrow form is taken as Latin-1.
    if (reader.ok())
        m_canvas.text(
            reference, wide ? wideText(string) : QString::fromLatin1(string), options, box, advances);
}

void EmfPlayer::patternBrush(LittleEndianReader &reader)
{
    const quint32 index = reader.u32();
    reader.u32(); // colour usage
    const QByteArray dib = readDibFields(reader);
    if (!reader.ok())
        return;
    // A failing fromDib leaves its message in m_error, which play() returns.
    if (const auto brush = LogBrush::fromDib(dib, m_error))
        create(index, *brush);
}

void EmfPlayer::blit(LittleEndianReader &reader, bool stretch, Blit kind)
{
    skipBounds(reader);
    const QPointF target = readPoint(reader);
    const QSizeF targetSize = readSize(reader);
    const quint32 operation = reader.u32();
    const QPointF source = readPoint(reader);
    // Between the source point and the bitmap fields lie a six-float transform, a colour and a
    // usage value, 32 bytes in all.
    reader.skip(24 + 4 + 4); // source transform, background colour, colour usage
    const QByteArray dib = readDibFields(reader);
    // Only stretching records store a source size; BitBlt copies a source as large as the target.
    const QSizeF sourceSize = stretch ? readSize(reader) : targetSize;
    if (!reader.ok())
        return;
    const QRectF to(target, targetSize);
    const QRectF from(source, sourceSize);
    if (kind == Blit::Copy) {
        // Without a bitmap the operation works with the brush alone.
        if (dib.isEmpty())
            m_canvas.fill(to, operation);
        else
            m_error = m_canvas.dib(to, from, dib, operation, false);
        return;
    }
    // The operation's place holds the transparent colour or the blend:
    // operation, flags, constant alpha and alpha format, a byte each.
    MetafileCanvas::Blend blend;
    if (kind == Blit::ColourKey) {
        // For TransparentBlt the value is a colour reference naming the transparent colour.
        blend.colourKey = Gdi::colorFromRef(operation);
    } else {
        // A value of 0x00800000 has constant alpha 0x80, an opacity of 128 / 255, about 0.5.
        blend.opacity = qreal((operation >> 16) & 0xFF) / 255;
        // The top byte is the alpha format; its source-alpha bit asks for the bitmap's own alpha.
        blend.pixelAlpha = (operation >> 24) & Gdi::AC_SRC_ALPHA;
    }
    // A blend without a bitmap draws nothing.
    if (!dib.isEmpty())
        m_error = m_canvas.blendDib(to, from, dib, blend);
}

void EmfPlayer::stretchDibBits(LittleEndianReader &reader)
{
    skipBounds(reader);
    const QPointF target = readPoint(reader);
    const QPointF source = readPoint(reader);
    // This record stores the source before the bitmap and the target size after the operation,
    // unlike the blits.
    const QSizeF sourceSize = readSize(reader);
    const QByteArray dib = readDibFields(reader);
    reader.u32(); // colour usage
    const quint32 operation = reader.u32();
    const QSizeF targetSize = readSize(reader);
    if (reader.ok())
        m_error = m_canvas.dib(QRectF(target, targetSize), QRectF(source, sourceSize), dib, operation, true);
}

QString EmfPlayer::play(quint32 type, QByteArrayView record)
{
    // A linear search; a type with no handler is skipped without error.
    const auto handler = std::ranges::find(Handlers, type, &Handler::type);
    if (handler == std::end(Handlers))
        return {};
    // Fields are read from past the record's type and size.
    LittleEndianReader reader(record, Emf::RecordHeaderBytes);
    handler->play(*this, reader);
    // m_error is checked first, so a bitmap's own message wins over a short-record message.
    if (!m_error.isEmpty())
        return m_error;
    if (!reader.ok())
        return damaged(QStringLiteral("a record of type %1 is shorter than its fields").arg(type));
    return {};
}

PictureResult EmfPlayer::read(QByteArrayView data)
{
    LittleEndianReader reader(data);
    Header header;
    if (const QString error = readHeader(reader, header); !error.isEmpty())
        return PictureResult::fromError(error);

    // The frame, in the reference device's units, becomes the picture.
    QRectF frame;
    QSizeF pixels;
    const QRectF &hundredths = header.frame;
    // A frame of 0, 0, 2540, 1270 hundredths gives 96 × 48 pixels, and on a 1920-pixel, 508-mm
    // device a frame of about 96 × 48 device units.
    if (hundredths.width() > 0 && hundredths.height() > 0) {
        pixels = hundredths.size() * (PicturePixelsPerInch / HundredthsOfMillimetrePerInch);
        const qreal x = devicePerHundredth(header.devicePixels.width(), header.deviceMillimetres.width());
        const qreal y = devicePerHundredth(header.devicePixels.height(), header.deviceMillimetres.height());
        frame = QRectF(
            hundredths.left() * x, hundredths.top() * y, hundredths.width() * x, hundredths.height() * y);
    } else {
        // Without a usable frame the bounds, already in device pixels, give both the area and the
        // size.
        frame = header.bounds;
        pixels = frame.size();
    }
    const QSize size = PictureLimits::metafileSize(pixels);
    if (size.isEmpty() || frame.isEmpty())
        return PictureResult::fromError(QStringLiteral("The metafile has no size: its frame is empty."));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return PictureResult::fromError(
            QStringLiteral("There is not enough memory for the metafile's picture."));
    // Areas no record paints stay transparent.
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    // Translating then scaling maps the frame's top-left to (0, 0) and its bottom-right to the
    // picture's size.
    const QTransform deviceToPicture = QTransform::fromTranslate(-frame.left(), -frame.top()) *
        QTransform::fromScale(size.width() / frame.width(), size.height() / frame.height());
    MetafileCanvas canvas(painter, deviceToPicture, GdiMapping());
    EmfPlayer player(canvas, header.handleCount);
    // Records start after the header's declared size, so the header record is not replayed.
    reader = LittleEndianReader(data, header.bytes);
    // Counted from 1 for the messages; the loop ends only at the end record or an error.
    for (qint64 count = 1;; ++count) {
        if (reader.remaining() == 0)
            return PictureResult::fromError(damaged(QStringLiteral("it ends without its end record")));
        const qsizetype start = reader.position();
        const quint32 type = reader.u32();
        const qint64 size = reader.u32();
        if (!reader.ok())
            return PictureResult::fromError(damaged(QStringLiteral("its last record is cut short")));
        const auto record = [&] { return QStringLiteral("record %1 (type %2)").arg(count).arg(type); };
        if (size < Emf::RecordHeaderBytes)
            return PictureResult::fromError(
                damaged(QStringLiteral("%1 is shorter than its own header").arg(record())));
        // The type and size are already read, so the body, size less the record header, must fit
        // in what remains.
        if (size - Emf::RecordHeaderBytes > reader.remaining())
            return PictureResult::fromError(damaged(
                QStringLiteral("%1 claims %2 bytes, more than the file holds").arg(record()).arg(size)));
        // The main reader skips the whole body before playing, so it reaches the next record
        // whatever the handler reads from its own slice.
        reader.skip(size - Emf::RecordHeaderBytes);
        // The end record is not played and leaves the loop with the picture whole.
        if (type == Emf::EMR_EOF)
            break;
        // Each played record is charged to the canvas budget, which is checked again after
        // playing.
        canvas.budget().spendRecord();
        if (const QString error = player.play(type, data.sliced(start, size)); !error.isEmpty())
            return PictureResult::fromError(error);
        if (canvas.budget().isSpent())
            return PictureResult::fromError(canvas.budget().error());
    }
    // The painter is ended before the picture is handed out.
    painter.end();
    return PictureResult::fromImage(picture);
}
