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
// a partly grey or striped picture. The file is read on to its end marker,
// so that damage libjpeg finds only after the last row (bytes left before
// the marker) counts too. Arithmetic coding may stop a scan's data short on
// purpose, so a file cut there reads without a warning: such a file is read
// a second time, at an eighth of its size, to tell the zeros a coder leaves
// out from a cut (JpegDataEnds.h), about a third more time for these files.
// What no reading can tell from a whole file is shown: damage that stays
// within a restart interval, a cut inside a last scan that only refines
// values already coded (their last bit is lost), or one whose missing part
// a coder could have left out (a flat remainder of a small picture). A
// header claiming more pixels than the limits allow, or than the file's
// bytes could code, is refused before the picture is allocated, and so is a
// file in several scans whose working memory would take the picture (and the
// strip) past PictureLimits::MaxPixelBytes.
PictureResult readJpeg(QByteArrayView data);
