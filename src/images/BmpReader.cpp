#include "BmpReader.h"

#include "BitFieldPixels.h"
#include "DibHeader.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"
#include "QtImageReading.h"

#include <QtEndian>

namespace {

constexpr QStringView Kind = u"BMP";
constexpr qint64 FileHeaderBytes = 14;

// Walks run-length coded pixels without drawing them. True when they reach
// the end-of-bitmap code or the last row before the data runs out.
bool runLengthDataIsWhole(LittleEndianReader reader, const DibHeader &header)
{
    const bool fourBit = header.bitCount() == 4;
    qint64 row = 0;
    while (row < header.height()) {
        const quint8 count = reader.u8();
        const quint8 code = reader.u8();
        if (!reader.ok())
            return false;
        if (count > 0)
            continue; // a run of 'count' pixels of one value
        switch (code) {
        case 0: // end of row
            ++row;
            break;
        case 1: // end of bitmap
            return true;
        case 2: // move right, then down
            reader.u8();
            row += reader.u8();
            break;
        default: { // 'code' literal pixels, padded to whole words
            const qint64 bytes = fourBit ? (code + 1) / 2 : code;
            reader.skip(bytes + (bytes & 1));
        }
        }
        if (!reader.ok())
            return false;
    }
    return true;
}

// A run-length record paints at most 255 pixels, all in one row, in two
// bytes; the escapes that end a row, jump ahead or end the bitmap paint
// nothing. So no data shorter than this paints the picture it claims, and a
// header that claims more is not allowed to make Qt allocate it.
qint64 leastRunLengthBytes(const DibHeader &header)
{
    constexpr qint64 LongestRun = 255;
    constexpr qint64 RecordBytes = 2;
    return header.height() * RecordBytes * ((header.width() + LongestRun - 1) / LongestRun);
}

QString checkPixelData(QByteArrayView data, qint64 pixelOffset, const DibHeader &header)
{
    const QString truncated =
        QStringLiteral("The BMP picture claims %1 x %2 pixels but the file ends before its "
                       "last row; the file is damaged.")
            .arg(header.width())
            .arg(header.height());
    if (pixelOffset < FileHeaderBytes + header.headerBytes() || pixelOffset > data.size())
        return QStringLiteral("The BMP picture is damaged: its pixels lie outside the file.");
    if (header.isUncompressed())
        return data.size() - pixelOffset < header.rowBytes() * header.height() ? truncated : QString();
    if (header.isRunLength() && data.size() - pixelOffset < leastRunLengthBytes(header))
        return QStringLiteral("The BMP picture claims %1 x %2 pixels but holds only %3 bytes of run-length "
                              "data, too few to paint them; the file is damaged.")
            .arg(header.width())
            .arg(header.height())
            .arg(data.size() - pixelOffset);
    if (header.isRunLength())
        return runLengthDataIsWhole(LittleEndianReader(data, pixelOffset), header) ? QString() : truncated;
    return QStringLiteral("The BMP picture is stored in a way this program cannot read (compression %1).")
        .arg(header.compression());
}

// Qt's reader knows no 52- or 56-byte header. Past the 40 bytes all headers
// share they hold only masks, which pixels without bit fields do not use, so
// the file Qt gets has the 40-byte header instead.
constexpr quint32 SharedHeaderBytes = 40;

QByteArray withSharedHeader(QByteArrayView data, const DibHeader &header)
{
    const qsizetype cut = header.headerBytes() - SharedHeaderBytes;
    QByteArray file = data.first(FileHeaderBytes).toByteArray();
    qToLittleEndian<quint32>(quint32(data.size() - cut), file.data() + 2);
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(data.data() + 10) - quint32(cut), file.data() + 10);
    file.append(data.sliced(FileHeaderBytes, SharedHeaderBytes));
    qToLittleEndian<quint32>(SharedHeaderBytes, file.data() + FileHeaderBytes);
    file.append(data.sliced(FileHeaderBytes + header.headerBytes()));
    return file;
}

} // namespace

PictureResult readBmp(QByteArrayView data)
{
    LittleEndianReader reader(data);
    if (reader.bytes(2) != "BM")
        return PictureResult::fromError(QStringLiteral("The file is not a BMP picture."));
    reader.skip(8); // file size, reserved
    const qint64 pixelOffset = reader.u32();
    const std::optional<DibHeader> header = DibHeader::read(reader);
    if (!header)
        return PictureResult::fromError(
            QStringLiteral("The BMP picture is damaged: its header is not valid."));
    QString error = PictureLimits::sizeError(Kind, header->width(), header->height());
    if (error.isEmpty())
        error = checkPixelData(data, pixelOffset, *header);
    if (!error.isEmpty())
        return PictureResult::fromError(error);
    if (header->hasBitFields()) {
        const QImage image = decodeBitFields(data.sliced(pixelOffset), *header);
        if (image.isNull())
            return PictureResult::fromError(
                QStringLiteral("There is not enough memory to show the BMP picture."));
        return PictureResult::fromImage(image);
    }
    if (header->headerBytes() == 52 || header->headerBytes() == 56)
        return readWithQtFormat(withSharedHeader(data, *header), "bmp", Kind);
    return readWithQtFormat(data, "bmp", Kind);
}

PictureResult readDib(QByteArrayView dib)
{
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    if (!header || header->paletteBytes() > reader.remaining())
        return PictureResult::fromError(QStringLiteral("The bitmap is damaged: its header is not valid."));
    // Qt reads bitmaps from files only, so the bitmap gets its file header.
    QByteArray file(FileHeaderBytes, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(FileHeaderBytes + dib.size()), file.data() + 2);
    qToLittleEndian<quint32>(
        quint32(FileHeaderBytes + header->headerBytes() + header->paletteBytes()), file.data() + 10);
    file.append(dib);
    return readBmp(file);
}
