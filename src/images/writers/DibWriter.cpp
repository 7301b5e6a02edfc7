/*
 * Encodes the image as a BMP file in memory through Qt's writer, then drops the file header.
 */
#include "DibWriter.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray writeDib(const QImage &image)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(image))
        return {};
    constexpr qsizetype FileHeaderBytes = 14;
    return file.mid(FileHeaderBytes);
}
