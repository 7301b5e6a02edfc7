#pragma once

#include <QPolygonF>
#include <QRectF>

// The part of 'polygon' inside 'box', as a polygon to fill; points that are
// not finite are left out. A region is made row by row over its polygon's
// whole height, which must not reach far beyond the picture.
QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &box);
