/*
 * Clips a polygon to an axis-aligned box by cutting it against the box's left, right, top and
 * bottom sides in turn, each pass feeding its output polygon to the next. Points that are not
 * finite are dropped before the first pass. A polygon wholly outside the box comes back empty.
 */
#include "PolygonClip.h"

#include <array>
#include <cmath>
#include <functional>

QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &box)
{
    // Dropping non-finite points first keeps NaN and infinity out of the inside tests and the
    // crossing arithmetic.
    QPolygonF points;
    for (const QPointF &point : polygon)
        if (std::isfinite(point.x()) && std::isfinite(point.y()))
            points.append(point);
    // Each side of the box in turn: its inner side, and where an edge
    // crosses it.
    struct Side
    {
        std::function<bool(QPointF)> inside;
        std::function<QPointF(QPointF, QPointF)> crossing;
    };
    const auto atX = [](QPointF a, QPointF b, qreal x) {
        // Linear interpolation along the edge: from a (0, 0) to b (10, 20), x = 5 gives y = 10.
        // The divisor is never zero, since a crossing is only asked for when one end is inside
        // this side and the other outside.
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](QPointF a, QPointF b, qreal y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    const std::array<Side, 4> sides {{
        {[&](QPointF p) { return p.x() >= box.left(); },
            [&](QPointF a, QPointF b) { return atX(a, b, box.left()); }},
        {[&](QPointF p) { return p.x() <= box.right(); },
            [&](QPointF a, QPointF b) { return atX(a, b, box.right()); }},
        {[&](QPointF p) { return p.y() >= box.top(); },
            [&](QPointF a, QPointF b) { return atY(a, b, box.top()); }},
        {[&](QPointF p) { return p.y() <= box.bottom(); },
            [&](QPointF a, QPointF b) { return atY(a, b, box.bottom()); }},
    }};
    for (const Side &side : sides) {
        QPolygonF kept;
        // Each edge runs from the previous point to this one; for i = 0 the previous point is the
        // last, which closes the polygon. An empty list skips the loop, so the modulo never
        // divides by zero.
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF from = points[(i + points.size() - 1) % points.size()];
            const QPointF to = points[i];
            // Entering the inside adds the crossing and the point, staying inside adds the point,
            // leaving adds only the crossing, and staying outside adds nothing.
            if (side.inside(to)) {
                if (!side.inside(from))
                    kept.append(side.crossing(from, to));
                kept.append(to);
            } else if (side.inside(from)) {
                kept.append(side.crossing(from, to));
            }
        }
        points = kept;
    }
    return points;
}

// A world transform within reason: larger factors only send the drawing
// far beyond any picture, where sums of coordinates would overflow.
