#include "IcoReader.h"

#include "DibHeader.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"
#include "QtImageReading.h"

#include <QtEndian>

namespace {

constexpr QStringView Kind = u"ICO";
constexpr quint16 IconType = 1;
constexpr quint16 CursorType = 2;
constexpr QByteArrayView PngSignature = "\x89PNG\r\n\x1a\n";
// Deflate expands a byte to at most 1032, and a PNG pixel takes at least one
// bit of the expanded data.
constexpr qint64 MaxPngPixelsPerByte = 1032 * 8;

QString checkPng(QByteArrayView png)
{
    // The signature, then the IHDR chunk's length and type, then its width
    // and height, big-endian.
    constexpr qsizetype SizeOffset = 16;
    if (png.size() < SizeOffset + 8)
        return QStringLiteral("The icon is damaged: its picture is cut short.");
    const qint64 width = qFromBigEndian<quint32>(png.data() + SizeOffset);
    const qint64 height = qFromBigEndian<quint32>(png.data() + SizeOffset + 4);
    QString error = PictureLimits::sizeError(Kind, width, height);
    if (error.isEmpty())
        error = PictureLimits::dataError(Kind, width, height, png.size(), MaxPngPixelsPerByte);
    return error;
}

QString checkBitmap(QByteArrayView bitmap)
{
    LittleEndianReader reader(bitmap);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    if (!header)
        return QStringLiteral("The icon is damaged: its picture's header is not valid.");
    // The height covers the colour rows and the transparency mask below them.
    const qint64 height = header->height() / 2;
    if (const QString error = PictureLimits::sizeError(Kind, header->width(), height); !error.isEmpty())
        return error;
    if (header->headerBytes() + header->paletteBytes() + header->rowBytes() * height > bitmap.size())
        return QStringLiteral(
            "The icon claims %1 x %2 pixels but its picture ends early; the file is damaged.")
            .arg(header->width())
            .arg(height);
    return {};
}

} // namespace

PictureResult readIco(QByteArrayView data)
{
    LittleEndianReader reader(data);
    const quint16 reserved = reader.u16();
    const quint16 type = reader.u16();
    const quint16 count = reader.u16();
    if (!reader.ok() || reserved != 0 || (type != IconType && type != CursorType) || count == 0)
        return PictureResult::fromError(QStringLiteral("The file is not an icon."));
    // The first directory entry: size and colours, then where its picture is.
    reader.skip(8);
    const quint32 pictureBytes = reader.u32();
    const quint32 pictureOffset = reader.u32();
    const QByteArrayView picture = reader.bytesAt(pictureOffset, pictureBytes);
    if (!reader.ok())
        return PictureResult::fromError(
            QStringLiteral("The icon is damaged: its picture lies outside the file."));
    const QString error = picture.startsWith(PngSignature) ? checkPng(picture) : checkBitmap(picture);
    if (!error.isEmpty())
        return PictureResult::fromError(error);
    return readWithQtFormat(data, "ico", Kind);
}
