#include "IcoReader.h"

#include "DibHeader.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"
#include "QtImageReading.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr QStringView Kind = u"ICO";
constexpr quint16 IconType = 1;
constexpr quint16 CursorType = 2;
constexpr QByteArrayView PngSignature = "\x89PNG\r\n\x1a\n";
// Deflate expands a byte to at most 1032, and a PNG pixel takes at least one
// bit of the expanded data.
constexpr qint64 MaxPngPixelsPerByte = 1032 * 8;

// Channels of each PNG colour type: grey, -, colour, palette, grey with
// alpha, -, colour with alpha.
constexpr std::array<int, 7> PngChannels {1, 0, 3, 1, 2, 0, 4};
constexpr qsizetype DirectoryBytes = 6;
constexpr qsizetype EntryBytes = 16;
constexpr qint64 MaxChosenSide = 256;

// One picture of the icon, as its own header tells; 'error' says why it
// cannot be shown.
struct Entry
{
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
    QString error;
};

Entry checkPng(QByteArrayView png)
{
    // The signature, then the IHDR chunk's length and type, then its width
    // and height, big-endian, its bit depth and colour type.
    constexpr qsizetype SizeOffset = 16;
    if (png.size() < SizeOffset + 10)
        return {.error = QStringLiteral("The icon is damaged: its picture is cut short.")};
    Entry entry;
    entry.width = qFromBigEndian<quint32>(png.data() + SizeOffset);
    entry.height = qFromBigEndian<quint32>(png.data() + SizeOffset + 4);
    const auto colorType = quint8(png[SizeOffset + 9]);
    entry.depth = quint8(png[SizeOffset + 8]) * (colorType < PngChannels.size() ? PngChannels[colorType] : 0);
    entry.error = PictureLimits::sizeError(Kind, entry.width, entry.height);
    if (entry.error.isEmpty())
        entry.error =
            PictureLimits::dataError(Kind, entry.width, entry.height, png.size(), MaxPngPixelsPerByte);
    return entry;
}

Entry checkBitmap(QByteArrayView bitmap)
{
    LittleEndianReader reader(bitmap);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    if (!header)
        return {.error = QStringLiteral("The icon is damaged: its picture's header is not valid.")};
    // The height covers the colour rows and the transparency mask below them.
    Entry entry;
    entry.width = header->width();
    entry.height = header->height() / 2;
    entry.depth = header->bitCount();
    entry.error = PictureLimits::sizeError(Kind, entry.width, entry.height);
    if (entry.error.isEmpty() &&
        header->headerBytes() + header->paletteBytes() + header->rowBytes() * entry.height > bitmap.size())
        entry.error =
            QStringLiteral("The icon claims %1 x %2 pixels but its picture ends early; the file is damaged.")
                .arg(entry.width)
                .arg(entry.height);
    return entry;
}

Entry checkEntry(QByteArrayView data, int index)
{
    // Size and colours, then where the entry's picture is.
    LittleEndianReader reader(data, DirectoryBytes + index * EntryBytes);
    reader.skip(8);
    const quint32 pictureBytes = reader.u32();
    const quint32 pictureOffset = reader.u32();
    const QByteArrayView picture = reader.bytesAt(pictureOffset, pictureBytes);
    if (!reader.ok())
        return {.error = QStringLiteral("The icon is damaged: its picture lies outside the file.")};
    return picture.startsWith(PngSignature) ? checkPng(picture) : checkBitmap(picture);
}

// Greater is better, in the order IcoReader.h gives.
auto preference(const Entry &entry)
{
    const bool fits = std::max(entry.width, entry.height) <= MaxChosenSide;
    const qint64 area = entry.width * entry.height;
    return std::tuple(fits, fits ? area : -area, entry.depth);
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
    std::optional<Entry> best;
    int bestIndex = 0;
    QString firstError;
    for (int index = 0; index < count; ++index) {
        Entry entry = checkEntry(data, index);
        if (!entry.error.isEmpty())
            firstError = firstError.isEmpty() ? entry.error : firstError;
        else if (!best || preference(entry) > preference(*best)) {
            best = entry;
            bestIndex = index;
        }
    }
    if (!best)
        return PictureResult::fromError(firstError);
    return readWithQtFormat(data, "ico", Kind, bestIndex);
}
