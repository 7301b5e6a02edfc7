/*
 * Gives a colour button its ellipse region, which hit tests also use.
 */
#include "ColorButtonShape.h"

QRegion colorButtonShape(QSize size)
{
    return QRegion(QRect(QPoint(0, 0), size), QRegion::Ellipse);
}

bool colorButtonHit(QSize size, QPoint point)
{
    return colorButtonShape(size).contains(point);
}
