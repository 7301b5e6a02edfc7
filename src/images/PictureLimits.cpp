#include "PictureLimits.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace PictureLimits {

QString sizeError(QStringView kind, qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return QStringLiteral("The %1 picture has no size (%2 x %3 pixels).")
            .arg(kind)
            .arg(width)
            .arg(height);
    // Divide rather than multiply: two 32-bit sides may overflow 64 bits
    // once multiplied by the bytes of a pixel.
    if (width > MaxPixelBytes / 4 / height)
        return QStringLiteral(
            "The %1 picture is too large (%2 x %3 pixels); a picture may take at most %4 MB.")
            .arg(kind)
            .arg(width)
            .arg(height)
            .arg(MaxPixelBytes / (1024 * 1024));
    return {};
}

QString dataError(QStringView kind, qint64 width, qint64 height, qint64 dataBytes, qint64 maxPixelsPerByte)
{
    // Only called once sizeError() passed, so width * height cannot overflow.
    if (width * height <= std::max<qint64>(dataBytes, 0) * maxPixelsPerByte)
        return {};
    return QStringLiteral(
        "The %1 picture claims %2 x %3 pixels but holds only %4 bytes; the file is damaged.")
        .arg(kind)
        .arg(width)
        .arg(height)
        .arg(dataBytes);
}

QSize metafileSize(QSizeF size)
{
    if (!(size.width() > 0 && size.height() > 0) || !std::isfinite(size.width()) ||
        !std::isfinite(size.height()))
        return {};
    const qreal scale = std::min<qreal>(1.0, MaxMetafileSide / std::max(size.width(), size.height()));
    return QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)));
}

} // namespace PictureLimits
