#include "PictureRegistry.h"

#include "FileError.h"
#include "PictureLimits.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include <fcntl.h>

namespace {

QString unknownExtension(const QString &extension)
{
    return QStringLiteral("Unknown picture file extension (.%1)").arg(extension);
}

QString tooLarge()
{
    return QStringLiteral("The picture file is too large (more than %1 MB).")
        .arg(PictureLimits::MaxFileBytes / (1024 * 1024));
}

// Reads the device in pieces so that a device that claims no size, or lies
// about it, still cannot make us hold more than a picture file may be.
// Returns the error, or an empty text when 'data' holds the whole device.
QString readAllBounded(QIODevice &device, QByteArray &data)
{
    if (!device.isSequential()) {
        if (device.size() - device.pos() > PictureLimits::MaxFileBytes)
            return tooLarge();
        data.reserve(device.size() - device.pos());
    }
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        const qint64 got = device.read(chunk.data(), qint64(chunk.size()));
        if (got < 0)
            return QStringLiteral("The picture file cannot be read: %1").arg(device.errorString());
        if (got == 0)
            break;
        if (data.size() + got > PictureLimits::MaxFileBytes)
            return tooLarge();
        data.append(chunk.data(), got);
    }
    return {};
}

} // namespace

PictureRegistry &PictureRegistry::global()
{
    static PictureRegistry registry;
    return registry;
}

void PictureRegistry::add(const QString &extension, Reader reader)
{
    m_readers.insert(extension.toLower(), reader);
}

PictureRegistry::Reader PictureRegistry::find(const QString &extension) const
{
    return m_readers.value(extension.toLower(), nullptr);
}

PictureResult PictureRegistry::read(const QString &extension, QIODevice &device) const
{
    const Reader reader = find(extension);
    if (!reader)
        return PictureResult::fromError(unknownExtension(extension));
    QByteArray data;
    const QString error = readAllBounded(device, data);
    if (!error.isEmpty())
        return PictureResult::fromError(error);
    return reader(data);
}

PictureResult PictureRegistry::readFile(const QString &fileName) const
{
    const QFileInfo info(fileName);
    // The ending is judged first: a name the program cannot read is refused
    // the same way whether or not the file is there.
    const QString extension = info.suffix();
    if (!find(extension))
        return PictureResult::fromError(unknownExtension(extension));
    // A FIFO or a device chosen as the wallpaper would wait or read for good.
    OpenedFile opened = openRegularFile(fileName, O_RDONLY);
    if (isMissing(opened))
        return PictureResult::fromError(
            QStringLiteral("The picture file \"%1\" does not exist.").arg(fileName));
    if (!opened.isOpen())
        return PictureResult::fromError(FileError::unableToRead(fileName, opened.cause()).message());
    QFile file;
    if (!adoptOpenedFile(file, std::move(opened), QIODevice::ReadOnly))
        return PictureResult::fromError(FileError::unableToRead(fileName).message());
    return read(extension, file);
}

PictureResult readPicture(const QString &fileName)
{
    return PictureRegistry::global().readFile(fileName);
}
