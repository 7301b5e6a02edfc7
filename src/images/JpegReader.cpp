#include "JpegReader.h"

#include "ExifOrientation.h"
#include "JpegColorSpaces.h"
#include "JpegDataEnds.h"
#include "JpegErrorManager.h"
#include "PictureLimits.h"

#include <jerror.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr QStringView Kind = u"JPEG";

// A Huffman-coded scan spends at least one bit on every 8 x 8 block, so one
// byte codes at most eight blocks.
constexpr qint64 MaxHuffmanPixelsPerByte = 8 * 64;
// Arithmetic coding has no such floor: its coder may leave out the data's
// final zero bytes, so a picture of one flat colour codes in a few bytes
// whatever its size (8192 x 8192 in 215 bytes). Real pictures never come
// near that: a white page with a few lines on it takes a byte per six
// blocks. Less than a byte per 64 blocks is taken for a header that lies
// about a file's size, which refuses only huge pictures of nearly one colour.
constexpr qint64 MaxArithmeticPixelsPerByte = 64 * 64;

// libjpeg returns this many rows at most per call in any of its modes.
constexpr int RowsPerRead = 16;

constexpr int ExifSegment = JPEG_APP0 + 1;
constexpr unsigned MaxSegmentBytes = 0xFFFF;

// How the rows as stored are laid into the picture to show it as the
// orientation tag asks, by the tag's value 1 to 8: as columns, stored row y
// becoming column y, and then mirrored in place. Neither step copies the
// picture.
struct Turn
{
    bool rowsAsColumns = false;
    bool mirrorLeftToRight = false;
    bool mirrorTopToBottom = false;
};
constexpr std::array<Turn, 8> Turns {{
    {false, false, false}, // as stored
    {false, true, false}, // mirrored left to right
    {false, true, true}, // turned half round
    {false, false, true}, // mirrored top to bottom
    {true, false, false}, // mirrored along the diagonal from the top left
    {true, true, false}, // turned a quarter clockwise
    {true, true, true}, // mirrored along the other diagonal
    {true, false, true}, // turned a quarter anticlockwise
}};

// Everything the decoder changes lives here, outside the function that calls
// setjmp(), so that nothing is left indeterminate after libjpeg jumps back.
struct Decompressor
{
    jpeg_decompress_struct info {};
    JpegErrorManager errors;
    JpegDataEnds dataEnds;
    bool created = false;

    ~Decompressor()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

struct Session : Decompressor
{
    QImage image;
    // The rows of a picture laid in as columns pass through here.
    QImage strip;
};

// The second reading, of the file with zeros before the markers its scans
// ran into: only where the data ends matters, so the rows are made at an
// eighth of their size, one at a time, and dropped.
struct DataEndCheck : Decompressor
{
    std::vector<JSAMPLE> row;
};

QString checkSize(const jpeg_decompress_struct &info, qint64 dataBytes)
{
    const QString error = PictureLimits::sizeError(Kind, info.image_width, info.image_height);
    if (!error.isEmpty())
        return error;
    return PictureLimits::dataError(Kind, info.image_width, info.image_height, dataBytes,
        info.arith_code ? MaxArithmeticPixelsPerByte : MaxHuffmanPixelsPerByte);
}

// A progressive file is whole only when every coefficient of every
// component has had its scans down to the last bit. One cut at the end of
// a scan and closed with an end marker has none of libjpeg's warnings, and
// would show blurred or in false colours.
bool everyScanArrived(const jpeg_decompress_struct &info)
{
    for (int component = 0; component < info.num_components; ++component) {
        const int *bits = info.coef_bits[component];
        if (std::any_of(bits, bits + DCTSIZE2, [](int bit) { return bit != 0; }))
            return false;
    }
    return true;
}

// libjpeg hands CMYK over as it is stored; Adobe's files store it inverted.
void cmykRowToRgb32(uchar *row, int width, bool inverted)
{
    auto *out = reinterpret_cast<QRgb *>(row);
    for (int x = 0; x < width; ++x) {
        const uchar *ink = row + 4 * x;
        int c = ink[0], m = ink[1], y = ink[2], k = ink[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// The turn the first Exif segment's orientation tag asks for.
Turn turnOf(const jpeg_decompress_struct &info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != ExifSegment)
            continue;
        const QByteArrayView data(marker->data, qsizetype(marker->data_length));
        if (const std::optional<int> orientation = exifOrientation(data))
            return Turns[size_t(*orientation - 1)];
    }
    return Turns[0];
}

// Lays 'count' rows as stored, the first of them row 'first', into
// 'picture' as its columns. A strip of rows at a time fills a run of
// neighbouring pixels in each of the picture's rows.
void layRowsAsColumns(const JSAMPROW *rows, int count, JDIMENSION first, QImage &picture)
{
    uchar *const bits = picture.bits();
    for (int x = 0; x < picture.height(); ++x) {
        QRgb *const column = reinterpret_cast<QRgb *>(bits + x * picture.bytesPerLine()) + first;
        for (int i = 0; i < count; ++i)
            column[i] = reinterpret_cast<const QRgb *>(rows[i])[x];
    }
}

long workingMemoryLimit(const Session &session)
{
    return std::max<long>(
        1, long(PictureLimits::MaxPixelBytes - session.image.sizeInBytes() - session.strip.sizeInBytes()));
}

QString errorOf(const Decompressor &decompressor)
{
    const jpeg_decompress_struct &info = decompressor.info;
    if (decompressor.errors.base.msg_code == JERR_NO_BACKING_STORE)
        return QStringLiteral("The JPEG picture of %1 x %2 pixels is stored in several scans, and "
                              "decoding it would take more than the %3 MB a picture may take.")
            .arg(info.image_width)
            .arg(info.image_height)
            .arg(PictureLimits::MaxPixelBytes / (1024 * 1024));
    return QStringLiteral("The JPEG picture is damaged: %1")
        .arg(QString::fromLocal8Bit(decompressor.errors.message));
}

void start(QByteArrayView data, Decompressor &decompressor)
{
    jpeg_create_decompress(&decompressor.info);
    decompressor.created = true;
    jpeg_mem_src(&decompressor.info, reinterpret_cast<const unsigned char *>(data.data()),
        static_cast<unsigned long>(data.size()));
}

// Returns the error, or an empty text when session.image holds the picture.
QString decode(QByteArrayView data, Session &session)
{
    jpeg_decompress_struct &info = session.info;
    info.err = session.errors.attach();
    if (setjmp(session.errors.jump))
        return errorOf(session);

    start(data, session);
    jpeg_save_markers(&info, ExifSegment, MaxSegmentBytes);
    jpeg_read_header(&info, TRUE);
    session.dataEnds.attach(info, data);

    bool cmyk = false;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        info.out_color_space = JpegRgb32ColorSpace; // straight into the scan lines
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default:
        return QStringLiteral("The JPEG picture has a colour space this program cannot show.");
    }
    if (const QString error = checkSize(info, data.size()); !error.isEmpty())
        return error;

    const Turn turn = turnOf(info);
    const int width = int(info.image_width), height = int(info.image_height);
    if (turn.rowsAsColumns) {
        session.image = QImage(height, width, QImage::Format_RGB32);
        session.strip = QImage(width, std::min(RowsPerRead, height), QImage::Format_RGB32);
    } else {
        session.image = QImage(width, height, QImage::Format_RGB32);
    }
    if (session.image.isNull() || (turn.rowsAsColumns && session.strip.isNull()))
        return QStringLiteral("There is not enough memory for the JPEG picture.");
    // A file in several scans (progressive ones) is decoded through whole
    // arrays of coefficients, which count against the limit with the
    // picture and the strip. libjpeg has nowhere else to keep them, so
    // arrays that do not fit end the decoding (JERR_NO_BACKING_STORE) before
    // they are made. Zero would mean no limit.
    info.mem->max_memory_to_use = workingMemoryLimit(session);
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height)
        return QStringLiteral("The JPEG picture is damaged: its decoded size differs from its header.");
    if (info.progressive_mode && !everyScanArrived(info))
        return QStringLiteral("The JPEG picture is damaged: it ends before its last scan.");

    uchar *const bits = session.image.bits();
    const qsizetype stride = session.image.bytesPerLine();
    JSAMPROW rows[RowsPerRead];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const int count = int(std::min<JDIMENSION>(RowsPerRead, info.output_height - first));
        for (int i = 0; i < count; ++i)
            rows[i] = turn.rowsAsColumns ? session.strip.scanLine(i) : bits + (first + i) * stride;
        const int read = int(jpeg_read_scanlines(&info, rows, JDIMENSION(count)));
        if (cmyk) {
            for (int i = 0; i < read; ++i)
                cmykRowToRgb32(rows[i], width, info.saw_Adobe_marker);
        }
        if (turn.rowsAsColumns)
            layRowsAsColumns(rows, read, first, session.image);
    }
    session.image.mirror(turn.mirrorLeftToRight, turn.mirrorTopToBottom);
    session.dataEnds.look();
    // Damage may show only after the last row: bytes left before the end
    // marker, or a marker that has no place there.
    jpeg_finish_decompress(&info);
    return {};
}

// Returns the error, or an empty text when the data of every scan of 'file'
// (JpegDataEnds::withReserve) ended within the zeros before its marker.
QString checkDataEnds(QByteArrayView file, long maxMemory, DataEndCheck &check)
{
    jpeg_decompress_struct &info = check.info;
    // The zeros a scan does not take are bytes before the next marker, which
    // libjpeg warns of; the first reading saw every other warning there is.
    info.err = check.errors.attach(JpegErrorManager::Warnings::Ignored);
    if (setjmp(check.errors.jump))
        return errorOf(check);

    start(file, check);
    jpeg_read_header(&info, TRUE);
    check.dataEnds.attach(info, file);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.mem->max_memory_to_use = maxMemory;
    jpeg_start_decompress(&info);
    check.row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    JSAMPROW row = check.row.data();
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, &row, 1);
    check.dataEnds.look();
    if (check.dataEnds.metAMarker())
        return QStringLiteral("The JPEG picture is damaged: its data ends before the picture does.");
    return {};
}

} // namespace

PictureResult readJpeg(QByteArrayView data)
{
    Session session;
    QString error = decode(data, session);
    if (error.isEmpty() && session.dataEnds.metAMarker()) {
        DataEndCheck check;
        error = checkDataEnds(session.dataEnds.withReserve(), workingMemoryLimit(session), check);
    }
    if (!error.isEmpty())
        return PictureResult::fromError(error);
    return PictureResult::fromImage(std::move(session.image));
}
