#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes the first image of a GIF file with giflib into a Format_ARGB32
// picture of the file's logical screen size. The image lands at its offset,
// interlaced rows in their places and clipped to the screen; its transparent
// colour and the screen outside it are fully transparent. A screen or image
// larger than the limits allow, or larger than the file's bytes could code,
// is refused before the picture is allocated; a file that ends before its
// first image does is an error.
PictureResult readGif(QByteArrayView data);
