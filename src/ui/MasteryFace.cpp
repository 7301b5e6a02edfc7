/*
 * Fills the inset face with the band's colour, or the button colour hatched for an unasked
 * element, then draws the one-pixel edge on the outer rectangle.
 */
#include "MasteryFace.h"

#include "Contrast.h"
#include "MasteryScale.h"

#include <QPainter>
#include <QPalette>

QColor paintMasteryFace(
    QPainter &painter, const QRect &rect, std::optional<double> mastery, const QPalette &palette)
{
    const QRect face = rect.adjusted(1, 1, -1, -1);
    const QColor faceColour = mastery ? masteryBand(*mastery).face : palette.color(QPalette::Button);
    painter.fillRect(face, faceColour);
    if (!mastery) {
        painter.fillRect(face,
            QBrush(readableOn(palette.color(QPalette::Mid), faceColour, DistinctContrast), Qt::BDiagPattern));
    }
    painter.setPen(
        readableOn(palette.color(QPalette::Dark), palette.color(QPalette::Window), DistinctContrast));
    // A one-pixel pen draws one pixel past the width and height, hence the shrink.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    return faceColour;
}
