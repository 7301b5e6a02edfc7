#pragma once

#include <QImage>

class QColor;
class QPainter;
class QRect;

// Paints a window's background: the picture tiled from the top-left corner,
// the last tiles clipped, or the plain window colour without a picture.
void PaintWallpaper(
    QPainter &painter, const QRect &clientRect, const QImage &picture, const QColor &windowColour);
