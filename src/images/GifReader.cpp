#include "GifReader.h"

#include "GifInterlace.h"
#include "PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr QStringView Kind = u"GIF";

// A GIF code is at most 12 bits and stands for at most 4096 pixels, so one
// byte of image data yields fewer than 4096 pixels.
constexpr qint64 MaxLzwPixelsPerByte = 4096;

struct Input
{
    QByteArrayView data;
    qsizetype position = 0;

    qsizetype remaining() const { return data.size() - position; }
};

int readInput(GifFileType *gif, GifByteType *buffer, int length)
{
    auto *input = static_cast<Input *>(gif->UserData);
    const qsizetype count = std::clamp<qsizetype>(length, 0, input->remaining());
    std::memcpy(buffer, input->data.data() + input->position, size_t(count));
    input->position += count;
    return int(count);
}

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

QString damaged(const Input &input, int giflibError)
{
    if (giflibError == D_GIF_ERR_READ_FAILED && input.remaining() == 0)
        return QStringLiteral("The GIF picture is damaged: the file ends before its image does.");
    const char *text = GifErrorString(giflibError);
    return QStringLiteral("The GIF picture is damaged: %1.")
        .arg(text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(giflibError));
}

// Every index has a colour, so a pixel value beyond a short table stays in
// bounds; such pixels show black.
std::array<QRgb, 256> colorTable(const ColorMapObject &map, int transparentIndex)
{
    std::array<QRgb, 256> table;
    table.fill(qRgb(0, 0, 0));
    const int count = std::clamp(map.ColorCount, 0, int(table.size()));
    for (int i = 0; i < count; ++i) {
        const GifColorType &color = map.Colors[i];
        table[size_t(i)] = qRgb(color.Red, color.Green, color.Blue);
    }
    if (transparentIndex >= 0 && transparentIndex < int(table.size()))
        table[size_t(transparentIndex)] = qRgba(0, 0, 0, 0);
    return table;
}

// The screen is checked against the whole file, whether the header gives it
// or the image's place makes it: a huge screen from a tiny file is a lie.
QString checkScreen(QSize screen, qint64 fileBytes)
{
    QString error = PictureLimits::sizeError(Kind, screen.width(), screen.height());
    if (error.isEmpty())
        error =
            PictureLimits::dataError(Kind, screen.width(), screen.height(), fileBytes, MaxLzwPixelsPerByte);
    return error;
}

QString checkSizes(const GifImageDesc &image, QSize screen, const Input &input)
{
    QString error = checkScreen(screen, input.data.size());
    if (error.isEmpty())
        error = PictureLimits::sizeError(Kind, image.Width, image.Height);
    if (error.isEmpty())
        error =
            PictureLimits::dataError(Kind, image.Width, image.Height, input.remaining(), MaxLzwPixelsPerByte);
    return error;
}

// Decodes the image whose descriptor comes next. Returns the error, or an
// empty text when 'picture' is whole.
QString decodeImage(GifFileType &gif, const Input &input, int transparentIndex, QImage &picture)
{
    if (DGifGetImageDesc(&gif) == GIF_ERROR)
        return damaged(input, gif.Error);
    const GifImageDesc &image = gif.Image;
    // Some writers leave the screen empty; the image then sets it.
    QSize screen(gif.SWidth, gif.SHeight);
    if (screen.isEmpty())
        screen = QSize(image.Left + image.Width, image.Top + image.Height);
    if (const QString error = checkSizes(image, screen, input); !error.isEmpty())
        return error;
    const ColorMapObject *map = image.ColorMap ? image.ColorMap : gif.SColorMap;
    if (!map)
        return QStringLiteral("The GIF picture is damaged: it has no colour table.");
    const std::array<QRgb, 256> colors = colorTable(*map, transparentIndex);

    QImage canvas(screen, QImage::Format_ARGB32);
    if (canvas.isNull())
        return QStringLiteral("There is not enough memory for the GIF picture.");
    canvas.fill(Qt::transparent);
    std::vector<GifPixelType> row(size_t(image.Width));
    const int visibleWidth = std::clamp(screen.width() - image.Left, 0, image.Width);
    // giflib hands the rows over in the order they are stored.
    using GifInterlace::Pass;
    const auto passes = image.Interlace ? std::span<const Pass>(GifInterlace::Passes)
                                        : std::span<const Pass>(GifInterlace::Plain);
    for (const Pass &pass : passes) {
        for (int y = pass.firstRow; y < image.Height; y += pass.step) {
            if (DGifGetLine(&gif, row.data(), image.Width) == GIF_ERROR)
                return damaged(input, gif.Error);
            const int screenY = image.Top + y;
            if (screenY >= screen.height() || visibleWidth == 0)
                continue;
            auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(screenY)) + image.Left;
            for (int x = 0; x < visibleWidth; ++x)
                line[x] = colors[row[size_t(x)]];
        }
    }
    picture = canvas;
    return {};
}

// Reads up to the first image, keeping the transparent colour of the
// graphic control extension in front of it. Returns the error, if any.
QString decodeFirstImage(GifFileType &gif, const Input &input, QImage &picture)
{
    int transparentIndex = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(&gif, &type) == GIF_ERROR)
            return damaged(input, gif.Error);
        if (type == TERMINATE_RECORD_TYPE)
            return QStringLiteral("The GIF picture is damaged: it holds no image.");
        if (type == IMAGE_DESC_RECORD_TYPE)
            return decodeImage(gif, input, transparentIndex, picture);
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR)
            return damaged(input, gif.Error);
        // block[0] is the block's length; flags, delay (2 bytes), index follow.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            transparentIndex = (block[1] & 0x01) ? block[4] : -1;
        while (block) {
            if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR)
                return damaged(input, gif.Error);
        }
    }
}

} // namespace

PictureResult readGif(QByteArrayView data)
{
    Input input {data};
    int error = 0;
    const GifFile gif(DGifOpen(&input, readInput, &error));
    if (!gif) {
        if (error == D_GIF_ERR_NOT_GIF_FILE)
            return PictureResult::fromError(QStringLiteral("The file is not a GIF picture."));
        return PictureResult::fromError(damaged(input, error));
    }
    // A screen the header gives is checked before anything else is read.
    if (gif->SWidth > 0 && gif->SHeight > 0) {
        if (const QString error = checkScreen(QSize(gif->SWidth, gif->SHeight), data.size());
            !error.isEmpty())
            return PictureResult::fromError(error);
    }
    QImage picture;
    const QString decodeError = decodeFirstImage(*gif, input, picture);
    if (!decodeError.isEmpty())
        return PictureResult::fromError(decodeError);
    return PictureResult::fromImage(picture);
}
