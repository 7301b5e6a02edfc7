#include "PictureFuzz.h"

#include "FuzzCheck.h"
#include "PictureLimits.h"
#include "PictureRegistry.h"
#include "StandardPictureReaders.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>

void startPictureFuzzing()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to these for the application's whole life, and
    // its options must not be taken from libFuzzer's command line.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Destroyed at exit, which also frees the font library's caches.
    static const QGuiApplication application(argc, argv);
    // The font library reads its configuration at the first text drawn and
    // keeps a little of it for good. Reading it here, once, keeps that from
    // being blamed on whichever input first draws text.
    QFontMetricsF(QFont()).horizontalAdvance(QStringLiteral("Zembrel"));
    registerStandardPictureReaders(PictureRegistry::global());
}

void fuzzPicture(const char *extension, PictureKind kind, const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const PictureResult result = PictureRegistry::global().read(QString::fromLatin1(extension), file);
    const QImage &image = result.image();
    if (!result.isOk()) {
        fuzzCheck(image.isNull(), "a refused picture comes without an image");
        fuzzCheck(!result.error().isEmpty(), "a refused picture says why");
        return;
    }
    fuzzCheck(!image.isNull(), "a picture read has an image");
    fuzzCheck(result.error().isEmpty(), "a picture read has no error");
    fuzzCheck(qint64(image.width()) * image.height() * 4 <= PictureLimits::MaxPixelBytes,
        "a picture takes at most MaxPixelBytes");
    if (kind == PictureKind::Metafile)
        fuzzCheck(image.width() <= PictureLimits::MaxMetafileSide &&
                image.height() <= PictureLimits::MaxMetafileSide,
            "a metafile's picture is at most MaxMetafileSide a side");
}
