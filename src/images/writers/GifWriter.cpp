/*
 * Encodes one indexed image as a GIF through giflib, writing into a QByteArray. write() converts
 * the image and builds a power-of-two colour table. It then emits, in this order, the screen
 * descriptor, an optional graphic control extension, the image descriptor and the rows. Any giflib
 * failure returns an empty array, and the GifCloser deleter closes the file on every early return.
 */
#include "GifWriter.h"

#include "GifInterlace.h"

#include <gif_lib.h>

#include <memory>
#include <span>

namespace {

// This is giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning
// the full length reports every byte as written.
int writeOutput(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

struct MapFreer
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// giflib wants a table of a power of two entries.
std::unique_ptr<ColorMapObject, MapFreer> colorMap(const QList<QRgb> &colors)
{
    // Picks the smallest power of two from 2 upwards that holds the colours, capped at 256; the
    // extra entries are black. For example, 5 colours give 8 entries and an empty table gives 2.
    int size = 2;
    while (size < colors.size() && size < 256)
        size *= 2;
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(size, nullptr));
    if (!map)
        return map;
    for (int i = 0; i < size; ++i) {
        const QRgb color = i < colors.size() ? colors[i] : qRgb(0, 0, 0);
        map->Colors[i] =
            GifColorType {GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    }
    return map;
}

} // namespace

QByteArray GifWriter::write(const QImage &image) const
{
    const QImage indexed =
        image.format() == QImage::Format_Indexed8 ? image : image.convertToFormat(QImage::Format_Indexed8);
    const auto map = colorMap(indexed.colorTable());
    if (indexed.isNull() || !map)
        return {};
    // An invalid screen size means the image plus its offset: a 100 x 50 image at (10, 5) gets a
    // 110 x 55 screen.
    const QSize screen =
        m_screenSize.isValid() ? m_screenSize : indexed.size() + QSize(m_offset.x(), m_offset.y());

    QByteArray file;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&file, writeOutput, &error));
    if (!gif)
        return {};
    // Asks for the GIF89 signature, which the graphic control extension written below needs.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), screen.width(), screen.height(), 8, 0,
            m_localColorTable ? nullptr : map.get()) == GIF_ERROR)
        return {};
    if (m_transparentIndex >= 0) {
        // Graphic control: the transparency flag, no delay, the index.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(m_transparentIndex)};
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR)
            return {};
    }
    if (EGifPutImageDesc(gif.get(), m_offset.x(), m_offset.y(), indexed.width(), indexed.height(),
            m_interlaced, m_localColorTable ? map.get() : nullptr) == GIF_ERROR)
        return {};
    // giflib stores the rows in the order it gets them.
    using GifInterlace::Pass;
    const auto passes = m_interlaced ? std::span<const Pass>(GifInterlace::Passes)
                                     : std::span<const Pass>(GifInterlace::Plain);
    for (const Pass &pass : passes) {
        for (int y = pass.firstRow; y < indexed.height(); y += pass.step) {
            // EGifPutLine takes a non-const pointer, hence the cast. Only the first width bytes of
            // the scan line, one index a pixel, are passed.
            auto *row = const_cast<GifPixelType *>(indexed.constScanLine(y));
            if (EGifPutLine(gif.get(), row, indexed.width()) == GIF_ERROR)
                return {};
        }
    }
    // Released first so the deleter does not close it a second time. Closing writes the end of the
    // file into 'file', so its result decides success.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        return {};
    return file;
}
