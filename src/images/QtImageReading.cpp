/*
 * Decodes bytes through Qt's image reader for one named format without copying them. It checks the
 * announced size against PictureLimits before decoding and turns each failure into a message
 * naming the picture type.
 */
#include "QtImageReading.h"

#include "PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

PictureResult readWithQtFormat(QByteArrayView data, const char *format, QStringView kind, int imageNumber)
{
    // fromRawData wraps the caller's bytes without copying; they stay valid for this whole call,
    // which outlasts the buffer and the reader.
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead() || (imageNumber > 0 && !reader.jumpToImage(imageNumber)))
        return PictureResult::fromError(QStringLiteral("The file holds no %1 picture.").arg(kind));
    // Qt announces a top-down bitmap's height as negative, and -1 x -1 when
    // it cannot tell the size before decoding.
    const QSize announced = reader.size();
    if (announced != QSize(-1, -1)) {
        // abs turns a top-down bitmap's negative height into its real height before the limit
        // check.
        const QString error =
            PictureLimits::sizeError(kind, std::abs(announced.width()), std::abs(announced.height()));
        if (!error.isEmpty())
            return PictureResult::fromError(error);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return PictureResult::fromError(
            QStringLiteral("The %1 picture is damaged: %2.").arg(kind, reader.errorString()));
    return PictureResult::fromImage(image);
}
