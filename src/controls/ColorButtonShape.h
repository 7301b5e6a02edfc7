#pragma once

#include <QPoint>
#include <QRegion>
#include <QSize>

/// The outline of a colour button of `size`: the ellipse inscribed in its
/// rectangle. The button is clipped to it and takes the pointer only inside.
QRegion colorButtonShape(QSize size);

/// Whether `point` (in the button's coordinates) lies on the button.
bool colorButtonHit(QSize size, QPoint point);
