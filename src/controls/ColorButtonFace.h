#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

/// The blend of step `step` out of `steps` from colour `from` toward colour
/// `toward`: each of red, green and blue is from + step × (toward − from) ÷
/// steps, truncated toward zero. `steps` must not be 0.
QColor blendColor(const QColor &from, const QColor &toward, int step, int steps);

/// The colour of a button's rim: 60 % of each channel of `base`, truncated.
QColor colorButtonDarkShade(const QColor &base);

/// The face of a colour button of `size` and base colour `base`: the dark
/// shade, then filled ellipses lightening toward white. Up (`down` false) it
/// is a dome lit from the upper left; down, a hollow lit from the lower right
/// inside a margin of a tenth of the size. A face smaller than 2 × 2 pixels
/// is the dark shade alone. An empty size gives a null image.
///
/// The ellipses are placed in the button's pixels and drawn on a grid of
/// `devicePixelRatio` device pixels to a pixel, so that a denser screen
/// shows the same face with smoother edges; the image is marked with that
/// ratio.
QImage renderColorButtonFace(QSize size, const QColor &base, bool down, qreal devicePixelRatio = 1);
