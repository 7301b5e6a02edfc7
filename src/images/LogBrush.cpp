/*
 * Turns a metafile's device-independent bitmap into a pattern brush, passing on readDib's message
 * when the bitmap is damaged.
 */
#include "LogBrush.h"

#include "BmpReader.h"

std::optional<LogBrush> LogBrush::fromDib(QByteArrayView dib, QString &error)
{
    const PictureResult bitmap = readDib(dib);
    if (!bitmap.isOk()) {
        error = QStringLiteral("The metafile holds a damaged brush bitmap: %1").arg(bitmap.error());
        return std::nullopt;
    }
    return LogBrush {Gdi::BS_DIBPATTERNPT, Qt::black, Gdi::HS_HORIZONTAL, bitmap.image()};
}
