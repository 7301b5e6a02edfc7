#include "FileError.h"

#include <QDir>
#include <QFileInfo>

QString fullNativeName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

FileError::FileError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

FileError FileError::unableToWrite(const QString &path)
{
    return FileError(QStringLiteral("Unable to write to %1").arg(fullNativeName(path)));
}

FileError FileError::unableToRead(const QString &path)
{
    return FileError(QStringLiteral("Unable to read %1").arg(fullNativeName(path)));
}

FileError FileError::tooLarge(const QString &path, qint64 maxBytes)
{
    return FileError(QStringLiteral("Unable to read %1: the file is larger than %2 KB")
                         .arg(fullNativeName(path))
                         .arg(maxBytes / 1024));
}
