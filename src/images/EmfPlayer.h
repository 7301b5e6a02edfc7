#pragma once

#include "GdiObjectTable.h"
#include "MetafileCanvas.h"
#include "PictureResult.h"

#include <QByteArrayView>

class LittleEndianReader;

// Plays an enhanced metafile onto a transparent Format_ARGB32_Premultiplied
// picture.
//
// Size: the header's frame (in hundredths of a millimetre) shown at 96 dots
// per inch, or its bounds in device pixels when the frame is empty. A larger
// frame is scaled down to PictureLimits::MaxMetafileSide.
//
// Drawn: pens, brushes (solid, hatched, bitmap patterns), fonts and stock
// objects through the object table; lines, rectangles, round rectangles,
// ellipses, polygons, polylines, Béziers and their 16-bit forms, poly-lines
// and poly-polygons, arcs, chords, pies, ArcTo, AngleArc, PolyDraw, text;
// paths (filled, stroked, flattened, widened, clipped to); bitmaps (BitBlt,
// StretchBlt, StretchDIBits, TransparentBlt, AlphaBlend); the mapping
// records and world transforms, clipping to rectangles and regions,
// colours, modes, SaveDC and RestoreDC. Other records are skipped.
//
// Refused: a record whose size runs past the data, or whose fields or
// offsets run past the record, a damaged bitmap, a file without its end
// record, a file that takes more work to draw than MetafileBudget allows.
// Object numbers outside the table are ignored.
class EmfPlayer
{
public:
    static PictureResult read(QByteArrayView data);

private:
    using Play = void (*)(EmfPlayer &, LittleEndianReader &);
    struct Handler
    {
        quint32 type;
        Play play;
    };
    static const Handler Handlers[];

    EmfPlayer(MetafileCanvas &canvas, quint16 handleCount);
    // Plays one whole record, its type and size included. Returns the error
    // that ended it, if any.
    QString play(quint32 type, QByteArrayView record);

    void create(quint32 index, GdiObject object) { m_objects.put(index, std::move(object)); }
    void select(quint32 index);
    void poly(LittleEndianReader &reader, MetafileCanvas::Shape shape, int pointBytes);
    void polyPoly(LittleEndianReader &reader, bool polygons, int pointBytes);
    void polyDraw(LittleEndianReader &reader, int pointBytes);
    void arc(LittleEndianReader &reader, MetafileCanvas::ArcShape shape);
    void clipRegion(LittleEndianReader &reader);
    void text(LittleEndianReader &reader, bool wide);
    void patternBrush(LittleEndianReader &reader);
    // StretchBlt, TransparentBlt and AlphaBlend share one layout, BitBlt
    // the same without the source size.
    enum class Blit { Copy, ColourKey, Alpha };
    void blit(LittleEndianReader &reader, bool stretch, Blit kind);
    void stretchDibBits(LittleEndianReader &reader);

    MetafileCanvas &m_canvas;
    GdiObjectTable m_objects;
    QString m_error;
};
