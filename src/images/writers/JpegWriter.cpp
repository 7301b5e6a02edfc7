/*
 * Compresses a QImage with libjpeg into memory as RGB, grayscale or inverted CMYK. writeJpeg()
 * converts the image to the format layoutOf() picks, then encode() feeds libjpeg row by row. A
 * Session owns the compressor, the error manager and the output buffer, so a libjpeg error that
 * jumps back through setjmp still ends in the Session's cleanup.
 */
#include "JpegWriter.h"

#include "JpegColorSpaces.h"
#include "JpegErrorManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Everything libjpeg changes lives outside the function that calls
// setjmp(), so that nothing is left indeterminate after it jumps back.
struct Session
{
    jpeg_compress_struct info {};
    JpegErrorManager errors;
    bool created = false;
    unsigned char *output = nullptr;
    unsigned long outputBytes = 0;
    std::vector<uchar> row;

    // The compressor is destroyed only once it was created. The output buffer, which jpeg_mem_dest
    // allocates with malloc, is freed here after writeJpeg has copied it.
    ~Session()
    {
        if (created)
            jpeg_destroy_compress(&info);
        std::free(output);
    }
};

struct Layout
{
    J_COLOR_SPACE space;
    int components;
    QImage::Format format;
};

Layout layoutOf(JpegColors colors)
{
    switch (colors) {
    case JpegColors::Grayscale:
        return {JCS_GRAYSCALE, 1, QImage::Format_Grayscale8};
    case JpegColors::AdobeCmyk:
        return {JCS_CMYK, 4, QImage::Format_RGB32};
    case JpegColors::Rgb:
        break;
    }
    // Rgb: four bytes a pixel from Format_RGB32, in the space JpegRgb32ColorSpace names.
    return {JpegRgb32ColorSpace, 4, QImage::Format_RGB32};
}

// The inks of each pixel, inverted: 255 is no ink. The black is what the
// brightest channel leaves; the colours fill the rest.
const uchar *cmykRow(const QImage &image, int y, std::vector<uchar> &row)
{
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    row.resize(size_t(image.width()) * 4);
    for (int x = 0; x < image.width(); ++x) {
        const int r = qRed(pixels[x]), g = qGreen(pixels[x]), b = qBlue(pixels[x]);
        // For example, (100, 50, 0) gives k = 100 and inks 255, 127, 0, 100. A black pixel gives k
        // = 0 and all zeros, which avoids dividing by zero.
        const int k = std::max({r, g, b});
        uchar *ink = row.data() + 4 * x;
        ink[0] = uchar(k ? r * 255 / k : 0);
        ink[1] = uchar(k ? g * 255 / k : 0);
        ink[2] = uchar(k ? b * 255 / k : 0);
        ink[3] = uchar(k);
    }
    return row.data();
}

bool encode(const QImage &image, JpegColors colors, int quality, Session &session)
{
    jpeg_compress_struct &info = session.info;
    // The error manager is attached before jpeg_create_compress, so an error during creation
    // already jumps back here. setjmp returns non-zero only after such a jump.
    info.err = session.errors.attach();
    if (setjmp(session.errors.jump))
        return false;
    jpeg_create_compress(&info);
    session.created = true;
    jpeg_mem_dest(&info, &session.output, &session.outputBytes);
    const Layout layout = layoutOf(colors);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.in_color_space = layout.space;
    info.input_components = layout.components;
    // jpeg_set_defaults reads in_color_space, so it must follow the fields set above.
    jpeg_set_defaults(&info);
    if (colors == JpegColors::AdobeCmyk)
        jpeg_set_colorspace(&info, JCS_CMYK); // which also writes the Adobe marker
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        JSAMPROW row = const_cast<JSAMPROW>(
            colors == JpegColors::AdobeCmyk ? cmykRow(image, y, session.row) : image.constScanLine(y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

QByteArray writeJpeg(const QImage &image, JpegColors colors, int quality)
{
    const QImage converted = image.convertToFormat(layoutOf(colors).format);
    if (converted.isNull())
        return {};
    Session session;
    if (!encode(converted, colors, quality, session))
        return {};
    // Copied out before the Session's destructor frees libjpeg's buffer.
    return QByteArray(reinterpret_cast<const char *>(session.output), qsizetype(session.outputBytes));
}
