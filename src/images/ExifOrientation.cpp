#include "ExifOrientation.h"

namespace {

constexpr QByteArrayView ExifSignature("Exif\0\0", 6);
constexpr quint32 TiffMagic = 42;
constexpr quint32 OrientationTag = 0x0112;
constexpr quint32 ShortType = 3;
constexpr qint64 EntryBytes = 12;
constexpr int AsStored = 1;
constexpr int LastOrientation = 8;

// The TIFF structure inside the segment, in the byte order its header names,
// its offsets counted from its start.
struct TiffData
{
    QByteArrayView bytes;
    bool bigEndian = false;

    bool holds(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= bytes.size() && count <= bytes.size() - offset;
    }

    // The number of 'size' bytes at 'offset', or empty where it does not fit.
    std::optional<quint32> number(qint64 offset, int size) const
    {
        if (!holds(offset, size))
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | uchar(bytes[offset + (bigEndian ? i : size - 1 - i)]);
        return value;
    }
    std::optional<quint32> u16(qint64 offset) const { return number(offset, 2); }
    std::optional<quint32> u32(qint64 offset) const { return number(offset, 4); }
};

// Only the first directory is read: it describes the picture itself (the
// second, a thumbnail's, may have an orientation of its own), and so no
// chain of directory offsets is followed, however it loops.
int orientationIn(QByteArrayView tiff)
{
    TiffData data {tiff};
    if (tiff.startsWith("MM"))
        data.bigEndian = true;
    else if (!tiff.startsWith("II"))
        return AsStored;
    const std::optional<quint32> directory = data.u32(4);
    if (data.u16(2) != TiffMagic || !directory)
        return AsStored;
    const std::optional<quint32> count = data.u16(*directory);
    if (!count || !data.holds(qint64(*directory) + 2, qint64(*count) * EntryBytes))
        return AsStored;
    for (qint64 entry = qint64(*directory) + 2; entry < qint64(*directory) + 2 + *count * EntryBytes;
         entry += EntryBytes) {
        if (data.u16(entry) != OrientationTag)
            continue;
        if (data.u16(entry + 2) != ShortType || data.u32(entry + 4) != 1u)
            return AsStored;
        const quint32 value = *data.u16(entry + 8);
        return value >= 1 && value <= LastOrientation ? int(value) : AsStored;
    }
    return AsStored;
}

} // namespace

std::optional<int> exifOrientation(QByteArrayView app1)
{
    if (!app1.startsWith(ExifSignature))
        return std::nullopt;
    return orientationIn(app1.sliced(ExifSignature.size()));
}
