#pragma once

#include <QImage>

/// Returns `picture` as ARGB with every pixel of its key colour made fully
/// transparent. The key colour is the colour of the bottom-left pixel, the
/// convention of the box strip and of the glyphs given to the controls.
/// A null picture gives a null image.
QImage withTransparentKey(const QImage &picture);
