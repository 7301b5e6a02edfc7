/*
 * Turns Windows metafile bytes into a picture in two stages. parse reads the optional placeable
 * header and the standard header, then readRecords splits the rest into records up to the end
 * record, each a function code and a view of its parameters. read then chooses the frame and
 * picture size, sets the mapping, and plays each record through play, which looks the function up
 * in Handlers. Handlers draw on the shared MetafileCanvas, fill the GdiObjectTable in creation
 * order, and may leave a message in m_error that ends the playing. A budget charge for each record
 * bounds the work.
 */
#include "WmfPlayer.h"

#include "LittleEndianReader.h"
#include "MetafileCanvas.h"
#include "PictureLimits.h"
#include "WmfRecords.h"

#include <QPainter>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// A metafile without a placeable header that never sets its window is
// drawn in pixels; this much of it is shown.
constexpr qreal DefaultSide = 256;
// A placeable frame's own units are converted to pixels at this many pixels per inch.
constexpr qreal PicturePixelsPerInch = 96;

// parameters points into the bytes given to read, so a Record is only used while read runs.
struct Record
{
    quint16 function;
    QByteArrayView parameters;
};

// A window origin and extent in the file's logical units; the extent may be negative for a flipped
// axis.
struct Frame
{
    QPointF origin;
    QSizeF extent;
};

struct Metafile
{
    // Set only when the file starts with the placeable key.
    std::optional<Frame> placeableFrame;
    quint16 unitsPerInch = 0;
    // The header's count of object slots, which sizes the object table.
    quint16 objectCount = 0;
    std::vector<Record> records;
};

// Records keep most points as y, then x.
QPointF readYX(LittleEndianReader &reader)
{
    // Both coordinates are signed 16-bit, so a point lies between -32768 and 32767 on each axis.
    const qint16 y = reader.s16();
    const qint16 x = reader.s16();
    return {qreal(x), qreal(y)};
}

QSizeF readExtent(LittleEndianReader &reader)
{
    // An extent is kept as height, then width, like a point's y, then x.
    const QPointF xy = readYX(reader);
    return {xy.x(), xy.y()};
}

// Boxes are kept as bottom, right, top, left.
QRectF readBox(LittleEndianReader &reader)
{
    const QPointF bottomRight = readYX(reader);
    const QPointF topLeft = readYX(reader);
    // The corners are used as read, not normalized, so a box given with its top below its bottom
    // keeps a negative height.
    return QRectF(topLeft, bottomRight);
}

// Rectangles outside drawing records are kept as left, top, right, bottom.
QRectF readRect(LittleEndianReader &reader)
{
    const qint16 left = reader.s16();
    const qint16 top = reader.s16();
    const qint16 right = reader.s16();
    const qint16 bottom = reader.s16();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Points are kept as x, then y.
QPolygonF readPoints(LittleEndianReader &reader, qint64 count)
{
    // Each point is 4 bytes. The file's count is checked with require before it sizes the
    // reservation.
    if (!reader.require(count, 4))
        return {};
    QPolygonF points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qint16 x = reader.s16();
        const qint16 y = reader.s16();
        points.append(QPointF(x, y));
    }
    return points;
}

QList<QPolygonF> readPolyPolygon(LittleEndianReader &reader)
{
    // The record holds all the polygon sizes first and every polygon's points after them, so the
    // sizes are gathered before any point is read.
    const quint16 count = reader.u16();
    if (!reader.require(count, 2))
        return {};
    std::vector<quint16> sizes(count);
    for (quint16 &size : sizes)
        size = reader.u16();
    QList<QPolygonF> polygons;
    for (const quint16 size : sizes)
        polygons.append(readPoints(reader, size));
    return polygons;
}

QString nameUpToNul(QByteArrayView bytes)
{
    // The name ends at its first NUL; without one, every byte given is part of it.
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.first(end));
}

LogFont readFont(LittleEndianReader &reader)
{
    LogFont font;
    font.height = reader.s16();
    // Width and orientation are read only to move past them, so the later fields stay at their
    // right offsets.
    reader.s16(); // width
    font.escapement = reader.s16();
    reader.s16(); // orientation
    font.weight = reader.s16();
    font.italic = reader.u8();
    font.underline = reader.u8();
    font.strikeOut = reader.u8();
    reader.skip(4); // character set, precisions, quality
    font.pitchAndFamily = reader.u8();
    constexpr qsizetype FaceNameBytes = 32;
    // A record too short for the full 32-byte name gives the bytes it has rather than reading past
    // its end.
    font.faceName = nameUpToNul(reader.bytes(std::min(FaceNameBytes, reader.remaining())));
    return font;
}

QString damaged(const QString &why)
{
    // Every format error uses this wording, with the reason completing the sentence.
    return QStringLiteral("The metafile is damaged: %1.").arg(why);
}

QString readRecords(LittleEndianReader &reader, std::vector<Record> &records)
{
    for (;;) {
        // The loop ends only at the end record or at an error; if the bytes run out first, the
        // file is refused.
        if (reader.remaining() == 0)
            return damaged(QStringLiteral("it ends without its end record"));
        // sizeWords counts 16-bit words, header included, and is held in 64 bits so that doubling
        // a large 32-bit value cannot overflow. A record of 5 words is 10 bytes, of which
        // Wmf::RecordHeaderBytes are its header.
        const qint64 sizeWords = reader.u32();
        const quint16 function = reader.u16();
        // The header is checked before its values are used to size anything.
        if (!reader.ok())
            return damaged(QStringLiteral("its last record is cut short"));
        const qint64 parameterBytes = 2 * sizeWords - Wmf::RecordHeaderBytes;
        // The label is built only when an error needs it. records.size() + 1 is this record's
        // 1-based number, since the record has not been stored yet.
        const auto record = [&] {
            return QStringLiteral("record %1 (0x%2)")
                .arg(records.size() + 1)
                .arg(function, 4, 16, QLatin1Char('0'));
        };
        if (parameterBytes < 0)
            return damaged(QStringLiteral("%1 is shorter than its own header").arg(record()));
        // Checked before the bytes are taken, so a record claiming more than the file holds gets a
        // message naming it.
        if (parameterBytes > reader.remaining())
            return damaged(QStringLiteral("%1 claims %2 bytes, more than the file holds")
                               .arg(record())
                               .arg(2 * sizeWords));
        const QByteArrayView parameters = reader.bytes(parameterBytes);
        // The end record's parameters are consumed but not kept, and any bytes after it are
        // ignored.
        if (function == Wmf::META_EOF)
            return {};
        records.push_back({function, parameters});
    }
}

QString parse(QByteArrayView data, Metafile &metafile)
{
    LittleEndianReader reader(data);
    // Without the placeable key, those four bytes belong to the standard header, so the reader
    // starts over at the first byte.
    if (reader.u32() == Wmf::PlaceableKey) {
        reader.u16(); // handle
        const QRectF bounds = readRect(reader);
        metafile.unitsPerInch = reader.u16();
        reader.skip(6); // reserved, checksum
        // Normalizing lets the bounds be given in either corner order and still yields a positive
        // size.
        metafile.placeableFrame = Frame {bounds.normalized().topLeft(), bounds.normalized().size()};
    } else {
        reader = LittleEndianReader(data);
    }
    const quint16 type = reader.u16();
    const quint16 headerWords = reader.u16();
    reader.skip(6); // version, size
    metafile.objectCount = reader.u16();
    reader.skip(6); // largest record, unused
    // The header must be a memory or disk metafile and exactly Wmf::HeaderBytes long; anything
    // else is not taken for a metafile.
    constexpr quint16 MemoryMetafile = 1, DiskMetafile = 2;
    if (!reader.ok() || (type != MemoryMetafile && type != DiskMetafile) ||
        headerWords * 2 != Wmf::HeaderBytes)
        return QStringLiteral("The file is not a Windows metafile.");
    // Splitting the records is the last step, so its error, or an empty string, is parse's result.
    return readRecords(reader, metafile.records);
}

// The window a metafile without a placeable header first sets.
Frame windowFrame(const std::vector<Record> &records)
{
    std::optional<QPointF> origin;
    std::optional<QSizeF> extent;
    // Origin and extent are each taken from the first record that sets them, independently of each
    // other. An extent with a zero width or height is passed over and a later one tried.
    for (const Record &record : records) {
        LittleEndianReader reader(record.parameters);
        if (record.function == Wmf::META_SETWINDOWORG && !origin) {
            origin = readYX(reader);
        } else if (record.function == Wmf::META_SETWINDOWEXT && !extent) {
            const QSizeF size = readExtent(reader);
            if (size.width() != 0 && size.height() != 0)
                extent = size;
        }
    }
    // A file that sets neither is drawn from (0, 0) at DefaultSide by DefaultSide.
    return {origin.value_or(QPointF()), extent.value_or(QSizeF(DefaultSide, DefaultSide))};
}

} // namespace

// Positions in the parameters follow the record layouts of the format.
const WmfPlayer::Handler WmfPlayer::Handlers[] = {
    {Wmf::META_SETBKCOLOR,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // Each handler reads its fields in the record's order. A field past the record's end
            // leaves the reader not ok, which play reports after the handler returns.
            p.m_canvas.setBackgroundColor(Gdi::colorFromRef(r.u32()));
        }},
    {Wmf::META_SETTEXTCOLOR,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setTextColor(Gdi::colorFromRef(r.u32())); }},
    {Wmf::META_SETBKMODE, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setBackgroundMode(r.u16()); }},
    {Wmf::META_SETMAPMODE,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setMapMode(r.u16()); }},
    {Wmf::META_SETPOLYFILLMODE,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setPolyFillMode(r.u16()); }},
    {Wmf::META_SETTEXTALIGN, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.setTextAlign(r.u16()); }},
    {Wmf::META_SETWINDOWORG,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setWindowOrg(readYX(r)); }},
    {Wmf::META_SETWINDOWEXT,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setWindowExt(readExtent(r)); }},
    {Wmf::META_SETVIEWPORTORG,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setViewportOrg(readYX(r)); }},
    {Wmf::META_SETVIEWPORTEXT,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.mapping().setViewportExt(readExtent(r)); }},
    {Wmf::META_SAVEDC, [](WmfPlayer &p, LittleEndianReader &) { p.m_canvas.save(); }},
    {Wmf::META_RESTOREDC, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.restore(r.s16()); }},
    {Wmf::META_MOVETO, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.moveTo(readYX(r)); }},
    {Wmf::META_LINETO, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.lineTo(readYX(r)); }},
    {Wmf::META_RECTANGLE, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.rectangle(readBox(r)); }},
    {Wmf::META_ELLIPSE, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.ellipse(readBox(r)); }},
    {Wmf::META_ARC, [](WmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Arc); }},
    {Wmf::META_CHORD, [](WmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Chord); }},
    {Wmf::META_PIE, [](WmfPlayer &p, LittleEndianReader &r) { p.arc(r, MetafileCanvas::ArcShape::Pie); }},
    {Wmf::META_INTERSECTCLIPRECT,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.intersectClip(readBox(r)); }},
    {Wmf::META_EXCLUDECLIPRECT,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.excludeClip(readBox(r)); }},
    {Wmf::META_OFFSETCLIPRGN, [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.offsetClip(readYX(r)); }},
    {Wmf::META_ROUNDRECT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // The corner size comes before the box in this record.
            const QSizeF corner = readExtent(r);
            p.m_canvas.roundRect(readBox(r), corner);
        }},
    {Wmf::META_POLYGON,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // The point count comes first; readPoints reads that many points from the rest.
            const quint16 count = r.u16();
            p.m_canvas.poly(MetafileCanvas::Shape::Polygon, readPoints(r, count));
        }},
    {Wmf::META_POLYLINE,
        [](WmfPlayer &p, LittleEndianReader &r) {
            const quint16 count = r.u16();
            p.m_canvas.poly(MetafileCanvas::Shape::Polyline, readPoints(r, count));
        }},
    {Wmf::META_POLYPOLYGON,
        [](WmfPlayer &p, LittleEndianReader &r) { p.m_canvas.polyPolygon(readPolyPolygon(r)); }},
    {Wmf::META_TEXTOUT, [](WmfPlayer &p, LittleEndianReader &r) { p.text(r, false); }},
    {Wmf::META_EXTTEXTOUT, [](WmfPlayer &p, LittleEndianReader &r) { p.text(r, true); }},
    {Wmf::META_CREATEPENINDIRECT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            const quint16 style = r.u16();
            const qint16 width = r.s16();
            r.s16(); // unused height of the width
            // A negative width draws the same as its magnitude.
            p.create(LogPen {style, qreal(std::abs(width)), Gdi::colorFromRef(r.u32()), {}});
        }},
    {Wmf::META_CREATEBRUSHINDIRECT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            const quint16 style = r.u16();
            const QColor color = Gdi::colorFromRef(r.u32());
            // The fields come in the order style, colour, hatch.
            p.create(LogBrush {style, color, r.u16(), {}});
        }},
    {Wmf::META_CREATEFONTINDIRECT, [](WmfPlayer &p, LittleEndianReader &r) { p.create(readFont(r)); }},
    {Wmf::META_DIBCREATEPATTERNBRUSH,
        [](WmfPlayer &p, LittleEndianReader &r) {
            const quint16 style = r.u16();
            r.u16(); // colour usage
            // BS_PATTERN brings an old device-dependent bitmap, which is not
            // drawn; its place in the table is kept by an empty brush.
            if (style == Gdi::BS_PATTERN) {
                // Object numbers follow creation order, so every creating record must insert
                // something; an empty brush here keeps the numbers of later objects right.
                p.create(LogBrush {.style = Gdi::BS_NULL});
                return;
            }
            // The rest of the record is the bitmap. When fromDib yields no brush, nothing is
            // inserted, and a message it leaves in m_error ends the play.
            if (const auto brush = LogBrush::fromDib(r.bytes(r.remaining()), p.m_error))
                p.create(*brush);
        }},
    {Wmf::META_CREATEPATTERNBRUSH,
        [](WmfPlayer &p, LittleEndianReader &) { p.create(LogBrush {.style = Gdi::BS_NULL}); }},
    {Wmf::META_CREATEPALETTE, [](WmfPlayer &p, LittleEndianReader &) { p.create(std::monostate {}); }},
    {Wmf::META_CREATEREGION, [](WmfPlayer &p, LittleEndianReader &) { p.create(std::monostate {}); }},
    {Wmf::META_SELECTOBJECT, [](WmfPlayer &p, LittleEndianReader &r) { p.select(r.u16()); }},
    {Wmf::META_DELETEOBJECT, [](WmfPlayer &p, LittleEndianReader &r) { p.m_objects.remove(r.u16()); }},
    {Wmf::META_PATBLT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // PatBlt keeps its operation, then height and width, then the top-left corner as y, x.
            const quint32 operation = r.u32();
            const QSizeF size = readExtent(r);
            p.m_canvas.fill(QRectF(readYX(r), size), operation);
        }},
    {Wmf::META_STRETCHDIB,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // The source fields come before the target fields, each as size then position.
            // StretchDIB alone passes true for sourceFromDibOrigin.
            const quint32 operation = r.u32();
            r.u16(); // colour usage
            const QSizeF sourceSize = readExtent(r);
            const QPointF source = readYX(r);
            const QSizeF targetSize = readExtent(r);
            const QPointF target = readYX(r);
            p.dib(QRectF(target, targetSize), QRectF(source, sourceSize), r, operation, true);
        }},
    {Wmf::META_DIBSTRETCHBLT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            // Without a bitmap the record is 22 bytes long and copies nothing
            // this program can show.
            if (r.remaining() == 22)
                return;
            // The same layout as StretchDIB, without the colour usage field.
            const quint32 operation = r.u32();
            const QSizeF sourceSize = readExtent(r);
            const QPointF source = readYX(r);
            const QSizeF targetSize = readExtent(r);
            const QPointF target = readYX(r);
            p.dib(QRectF(target, targetSize), QRectF(source, sourceSize), r, operation, false);
        }},
    {Wmf::META_DIBBITBLT,
        [](WmfPlayer &p, LittleEndianReader &r) {
            if (r.remaining() == 18) // without a bitmap, as above
                return;
            // One size serves both source and target, so the bitmap is copied without scaling.
            const quint32 operation = r.u32();
            const QPointF source = readYX(r);
            const QSizeF size = readExtent(r);
            const QPointF target = readYX(r);
            p.dib(QRectF(target, size), QRectF(source, size), r, operation, false);
        }},
};

// The table has as many slots as the header's object count.
WmfPlayer::WmfPlayer(MetafileCanvas &canvas, quint16 objectCount)
    : m_canvas(canvas)
    , m_objects(objectCount)
{ }

void WmfPlayer::select(quint16 index)
{
    // An index with no object, whether unused, deleted or beyond the table, finds nothing and is
    // ignored.
    if (const GdiObject *object = m_objects.find(index))
        m_canvas.select(*object);
}

// The box, start and end are kept last field first.
void WmfPlayer::arc(LittleEndianReader &reader, MetafileCanvas::ArcShape shape)
{
    // The fields are stored last first: end point, start point, then the box. Only a whole record
    // is drawn; a short one draws nothing, and play reports it.
    const QPointF end = readYX(reader);
    const QPointF start = readYX(reader);
    const QRectF box = readBox(reader);
    if (reader.ok())
        m_canvas.arc(shape, box, start, end);
}

void WmfPlayer::text(LittleEndianReader &reader, bool extended)
{
    QPointF reference;
    // TEXTOUT has no options, box or advances, so for it they stay zero and empty.
    quint32 options = 0;
    QRectF box;
    QByteArrayView string;
    QList<qreal> advances;
    if (extended) {
        reference = readYX(reader);
        const quint16 length = reader.u16();
        options = reader.u16();
        // The rectangle is present only with ETO_OPAQUE or ETO_CLIPPED.
        if (options & (Gdi::ETO_OPAQUE | Gdi::ETO_CLIPPED))
            box = readRect(reader);
        string = reader.bytes(length);
        // Strings are padded to an even length, so 5 characters take 6 bytes. For those 5
        // characters, advances are read only when 10 or more bytes remain after the pad.
        reader.skip(length & 1);
        // The advances are optional: present when they fill the rest.
        if (reader.remaining() >= qint64(length) * 2)
            for (quint16 i = 0; i < length; ++i)
                advances.append(reader.s16());
    } else {
        // In TEXTOUT the position comes after the string, not before it as in EXTTEXTOUT.
        const quint16 length = reader.u16();
        string = reader.bytes(length);
        reader.skip(length & 1);
        reference = readYX(reader);
    }
    // The bytes are decoded as Latin-1, one character each.
    m_canvas.text(reference, QString::fromLatin1(string), options, box, advances);
}

void WmfPlayer::dib(const QRectF &target, const QRectF &source, LittleEndianReader &reader, quint32 operation,
    bool sourceFromDibOrigin)
{
    // The bitmap is everything the record holds after the fields already read.
    const QByteArrayView bitmap = reader.bytes(reader.remaining());
    // Only a whole record reaches the canvas. Whatever the canvas returns becomes m_error, which
    // play checks after the handler.
    if (reader.ok())
        m_error = m_canvas.dib(target, source, bitmap, operation, sourceFromDibOrigin);
}

QString WmfPlayer::play(quint16 function, QByteArrayView parameters)
{
    // A linear search over the table; a function with no handler is skipped, not refused.
    const auto handler = std::ranges::find(Handlers, function, &Handler::function);
    if (handler == std::end(Handlers))
        return {};
    LittleEndianReader reader(parameters);
    handler->play(*this, reader);
    // A handler's own message wins over the generic short-record one.
    if (!m_error.isEmpty())
        return m_error;
    if (!reader.ok())
        return damaged(QStringLiteral("a record of function 0x%1 is shorter than its fields")
                           .arg(function, 4, 16, QLatin1Char('0')));
    return {};
}

PictureResult WmfPlayer::read(QByteArrayView data)
{
    Metafile metafile;
    if (const QString error = parse(data, metafile); !error.isEmpty())
        return PictureResult::fromError(error);
    Frame frame;
    qreal pixelsPerUnit = 1;
    if (metafile.placeableFrame) {
        // Zero units per inch would divide by zero just below.
        if (metafile.unitsPerInch == 0)
            return PictureResult::fromError(
                damaged(QStringLiteral("its placeable header gives no units per inch")));
        frame = *metafile.placeableFrame;
        // With 1440 units per inch, one unit is 96 / 1440 of a pixel, so a 2880 by 1440 frame
        // becomes 192 by 96 pixels.
        pixelsPerUnit = PicturePixelsPerInch / metafile.unitsPerInch;
    } else {
        frame = windowFrame(metafile.records);
    }
    // Extents can be negative for flipped axes, so their magnitudes size the picture; metafileSize
    // scales a larger frame down to PictureLimits::MaxMetafileSide.
    const QSize size = PictureLimits::metafileSize(
        QSizeF(std::abs(frame.extent.width()), std::abs(frame.extent.height())) * pixelsPerUnit);
    // A frame with zero width or height gives an empty size rather than a picture.
    if (size.isEmpty())
        return PictureResult::fromError(QStringLiteral("The metafile has no size: its frame is empty."));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return PictureResult::fromError(
            QStringLiteral("There is not enough memory for the metafile's picture."));
    // Areas no record paints stay transparent.
    picture.fill(Qt::transparent);

    // The picture is the viewport and the frame the window, as when Windows
    // plays a metafile into a rectangle; the file's own records may change
    // the window after that.
    GdiMapping mapping;
    // Anisotropic mapping lets the window stretch differently along each axis to fill the whole
    // picture.
    mapping.setMapMode(Gdi::MM_ANISOTROPIC);
    mapping.setWindowOrg(frame.origin);
    mapping.setWindowExt(frame.extent);
    mapping.setViewportExt(QSizeF(size));
    QPainter painter(&picture);
    MetafileCanvas canvas(painter, QTransform(), mapping);
    WmfPlayer player(canvas, metafile.objectCount);
    for (const Record &record : metafile.records) {
        // Each record is charged before it plays and the budget is checked after it, so a record
        // that overspends while drawing stops the file at once.
        canvas.budget().spendRecord();
        if (const QString error = player.play(record.function, record.parameters); !error.isEmpty())
            return PictureResult::fromError(error);
        if (canvas.budget().isSpent())
            return PictureResult::fromError(canvas.budget().error());
    }
    // Painting is ended before the picture is returned.
    painter.end();
    return PictureResult::fromImage(picture);
}
