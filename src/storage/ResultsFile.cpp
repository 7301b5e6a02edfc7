#include "ResultsFile.h"

#include "FileError.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

#include <sys/file.h>

namespace {

constexpr std::size_t nameLengthAt = 0;
constexpr std::size_t nameAt = 1;
constexpr std::size_t correctAt = 22;
constexpr std::size_t attemptedAt = 24;
constexpr std::size_t momentAt = 28;
constexpr std::size_t scoreAt = 36;

// Enough records per read to make the reading a matter of a few system calls
// even for a long history.
constexpr qint64 recordsPerBlock = 16384;

template<typename T> void put(EncodedResultRecord &bytes, std::size_t at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

template<typename T> T get(const char *bytes, std::size_t at)
{
    return qFromLittleEndian<T>(bytes + at);
}

} // namespace

EncodedResultRecord encodeResultRecord(const ResultRecord &record)
{
    EncodedResultRecord bytes {};
    const std::string_view name = record.name.view();
    bytes[nameLengthAt] = static_cast<char>(name.size());
    std::memcpy(bytes.data() + nameAt, name.data(), name.size());
    put(bytes, correctAt, record.correct);
    put(bytes, attemptedAt, record.attempted);
    put(bytes, momentAt, std::bit_cast<std::uint64_t>(record.moment));
    put(bytes, scoreAt, record.score);
    return bytes;
}

ResultRecord decodeResultRecord(const char *bytes)
{
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(bytes[nameLengthAt]), PlayerNameCapacity);
    ResultRecord record;
    record.name = std::string_view(bytes + nameAt, length);
    record.correct = get<std::uint16_t>(bytes, correctAt);
    record.attempted = get<std::uint16_t>(bytes, attemptedAt);
    record.moment = std::bit_cast<double>(get<std::uint64_t>(bytes, momentAt));
    record.score = get<std::int32_t>(bytes, scoreAt);
    return record;
}

namespace {

qint64 wholeRecordsAhead(const QIODevice &device)
{
    return device.isSequential() ? 0 : std::max<qint64>(0, device.size() - device.pos()) / ResultRecordSize;
}

} // namespace

void readResultRecords(QIODevice &device, const ResultRecordSink &take)
{
    std::vector<char> block(recordsPerBlock * ResultRecordSize);
    qint64 filled = 0;
    for (;;) {
        const qint64 got = device.read(block.data() + filled, qint64(block.size()) - filled);
        if (got <= 0)
            break;
        filled += got;
        const qint64 whole = filled / ResultRecordSize;
        for (qint64 i = 0; i < whole; ++i)
            take(decodeResultRecord(block.data() + i * ResultRecordSize));
        // A record cut by the block's end waits for the next read.
        const qint64 rest = filled - whole * ResultRecordSize;
        std::memmove(block.data(), block.data() + whole * ResultRecordSize, std::size_t(rest));
        filled = rest;
    }
}

std::vector<ResultRecord> readResultRecords(QIODevice &device)
{
    std::vector<ResultRecord> records;
    records.reserve(static_cast<std::size_t>(wholeRecordsAhead(device)));
    readResultRecords(device, [&records](const ResultRecord &record) { records.push_back(record); });
    return records;
}

bool appendResultRecord(QIODevice &device, const ResultRecord &record)
{
    const qint64 end = device.size() / ResultRecordSize * ResultRecordSize;
    const EncodedResultRecord bytes = encodeResultRecord(record);
    return device.seek(end) && device.write(bytes.data(), ResultRecordSize) == ResultRecordSize;
}

void readResultsFile(const QString &path, const ResultRecordSink &take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return;
        throw FileError::unableToRead(path);
    }
    readResultRecords(file, take);
    if (file.error() != QFileDevice::NoError)
        throw FileError::unableToRead(path);
}

std::vector<ResultRecord> readResultsFile(const QString &path)
{
    std::vector<ResultRecord> records;
    readResultsFile(path, [&records](const ResultRecord &record) { records.push_back(record); });
    return records;
}

void appendResultToFile(const QString &path, const ResultRecord &record)
{
    // Unbuffered, so the record reaches the file in the one write call
    // instead of being split by a buffer.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw FileError::unableToWrite(path);
    // Another copy of the program ending a practice at the same moment would
    // find the same end, and one record would overwrite the other. The lock
    // lasts until the file is closed; where the file system has no locks the
    // append goes ahead unguarded.
    flock(file.handle(), LOCK_EX);
    const qint64 oldSize = file.size();
    if (!appendResultRecord(file, record)) {
        // A torn record would be overwritten by the next append anyway, but a
        // failure should not make the file grow.
        file.resize(oldSize);
        throw FileError::unableToWrite(path);
    }
}
