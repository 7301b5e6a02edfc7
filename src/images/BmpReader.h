#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes a BMP file with Qt's reader, after checking what that reader does
// not: that the file holds every row its header claims (or, for run-length
// coded pixels, reaches the end of the picture and holds at least the two
// bytes a run of 255 pixels takes for every pixel claimed), so that a
// truncated or lying file is an error rather than a picture with rows of
// garbage or a huge empty one.
PictureResult readBmp(QByteArrayView data);

// Decodes a device-independent bitmap (a BMP file without its file header,
// as icons and metafiles store them) the same way.
PictureResult readDib(QByteArrayView dib);
