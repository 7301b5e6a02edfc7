/*
 * Draws the two button icons in code, each as a 16-by-16 picture in two pixel densities.
 */
#include "GroupButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int PictureSize = 16;

// Drawn at twice the size too, for screens of higher density.
QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap picture(PictureSize * scale, PictureSize * scale);
        // With the ratio set, the painter works in 16 logical units at both scales, so one drawing
        // function serves both pixmaps.
        picture.setDevicePixelRatio(scale);
        // Starts transparent so only the strokes show on the button.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // The painter must end before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

QIcon allPicture()
{
    return drawn([](QPainter &painter) {
        QPainterPath tick;
        // The tick runs down to the lower middle, then up to the upper right, in a 3-wide
        // round-capped pen.
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    });
}

QIcon nonePicture()
{
    return drawn([](QPainter &painter) {
        painter.setPen(QPen(QColor(204, 0, 0), 2.2));
        // The 12-unit circle has a 2-unit margin on each side; the bar joins two points inside it.
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
    });
}
