#include "JpegReader.h"

#include "JpegColorSpaces.h"
#include "JpegErrorManager.h"
#include "PictureLimits.h"

#include <algorithm>

namespace {

constexpr QStringView Kind = u"JPEG";

// A Huffman-coded scan spends at least one bit on every 8 x 8 block, so one
// byte codes at most eight blocks. Arithmetic coding has no such floor.
constexpr qint64 MaxHuffmanPixelsPerByte = 8 * 64;

// libjpeg returns this many rows at most per call in any of its modes.
constexpr int RowsPerRead = 16;

// Everything the decoder changes lives here, outside the function that calls
// setjmp(), so that nothing is left indeterminate after libjpeg jumps back.
struct Session
{
    jpeg_decompress_struct info {};
    JpegErrorManager errors;
    bool created = false;
    QImage image;

    ~Session()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

QString checkSize(const jpeg_decompress_struct &info, qint64 dataBytes)
{
    const QString error = PictureLimits::sizeError(Kind, info.image_width, info.image_height);
    if (!error.isEmpty() || info.arith_code)
        return error;
    return PictureLimits::dataError(
        Kind, info.image_width, info.image_height, dataBytes, MaxHuffmanPixelsPerByte);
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

// Returns the error, or an empty text when session.image holds the picture.
QString decode(QByteArrayView data, Session &session)
{
    jpeg_decompress_struct &info = session.info;
    info.err = session.errors.attach();
    if (setjmp(session.errors.jump))
        return QStringLiteral("The JPEG picture is damaged: %1")
            .arg(QString::fromLocal8Bit(session.errors.message));

    jpeg_create_decompress(&info);
    session.created = true;
    jpeg_mem_src(
        &info, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);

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

    session.image = QImage(int(info.image_width), int(info.image_height), QImage::Format_RGB32);
    if (session.image.isNull())
        return QStringLiteral("There is not enough memory for the JPEG picture.");
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height)
        return QStringLiteral("The JPEG picture is damaged: its decoded size differs from its header.");

    uchar *const bits = session.image.bits();
    const qsizetype stride = session.image.bytesPerLine();
    JSAMPROW rows[RowsPerRead];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const int count = int(std::min<JDIMENSION>(RowsPerRead, info.output_height - first));
        for (int i = 0; i < count; ++i)
            rows[i] = bits + (first + i) * stride;
        jpeg_read_scanlines(&info, rows, JDIMENSION(count));
    }
    if (cmyk) {
        for (int y = 0; y < session.image.height(); ++y)
            cmykRowToRgb32(bits + y * stride, session.image.width(), info.saw_Adobe_marker);
    }
    // Anything after the last scan line, the end marker included, adds
    // nothing to the picture, so it is not read.
    return {};
}

} // namespace

PictureResult readJpeg(QByteArrayView data)
{
    Session session;
    const QString error = decode(data, session);
    if (!error.isEmpty())
        return PictureResult::fromError(error);
    return PictureResult::fromImage(std::move(session.image));
}
