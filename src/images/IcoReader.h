#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes the first picture of an icon file with Qt's reader, after checking
// that the picture lies inside the file and that its own header (a bitmap or
// a PNG) claims no more pixels than the limits allow or its bytes can hold.
PictureResult readIco(QByteArrayView data);
