#pragma once

#include "GdiObjectTable.h"
#include "MetafileCanvas.h"
#include "PictureResult.h"

#include <QByteArrayView>
#include <QRectF>

class LittleEndianReader;

// Plays a Windows metafile, with or without its 22-byte placeable header,
// onto a transparent Format_ARGB32_Premultiplied picture.
//
// Size: with the placeable header, its frame at its units per inch shown at
// 96 dots per inch; without it, the first window origin and extent the file
// sets, one unit a pixel (256 x 256 when it sets none). A larger frame is
// scaled down to PictureLimits::MaxMetafileSide.
//
// Drawn: pens, brushes (solid, hatched, bitmap patterns) and fonts through
// the object table; lines, rectangles, round rectangles, ellipses, arcs,
// chords, pies, polygons, polylines, poly-polygons, text; bitmaps
// (StretchDIB, DIBStretchBlt, DIBBitBlt); PatBlt; the mapping records,
// clipping to rectangles, colours, modes, SaveDC and RestoreDC. Other
// records are skipped.
//
// Refused: a record whose size runs past the data or is too short for its
// fields, a damaged bitmap, a file without its end record, a file that
// takes more work to draw than MetafileBudget allows. Object numbers
// outside the table are ignored.
class WmfPlayer
{
public:
    static PictureResult read(QByteArrayView data);

private:
    using Play = void (*)(WmfPlayer &, LittleEndianReader &);
    struct Handler
    {
        quint16 function;
        Play play;
    };
    static const Handler Handlers[];

    WmfPlayer(MetafileCanvas &canvas, quint16 objectCount);
    // Returns the error that ended the record, if any.
    QString play(quint16 function, QByteArrayView parameters);

    void create(GdiObject object) { m_objects.insert(std::move(object)); }
    void select(quint16 index);
    void text(LittleEndianReader &reader, bool extended);
    void arc(LittleEndianReader &reader, MetafileCanvas::ArcShape shape);
    // Draws the bitmap that fills the rest of the record.
    void dib(const QRectF &target, const QRectF &source, LittleEndianReader &reader, quint32 operation,
        bool sourceFromDibOrigin);

    MetafileCanvas &m_canvas;
    GdiObjectTable m_objects;
    QString m_error;
};
