/*
 * Builds the learner-facing texts of FileError. Each message names the file by its full native
 * path. When the cause is one the learner can act on, a reason in plain words follows, looked up
 * in a table for writing or one for reading. A cause missing from the table, or 0, gives an empty
 * reason, so the message ends after the file name.
 */
#include "FileError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

struct Reason
{
    int cause;
    const char *words;
};

// What the learner can do something about: make the folder, free space, ask
// for permission, put the file back.
constexpr Reason writeReasons[] = {
    {ENOENT, "the folder does not exist"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EACCES, "no permission to write the file or its folder"},
    {EPERM, "no permission to write the file or its folder"},
    {EROFS, "the disk is read-only"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "the file is larger than the system allows"},
    {EISDIR, "it is a folder"},
    {NotARegularFile, "it is not a regular file"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "the disk reported an error"},
};

// Causes met only while writing, such as ENOSPC or EROFS, are left out here, so they give an empty
// read reason.
constexpr Reason readReasons[] = {
    {EACCES, "no permission to read it"},
    {EPERM, "no permission to read it"},
    {EISDIR, "it is a folder"},
    {NotARegularFile, "it is not a regular file"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "the disk reported an error"},
};

// Searches the table in order, and the first row with a matching cause wins; an unknown cause
// gives an empty string.
template<std::size_t N> QString reasonFor(const Reason (&reasons)[N], int cause)
{
    for (const Reason &reason : reasons) {
        if (reason.cause == cause)
            return QString::fromLatin1(reason.words);
    }
    return {};
}

QString withReason(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral(": ") + reason;
}

} // namespace

QString fullNativeName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString writeFailureReason(int cause)
{
    return reasonFor(writeReasons, cause);
}

QString readFailureReason(int cause)
{
    return reasonFor(readReasons, cause);
}

FileError::FileError(const QString &message, int cause)
    : std::runtime_error(message.toStdString())
    , m_cause(cause)
{ }

FileError FileError::unableToWrite(const QString &path, int cause)
{
    return FileError(withReason(QStringLiteral("Unable to write to %1").arg(fullNativeName(path)),
                         writeFailureReason(cause)),
        cause);
}

FileError FileError::unableToRead(const QString &path, int cause)
{
    return FileError(
        withReason(QStringLiteral("Unable to read %1").arg(fullNativeName(path)), readFailureReason(cause)),
        cause);
}

// maxBytes / 1024 rounds down, so 1048576 bytes shows as 1024 KB; the cause stays 0.
FileError FileError::tooLarge(const QString &path, qint64 maxBytes)
{
    return FileError(QStringLiteral("Unable to read %1: the file is larger than %2 KB")
                         .arg(fullNativeName(path))
                         .arg(maxBytes / 1024));
}
