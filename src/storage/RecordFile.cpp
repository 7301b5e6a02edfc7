#include "RecordFile.h"

#include "FileError.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Enough bytes per read to make the reading a matter of a few system calls
// even for a long history.
constexpr qint64 bytesPerBlock = 640 * 1024;

// Whether the open file is still the one its name leads to: a process that
// replaced the file by a rename while this one waited for the lock leaves
// the lock on a file nobody reads any more.
bool stillNamed(const QFile &file)
{
    using Status = struct stat;
    Status held {};
    Status named {};
    return fstat(file.handle(), &held) == 0 &&
        stat(QFile::encodeName(file.fileName()).constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino;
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

bool writeAfterLastWholeRecord(QIODevice &device, const char *record, qint64 recordSize)
{
    const qint64 end = device.size() / recordSize * recordSize;
    return device.seek(end) && device.write(record, recordSize) == recordSize;
}

void readRecordFile(const QString &path, const std::function<void(QFile &)> &read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return;
        throw FileError::unableToRead(path);
    }
    read(file);
    if (file.error() != QFileDevice::NoError)
        throw FileError::unableToRead(path);
}

void appendUnderLock(const QString &path, const std::function<bool(QFile &)> &write)
{
    // Unbuffered, so a record reaches the file in the one write call instead
    // of being split by a buffer.
    QFile file(path);
    for (int round = 0;; ++round) {
        if (round == mostRounds || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw FileError::unableToWrite(path);
        // Another copy of the program appending at the same moment would find
        // the same end, and one record would overwrite the other. The lock
        // lasts until the file is closed.
        flock(file.handle(), LOCK_EX);
        if (stillNamed(file))
            break;
        file.close();
    }
    const qint64 oldSize = file.size();
    if (!write(file)) {
        // A torn record would be overwritten by the next append anyway, but a
        // failure should not make the file grow.
        file.resize(oldSize);
        throw FileError::unableToWrite(path);
    }
}
