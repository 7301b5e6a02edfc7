#include "RecordFile.h"

#include "FileError.h"
#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Enough bytes per read to make the reading a matter of a few system calls
// even for a long history.
constexpr qint64 bytesPerBlock = 640 * 1024;

// Whether the open file is still the one its name leads to: a process that
// replaced the file by a rename while this one waited for the lock leaves
// the lock on a file nobody reads any more.
bool stillNamed(int descriptor, const QString &path)
{
    using Status = struct stat;
    Status held {};
    Status named {};
    return fstat(descriptor, &held) == 0 && stat(QFile::encodeName(path).constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Each replacement of the file sends a waiting process round once more; past
// this many rounds something keeps replacing it and the append gives up.
constexpr int mostRounds = 100;

} // namespace

void readRecordBlocks(QIODevice &device, qint64 recordSize, const RecordBlockSink &take)
{
    std::vector<char> block(std::size_t(std::max(bytesPerBlock / recordSize, qint64(1)) * recordSize));
    qint64 filled = 0;
    for (;;) {
        const qint64 got = device.read(block.data() + filled, qint64(block.size()) - filled);
        if (got <= 0)
            break;
        filled += got;
        const qint64 whole = filled / recordSize;
        take(block.data(), whole);
        // A record cut by the block's end waits for the next read.
        const qint64 rest = filled - whole * recordSize;
        std::memmove(block.data(), block.data() + whole * recordSize, std::size_t(rest));
        filled = rest;
    }
}

qint64 wholeRecordsAhead(const QIODevice &device, qint64 recordSize)
{
    return device.isSequential() ? 0 : std::max<qint64>(0, device.size() - device.pos()) / recordSize;
}

bool skipToNewestRecords(QIODevice &device, qint64 recordSize, qint64 mostRecords)
{
    // The newest records are the last whole ones; a partial record at the end
    // does not shift them.
    const qint64 older = wholeRecordsAhead(device, recordSize) - mostRecords;
    return older <= 0 || device.seek(device.pos() + older * recordSize);
}

bool writeAfterLastWholeRecord(QIODevice &device, const char *record, qint64 recordSize)
{
    const qint64 end = device.size() / recordSize * recordSize;
    return device.seek(end) && device.write(record, recordSize) == recordSize;
}

void readRecordFile(const QString &path, const std::function<void(QFile &)> &read)
{
    OpenedFile opened = openRegularFile(path, O_RDONLY);
    if (isMissing(opened))
        return;
    if (!opened.isOpen())
        throw FileError::unableToRead(path, opened.cause());
    QFile file;
    if (!adoptOpenedFile(file, std::move(opened), QIODevice::ReadOnly))
        throw FileError::unableToRead(path);
    read(file);
    if (file.error() != QFileDevice::NoError)
        throw FileError::unableToRead(path);
}

void appendUnderLock(const QString &path, const std::function<bool(QFile &)> &write)
{
    OpenedFile opened;
    for (int round = 0;; ++round) {
        if (round == mostRounds)
            throw FileError::unableToWrite(path);
        opened = openRegularFile(path, O_RDWR | O_CREAT);
        if (!opened.isOpen())
            throw FileError::unableToWrite(path, opened.cause());
        // Another copy of the program appending at the same moment would find
        // the same end, and one record would overwrite the other. The lock
        // lasts until the file is closed.
        flock(opened.descriptor(), LOCK_EX);
        if (stillNamed(opened.descriptor(), path))
            break;
    }
    // Unbuffered, so a record reaches the file in the one write call instead
    // of being split by a buffer.
    QFile file;
    if (!adoptOpenedFile(file, std::move(opened), QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw FileError::unableToWrite(path);
    const qint64 oldSize = file.size();
    errno = 0;
    if (!write(file)) {
        // The system's word on the write that failed, before anything else
        // can change it.
        const int cause = errno;
        // A torn record would be overwritten by the next append anyway, but a
        // failure should not make the file grow.
        file.resize(oldSize);
        throw FileError::unableToWrite(path, cause);
    }
}
