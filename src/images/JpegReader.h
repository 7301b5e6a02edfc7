#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes a JPEG file with libjpeg into a Format_RGB32 picture: colour,
// greyscale and CMYK files (Adobe's inverted CMYK too). The picture is
// turned and mirrored as the orientation tag of the file's Exif data asks
// (see ExifOrientation.h), so that a photograph taken with the camera on its
// side shows upright; turning it takes no second copy of the picture, only
// a strip of 16 rows. Damaged data gives libjpeg's own message, also where
// libjpeg only warns: a truncated file, even one missing no more than its
// end marker ("Premature end of JPEG file"), one cut short and closed with
// an end marker, or one with corrupt bytes in its scans is an error, never
// a partly grey or striped picture. A header claiming more pixels than the
// limits allow, or than the file's bytes could code, is refused before the
// picture is allocated, and so is a file in several scans whose working
// memory would take the picture (and the strip) past
// PictureLimits::MaxPixelBytes.
PictureResult readJpeg(QByteArrayView data);
