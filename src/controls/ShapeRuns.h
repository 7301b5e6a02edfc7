#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>

/// The outline of `picture` as one-pixel-high runs, moved by `origin`: every
/// pixel whose colour differs from the key colour (the colour of the top-left
/// pixel) is covered once. Rows are scanned top to bottom, each left to
/// right; a run begins at the first pixel not of the key colour and ends
/// before the next pixel of the key colour, or at the picture's right edge.
/// Fully transparent pixels all count as one colour. A null picture gives no
/// runs; there is no limit on their number.
QList<QRect> shapeRuns(const QImage &picture, QPoint origin);

/// The union of runs as returned by shapeRuns, built in one step.
QRegion shapeRegion(const QList<QRect> &runs);
