#include "MetafileBudget.h"

#include <algorithm>

MetafileBudget::MetafileBudget(QRect picture)
    : m_picture(picture)
{ }

void MetafileBudget::spendArea(const QRectF &box)
{
    // Not QRectF::intersected(), which takes a box with no width or height
    // for no box at all: a straight line still paints its pixels.
    const qreal width = std::min(box.right(), m_picture.right()) - std::max(box.left(), m_picture.left());
    const qreal height = std::min(box.bottom(), m_picture.bottom()) - std::max(box.top(), m_picture.top());
    if (width >= 0 && height >= 0)
        m_paintedPixels += (width + 1) * (height + 1);
}

void MetafileBudget::spendOutline(qreal length, qreal width)
{
    m_paintedPixels += length * std::max<qreal>(width, 1);
}

void MetafileBudget::spendRowCrossings(qreal crossings, qreal rows)
{
    // Measured with Qt's rasteriser: about 30 ns a crossing, and 1 ns more
    // for every other edge on the same row.
    constexpr qreal CrossingPixels = 32;
    m_paintedPixels += crossings * (CrossingPixels + crossings / std::max<qreal>(rows, 1));
}

void MetafileBudget::spendRegion(qint64 rects)
{
    // Measured with Qt's regions and clipping: about a microsecond a
    // rectangle, to combine regions or to clip to one.
    constexpr qreal RectPixels = 1000;
    m_paintedPixels += qreal(rects) * RectPixels;
}

bool MetafileBudget::isSpent() const
{
    return m_records > MaxRecords || m_points > MaxPoints || m_paintedPixels > qreal(MaxPaintedPixels);
}

QString MetafileBudget::error() const
{
    const QString tooMuch = QStringLiteral("The metafile takes too much work to draw: %1.");
    if (m_records > MaxRecords)
        return tooMuch.arg(QStringLiteral("it holds more than %1 records").arg(MaxRecords));
    if (m_points > MaxPoints)
        return tooMuch.arg(QStringLiteral("its shapes have more than %1 points").arg(MaxPoints));
    if (m_paintedPixels > qreal(MaxPaintedPixels))
        return tooMuch.arg(
            QStringLiteral("its shapes paint more than %1 million pixels").arg(MaxPaintedPixels / 1'000'000));
    return {};
}
