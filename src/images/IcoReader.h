#pragma once

#include "PictureResult.h"

#include <QByteArrayView>

// Decodes one picture of an icon file with Qt's reader: the one a desktop
// shows for the picture's own size, since a wallpaper is tiled at that size.
// That is the largest entry of at most 256 pixels a side (the most an icon
// directory can state), of those the deepest in colour; when every entry is
// larger, the smallest. Only entries that lie inside the file and whose own
// header (a bitmap or a PNG) claims no more pixels than the limits allow or
// their bytes can hold are chosen; when none does, the first one's fault is
// reported.
PictureResult readIco(QByteArrayView data);
