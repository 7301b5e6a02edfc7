/*
 * Encodes and decodes the 40-byte result records field by field at fixed little-endian offsets,
 * and builds reading and appending of the results file on the shared record-file helpers. Reading
 * first moves past all but the newest mostRecords records, then decodes each block record by
 * record into a sink; the vector forms just collect what that sink receives. Appending encodes one
 * record and passes it to the locked append, which writes after the last whole record.
 */
#include "ResultsFile.h"

#include "RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t nameLengthAt = 0;
constexpr std::size_t nameAt = 1;
constexpr std::size_t correctAt = 22;
constexpr std::size_t attemptedAt = 24;
constexpr std::size_t momentAt = 28;
constexpr std::size_t scoreAt = 36;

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
    // The empty braces zero every byte, which is how the fillers and the unused name bytes come
    // out as zeros.
    EncodedResultRecord bytes {};
    const std::string_view name = record.name.view();
    bytes[nameLengthAt] = static_cast<char>(name.size());
    std::memcpy(bytes.data() + nameAt, name.data(), name.size());
    put(bytes, correctAt, record.correct);
    put(bytes, attemptedAt, record.attempted);
    // The double is stored as its 64-bit pattern, so the little-endian conversion moves its bytes
    // without altering the value.
    put(bytes, momentAt, std::bit_cast<std::uint64_t>(record.moment));
    put(bytes, scoreAt, record.score);
    return bytes;
}

ResultRecord decodeResultRecord(const char *bytes)
{
    // The length byte is read as unsigned, so a byte of 0xC8 counts as 200 rather than -56, and is
    // then cut to 20.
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

void readResultRecords(QIODevice &device, const ResultRecordSink &take, qint64 mostRecords)
{
    // A device that cannot seek yields no records at all.
    if (!skipToNewestRecords(device, ResultRecordSize, mostRecords))
        return;
    readRecordBlocks(device, ResultRecordSize, [&take](const char *records, qint64 count) {
        for (qint64 i = 0; i < count; ++i)
            take(decodeResultRecord(records + i * ResultRecordSize));
    });
}

std::vector<ResultRecord> readResultRecords(QIODevice &device, qint64 mostRecords)
{
    std::vector<ResultRecord> records;
    // Reserves the smaller of the records ahead and mostRecords: 5 records ahead gives 5. A
    // sequential device reports 0, and the vector then grows as records arrive.
    records.reserve(
        static_cast<std::size_t>(std::min(wholeRecordsAhead(device, ResultRecordSize), mostRecords)));
    readResultRecords(
        device, [&records](const ResultRecord &record) { records.push_back(record); }, mostRecords);
    return records;
}

bool appendResultRecord(QIODevice &device, const ResultRecord &record)
{
    return writeAfterLastWholeRecord(device, encodeResultRecord(record).data(), ResultRecordSize);
}

void readResultsFile(const QString &path, const ResultRecordSink &take, qint64 mostRecords)
{
    readRecordFile(path, [&](QFile &file) { readResultRecords(file, take, mostRecords); });
}

std::vector<ResultRecord> readResultsFile(const QString &path, qint64 mostRecords)
{
    std::vector<ResultRecord> records;
    readRecordFile(path, [&](QFile &file) { records = readResultRecords(file, mostRecords); });
    return records;
}

qint64 resultsFileRecordCount(const QString &path, qint64 mostRecords)
{
    // The count comes from the size alone: 100 bytes give 2 records, with the partial 20 bytes
    // dropped. A missing file has size 0 and gives 0.
    return std::min(QFileInfo(path).size() / ResultRecordSize, mostRecords);
}

void appendResultToFile(const QString &path, const ResultRecord &record)
{
    appendUnderLock(path, [&record](QFile &file) { return appendResultRecord(file, record); });
}
