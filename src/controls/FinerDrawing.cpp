/*
 * Fits a double-size drawing to a screen's pixel ratio, resampling it unless the ratio is 2.
 */
#include "FinerDrawing.h"

#include <QtMath>

QImage finerDrawingFor(QImage twice, QSize size, qreal devicePixelRatio)
{
    if (twice.isNull())
        return twice;
    if (devicePixelRatio != 2) {
        // At 1.5 a 16 × 16 picture becomes 24 × 24 device pixels.
        const QSize device(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio));
        twice = twice.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    twice.setDevicePixelRatio(devicePixelRatio);
    return twice;
}
