#pragma once

#include <QImage>
#include <QSize>

/// A picture's drawing at twice its size, made ready for a screen of
/// `devicePixelRatio`: as it is at 2, otherwise resized smoothly to the
/// screen's pixels for the picture's `size`; marked with that ratio either
/// way, so that it covers `size` pixels. Null stays null.
QImage finerDrawingFor(QImage twice, QSize size, qreal devicePixelRatio);
