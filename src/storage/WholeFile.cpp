#include "WholeFile.h"

#include "FileError.h"

#include <QFile>
#include <QSaveFile>

std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return std::nullopt;
        throw FileError::unableToRead(path);
    }
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        throw FileError::unableToRead(path);
    return bytes;
}

void saveWholeFile(const QString &path, QByteArrayView content)
{
    QSaveFile file(path);
    // A program folder the learner may not write to can still hold files
    // they may write: those are then written in place, as they could not be
    // saved at all otherwise.
    file.setDirectWriteFallback(true);
    // The explicit flush matters: commit() does not notice a buffered tail
    // that failed to reach the disk, and would put a cut file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != content.size() ||
        !file.flush() || !file.commit())
        throw FileError::unableToWrite(path);
}
