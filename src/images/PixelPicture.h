#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

// The program keeps its own pictures in its resources as ready pixels, so
// that showing them while the window opens costs no decoding. A picture is
// its width and height (32-bit little-endian) followed by its rows, each
// pixel a 32-bit little-endian premultiplied ARGB value. tools/pixel-pictures
// makes them from the drawn pictures at build time.
namespace PixelPicture {

QByteArray encode(const QImage &picture);

// Null when the bytes are not one whole picture.
QImage decode(QByteArrayView bytes);

// The picture kept in the resource at 'path'; null when there is none.
QImage fromResource(const QString &path);

} // namespace PixelPicture
