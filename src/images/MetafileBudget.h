#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

// The work a metafile may make its player do. A valid file of a few
// kilobytes can ask for thousands of ellipses drawn with pens as wide as
// the picture, or polygons of millions of points, and keep the program
// drawing for many seconds; past any of these bounds the picture is refused
// instead. A real drawing stays far within them.
class MetafileBudget
{
public:
    static constexpr qint64 MaxRecords = 100'000;
    static constexpr qint64 MaxPoints = 1'000'000;
    // Work counted in pixels painted, a pixel taking about a nanosecond
    // here: the pixels of the picture covered by the shapes drawn, each
    // counted once for every shape that covers it; the pixels a pen sweeps
    // along its outline; and the rows each edge of an outline crosses, which
    // the rasteriser pays for dearly where many edges cross the same rows.
    static constexpr qint64 MaxPaintedPixels = 128'000'000;

    // 'picture' is the rectangle of the picture drawn on; what falls outside
    // it costs nothing to paint.
    explicit MetafileBudget(QRect picture);

    void spendRecord() { ++m_records; }
    void spendPoints(qint64 count) { m_points += count; }
    // Spends the part of 'box', in picture pixels, that lies on the picture.
    void spendArea(const QRectF &box);
    // Spends an outline 'length' pixels long drawn 'width' pixels wide.
    void spendOutline(qreal length, qreal width);
    // Spends the rasterising of outlines whose edges cross rows of pixels
    // 'crossings' times in all, within a band 'rows' high. Each crossing
    // costs the more the more edges share its row, as the rasteriser sorts
    // them row by row.
    void spendRowCrossings(qreal crossings, qreal rows);
    // Spends making or clipping to a region of 'rects' rectangles.
    void spendRegion(qint64 rects);

    bool isSpent() const;
    // The message refusing the picture once a bound is passed; empty before.
    QString error() const;

private:
    QRectF m_picture;
    qint64 m_records = 0;
    qint64 m_points = 0;
    qreal m_paintedPixels = 0;
};
