#pragma once

#include <QByteArray>
#include <QImage>

// 'image' as a device-independent bitmap, the way metafiles embed bitmaps:
// a BMP file without its 14-byte file header.
QByteArray writeDib(const QImage &image);
