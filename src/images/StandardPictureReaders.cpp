/*
 * Fills a registry with the reader functions of the supported endings and sets Qt's allocation
 * limit.
 */
#include "StandardPictureReaders.h"

#include "BmpReader.h"
#include "EmfPlayer.h"
#include "GifReader.h"
#include "IcoReader.h"
#include "JpegReader.h"
#include "PictureLimits.h"
#include "PictureRegistry.h"
#include "WmfPlayer.h"

#include <QImageReader>

#include <array>
#include <utility>

void registerStandardPictureReaders(PictureRegistry &registry)
{
    // "jpg" and "jpeg" share readJpeg, so both endings decode the same way.
    const std::array<std::pair<const char *, PictureRegistry::Reader>, 7> readers {{
        {"bmp", readBmp},
        {"ico", readIco},
        {"wmf", WmfPlayer::read},
        {"emf", EmfPlayer::read},
        {"gif", readGif},
        {"jpg", readJpeg},
        {"jpeg", readJpeg},
    }};
    for (const auto &[extension, reader] : readers)
        registry.add(QString::fromLatin1(extension), reader);
    // The limit is given in megabytes; integer division rounds MaxPixelBytes down to whole
    // megabytes.
    QImageReader::setAllocationLimit(int(PictureLimits::MaxPixelBytes / (1024 * 1024)));
}
