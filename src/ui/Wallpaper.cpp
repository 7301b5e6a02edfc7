#include "Wallpaper.h"

#include <QPainter>

void PaintWallpaper(
    QPainter &painter, const QRect &clientRect, const QImage &picture, const QColor &windowColour)
{
    // The colour goes under the tiles too, so transparent pixels of a
    // picture show the window colour rather than whatever was there.
    painter.fillRect(clientRect, windowColour);
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return;
    // A texture brush anchored at the top-left corner repeats the picture in
    // columns and rows from there, the last ones clipped, in one fill however
    // small the picture is.
    QBrush tiles(picture);
    tiles.setTransform(QTransform::fromTranslate(clientRect.left(), clientRect.top()));
    painter.fillRect(clientRect, tiles);
}
