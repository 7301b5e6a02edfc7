#pragma once

#include "PictureResult.h"

#include <QByteArrayView>
#include <QStringView>

// Decodes 'data' with Qt's own reader of 'format' ("bmp", "ico") and no
// other: content of another type is refused, not guessed. The size the
// reader announces is checked against the limits before it decodes. 'kind'
// names the type in messages ("BMP"). 'imageNumber' picks one picture of a
// file that holds several (an icon's entries).
PictureResult readWithQtFormat(
    QByteArrayView data, const char *format, QStringView kind, int imageNumber = 0);
