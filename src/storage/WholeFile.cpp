#include "WholeFile.h"

#include "FileError.h"
#include "RegularFile.h"
#include "ReplacementFile.h"
#include "StaleReplacements.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The file itself rewritten, for a folder that refuses the temporary file: a
// failure part way leaves it cut. missingCause: why it fails when there is no
// such file, which then cannot be made.
void writeInPlace(const QString &path, const QString &target, QByteArrayView content, int missingCause)
{
    const OpenedFile file = openRegularFile(target, O_WRONLY);
    if (!file.isOpen())
        throw FileError::unableToWrite(path, isMissing(file) ? missingCause : file.cause());
    int cause = ftruncate(file.descriptor(), 0) == 0 ? 0 : errno;
    if (cause == 0)
        cause = writeFully(file.descriptor(), content.data(), content.size());
    if (cause == 0 && fdatasync(file.descriptor()) != 0 && errno != EINVAL)
        cause = errno;
    if (cause != 0)
        throw FileError::unableToWrite(path, cause);
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxBytes)
{
    OpenedFile opened = openRegularFile(path, O_RDONLY);
    if (isMissing(opened))
        return std::nullopt;
    if (!opened.isOpen())
        throw FileError::unableToRead(path, opened.cause());
    QFile file;
    if (!adoptOpenedFile(file, std::move(opened), QIODevice::ReadOnly))
        throw FileError::unableToRead(path);
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        throw FileError::unableToRead(path);
    return bytes;
}

void saveWholeFile(const QString &path, QByteArrayView content)
{
    removeStaleReplacements(path);
    ReplacementFile replacement(path);
    int cause = replacement.open();
    // A program folder the learner may not write to can still hold files
    // they may write: those are then written in place, as they could not be
    // saved at all otherwise.
    if (cause == EACCES) {
        writeInPlace(path, replacement.target(), content, cause);
        return;
    }
    if (cause == 0)
        cause = replacement.write(content);
    if (cause == 0)
        cause = replacement.commit();
    if (cause != 0)
        throw FileError::unableToWrite(path, cause);
}
