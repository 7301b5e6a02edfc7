#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes a JPEG file with libjpeg into a Format_RGB32 picture: colour,
// greyscale and CMYK files (Adobe's inverted CMYK too). Damaged data gives
// libjpeg's own message. A truncated file, even one missing no more than its
// end marker, is an error ("Premature end of JPEG file"), never a partly
// grey picture. A header claiming more pixels than the limits allow, or than
// the file's bytes could code, is refused before the picture is allocated.
PictureResult readJpeg(QByteArrayView data);
