#include "HeavyMetafiles.h"

#include "EmfRecords.h"
#include "EmfWriter.h"
#include "GdiConstants.h"
#include "LittleEndianWriter.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <array>

namespace {

using W = LittleEndianWriter;

// The largest picture a metafile makes: 4096 pixels a side, one unit a pixel.
constexpr qint16 Side = 4096;
const QRect Frame(0, 0, Side, Side);
// The widest pen a record can ask for; the player narrows it to the picture.
constexpr qint16 WidestPen = 32767;

WmfWriter wmfWithPenAndBrush(quint16 penStyle, qint16 penWidth, quint16 brushStyle, quint16 hatch)
{
    WmfWriter wmf(Frame, 96);
    wmf.add(Wmf::META_CREATEPENINDIRECT, W().u16(penStyle).s16(penWidth).s16(0).u32(0x00204080).data());
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, W().u16(brushStyle).u32(0x0080C040).u16(hatch).data());
    wmf.add(Wmf::META_SELECTOBJECT, W().u16(0).data());
    wmf.add(Wmf::META_SELECTOBJECT, W().u16(1).data());
    return wmf;
}

// Boxes are kept as bottom, right, top, left.
QByteArray wmfBox(qint16 left, qint16 top, qint16 right, qint16 bottom)
{
    return W().s16(bottom).s16(right).s16(top).s16(left).data();
}

QByteArray thickPenEllipsesWmf()
{
    WmfWriter wmf = wmfWithPenAndBrush(Gdi::PS_SOLID, WidestPen, Gdi::BS_SOLID, 0);
    for (int i = 0; i < 5000; ++i)
        wmf.add(Wmf::META_ELLIPSE, wmfBox(qint16(i % 512), qint16(i % 256), Side - 1, Side - 1));
    return wmf.finish(2);
}

// Dashes as wide as the picture along a zigzag: the stroker cuts every dash
// and joins it.
QByteArray dashedHugePenPolylineWmf()
{
    WmfWriter wmf = wmfWithPenAndBrush(Gdi::PS_DASHDOT, WidestPen, Gdi::BS_NULL, 0);
    W points;
    constexpr quint16 Count = 2000;
    points.u16(Count);
    for (int i = 0; i < Count; ++i)
        points.s16(qint16(i % 2 ? Side - 1 : 0)).s16(qint16(i * Side / Count));
    for (int i = 0; i < 10; ++i)
        wmf.add(Wmf::META_POLYLINE, points.data());
    return wmf.finish(2);
}

QByteArray hatchedFillsWmf()
{
    WmfWriter wmf = wmfWithPenAndBrush(Gdi::PS_NULL, 0, Gdi::BS_HATCHED, Gdi::HS_DIAGCROSS);
    for (int i = 0; i < 3000; ++i)
        wmf.add(Wmf::META_PATBLT, W().u32(Gdi::PATCOPY).s16(Side).s16(Side).s16(0).s16(0).data());
    return wmf.finish(2);
}

// Polygons whose every edge crosses the whole picture, each just within the
// budget, so that the rasteriser sorts as many edges on every row as it can.
QByteArray crossingPolygonsWmf()
{
    WmfWriter wmf = wmfWithPenAndBrush(Gdi::PS_NULL, 0, Gdi::BS_SOLID, 0);
    W points;
    constexpr quint16 Count = 150;
    points.u16(Count);
    for (int i = 0; i < Count; ++i)
        points.s16(qint16((i * 2039) % Side)).s16(qint16(i % 2 ? Side - 1 : 0));
    for (int i = 0; i < 20; ++i)
        wmf.add(Wmf::META_POLYGON, points.data());
    return wmf.finish(2);
}

// The cheapest records there are, a tiny line each, by the hundred thousand.
QByteArray manyRecordsWmf()
{
    WmfWriter wmf(Frame, 96);
    for (int i = 0; i < 110'000; ++i)
        wmf.add(Wmf::META_LINETO, W().s16(qint16(i % 7)).s16(qint16(i % 5)).data());
    return wmf.finish();
}

EmfWriter emfWithGeometricPen(quint32 width)
{
    EmfWriter emf(Frame);
    emf.add(Emf::EMR_EXTCREATEPEN,
        W().u32(1)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(Gdi::PS_GEOMETRIC | Gdi::PS_SOLID | Gdi::PS_JOIN_MITER)
            .u32(width)
            .u32(Gdi::BS_SOLID)
            .u32(0x00204080)
            .u32(0)
            .u32(0)
            .data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(Gdi::StockObjectFlag | Gdi::GRAY_BRUSH).data());
    return emf;
}

QByteArray thickPenEllipsesEmf()
{
    EmfWriter emf = emfWithGeometricPen(1'000'000);
    for (int i = 0; i < 2000; ++i)
        emf.add(Emf::EMR_ELLIPSE, W().s32(i % 300).s32(i % 200).s32(Side - 1).s32(Side - 1).data());
    return emf.finish();
}

// One polygon of more points than a drawing ever has, zigzagging across the
// picture so that every edge crosses it.
QByteArray hugePolygonEmf()
{
    EmfWriter emf = emfWithGeometricPen(0);
    constexpr quint32 Count = 1'100'000;
    W polygon;
    polygon.s32(0).s32(0).s32(-1).s32(-1).u32(Count);
    for (quint32 i = 0; i < Count; ++i)
        polygon.s16(qint16(i % 2 ? Side - 1 : 0)).s16(qint16(i % Side));
    emf.add(Emf::EMR_POLYGON16, polygon.data());
    return emf.finish();
}

QByteArray hugeTextEmf()
{
    EmfWriter emf(Frame);
    W font;
    font.u32(1).s32(-Side).s32(0).s32(0).s32(0).s32(700).u8(1).u8(1).u8(1).u8(0).u32(0);
    font.bytes(QByteArray(64, '\0'));
    emf.add(Emf::EMR_EXTCREATEFONTINDIRECTW, font.data());
    emf.add(Emf::EMR_SELECTOBJECT, W().u32(1).data());
    QByteArray text;
    for (int i = 0; i < 64; ++i)
        text.append("W\0", 2);
    constexpr quint32 FixedBytes = Emf::RecordHeaderBytes + 16 + 12 + 8 + 12 + 16 + 4;
    for (int i = 0; i < 400; ++i)
        emf.add(Emf::EMR_EXTTEXTOUTW,
            W().s32(0)
                .s32(0)
                .s32(-1)
                .s32(-1)
                .u32(1)
                .u32(0)
                .u32(0)
                .s32(-(i % 64) * 64)
                .s32(0)
                .u32(64)
                .u32(FixedBytes)
                .u32(Gdi::ETO_OPAQUE)
                .s32(0)
                .s32(0)
                .s32(Side)
                .s32(Side)
                .u32(0)
                .bytes(text)
                .data());
    return emf.finish();
}

constexpr std::array<HeavyMetafile, 8> Files {{
    {"thick-pen-ellipses.wmf", thickPenEllipsesWmf},
    {"dashed-huge-pen-polyline.wmf", dashedHugePenPolylineWmf},
    {"hatched-fills.wmf", hatchedFillsWmf},
    {"crossing-polygons.wmf", crossingPolygonsWmf},
    {"many-records.wmf", manyRecordsWmf},
    {"thick-pen-ellipses.emf", thickPenEllipsesEmf},
    {"huge-polygon.emf", hugePolygonEmf},
    {"huge-text.emf", hugeTextEmf},
}};

} // namespace

std::span<const HeavyMetafile> heavyMetafiles()
{
    return Files;
}
