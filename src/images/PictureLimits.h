#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringView>

// The bounds every reader checks before it allocates a picture, so that a
// damaged or hostile header ends in a message instead of a huge allocation.
namespace PictureLimits {

// The most memory a decoded picture may take, counted at 4 bytes a pixel.
inline constexpr qint64 MaxPixelBytes = qint64(256) * 1024 * 1024;
// The most a picture file may hold: a picture at the pixel limit plus room
// for its headers and tables.
inline constexpr qint64 MaxFileBytes = MaxPixelBytes + 1024 * 1024;
// Metafiles are drawn, not decoded: a frame larger than this on either side
// is scaled down to it, keeping its shape.
inline constexpr int MaxMetafileSide = 4096;

// Empty when a picture of width x height pixels may be made; otherwise the
// message refusing it. 'kind' names the file type in the message ("JPEG").
QString sizeError(QStringView kind, qint64 width, qint64 height);

// Empty when 'dataBytes' bytes can hold a picture of width x height pixels at
// no more than 'maxPixelsPerByte'; otherwise the message calling the header
// a lie. Catches headers that claim a huge picture in a small file.
QString dataError(QStringView kind, qint64 width, qint64 height, qint64 dataBytes, qint64 maxPixelsPerByte);

// The pixel size of a metafile frame of 'size' pixels: rounded, at least one
// pixel a side and scaled down to MaxMetafileSide. Empty when 'size' is
// empty or not a number.
QSize metafileSize(QSizeF size);

} // namespace PictureLimits
