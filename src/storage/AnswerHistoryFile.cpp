/*
 * Stores each answer the learner gives as a fixed-size binary record and reads the records back.
 * encodeAnswerRecord and decodeAnswerRecord fix the layout: a little-endian 64-bit moment, a
 * little-endian 32-bit duration, then one byte each for element, given element, test type,
 * question type, flags and notes. Decoding rejects out-of-range records, which readers count as
 * damaged. Appending runs under appendUnderLock's lock. Once the file holds mostRecords, it is
 * rewritten through a replacement file holding the newest good records plus the new one.
 */
#include "AnswerHistoryFile.h"

#include "ElementTable.h"
#include "FileError.h"
#include "RecordFile.h"
#include "ReplacementFile.h"
#include "StaleReplacements.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Byte offsets within a record: eight bytes of moment, four of milliseconds, then single bytes
// from offset 12.
constexpr std::size_t momentAt = 0;
constexpr std::size_t millisecondsAt = 8;
constexpr std::size_t elementAt = 12;
constexpr std::size_t givenAt = 13;
constexpr std::size_t testTypeAt = 14;
constexpr std::size_t questionTypeAt = 15;
constexpr std::size_t flagsAt = 16;
constexpr std::size_t notesAt = 17;

// Two bits of the flags byte, and one bit of the notes byte.
constexpr std::uint8_t rightFlag = 1;
constexpr std::uint8_t trickyFlag = 2;
constexpr std::uint8_t slipNote = 1;

// The highest valid values of the two enums, used in the range checks when decoding.
constexpr std::uint8_t lastTestType = std::uint8_t(TestType::Symbols);
constexpr std::uint8_t lastQuestionType = std::uint8_t(QuestionType::Multichoice);

std::uint8_t byteAt(const char *bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

} // namespace

EncodedAnswerRecord encodeAnswerRecord(const AnswerRecord &record)
{
    // Starts all zero, so every byte not set below is written as zero.
    EncodedAnswerRecord bytes {};
    qToLittleEndian(record.moment, bytes.data() + momentAt);
    qToLittleEndian(record.milliseconds, bytes.data() + millisecondsAt);
    bytes[elementAt] = static_cast<char>(record.element);
    bytes[givenAt] = static_cast<char>(record.given);
    bytes[testTypeAt] = static_cast<char>(record.testType);
    bytes[questionTypeAt] = static_cast<char>(record.questionType);
    bytes[flagsAt] = static_cast<char>((record.right ? rightFlag : 0) | (record.tricky ? trickyFlag : 0));
    bytes[notesAt] = static_cast<char>(record.slip ? slipNote : 0);
    return bytes;
}

std::optional<AnswerRecord> decodeAnswerRecord(const char *bytes)
{
    const std::uint8_t element = byteAt(bytes, elementAt);
    const std::uint8_t given = byteAt(bytes, givenAt);
    const std::uint8_t testType = byteAt(bytes, testTypeAt);
    const std::uint8_t questionType = byteAt(bytes, questionTypeAt);
    const std::uint8_t flags = byteAt(bytes, flagsAt);
    // element must lie in 1..ElementCount, while given may also be 0. Any flag bit other than
    // right and tricky rejects the record, so flags 4 is damaged; the notes byte is never checked.
    if (element < 1 || element > ElementCount || given > ElementCount || testType > lastTestType ||
        questionType > lastQuestionType || (flags & ~(rightFlag | trickyFlag)) != 0)
        return std::nullopt;
    AnswerRecord record;
    record.moment = qFromLittleEndian<std::int64_t>(bytes + momentAt);
    record.milliseconds = qFromLittleEndian<std::uint32_t>(bytes + millisecondsAt);
    record.element = element;
    record.given = given;
    record.testType = static_cast<TestType>(testType);
    record.questionType = static_cast<QuestionType>(questionType);
    record.right = (flags & rightFlag) != 0;
    record.tricky = (flags & trickyFlag) != 0;
    record.slip = (byteAt(bytes, notesAt) & slipNote) != 0;
    return record;
}

qint64 readAnswerRecords(QIODevice &device, const AnswerRecordSink &take, qint64 mostRecords)
{
    // When skipping fails, nothing is read and no damage is reported.
    if (!skipToNewestRecords(device, AnswerRecordSize, mostRecords))
        return 0;
    qint64 damaged = 0;
    // Records arrive in blocks and each is decoded on its own; a bad one is counted and never
    // passed to take.
    readRecordBlocks(device, AnswerRecordSize, [&](const char *records, qint64 count) {
        for (qint64 i = 0; i < count; ++i) {
            if (const std::optional<AnswerRecord> record = decodeAnswerRecord(records + i * AnswerRecordSize))
                take(*record);
            else
                ++damaged;
        }
    });
    return damaged;
}

AnswerHistory readAnswerRecords(QIODevice &device, qint64 mostRecords)
{
    AnswerHistory history;
    // Reserves no more than the smaller of the records ahead and the limit.
    history.records.reserve(
        static_cast<std::size_t>(std::min(wholeRecordsAhead(device, AnswerRecordSize), mostRecords)));
    history.damaged = readAnswerRecords(
        device, [&history](const AnswerRecord &record) { history.records.push_back(record); }, mostRecords);
    return history;
}

bool appendAnswerRecord(QIODevice &device, const AnswerRecord &record)
{
    return writeAfterLastWholeRecord(device, encodeAnswerRecord(record).data(), AnswerRecordSize);
}

qint64 readAnswerHistoryFile(const QString &path, const AnswerRecordSink &take, qint64 mostRecords)
{
    qint64 damaged = 0;
    // damaged stays 0 unless readRecordFile runs the callback.
    readRecordFile(path, [&](QFile &file) { damaged = readAnswerRecords(file, take, mostRecords); });
    return damaged;
}

AnswerHistory readAnswerHistoryFile(const QString &path, qint64 mostRecords)
{
    AnswerHistory history;
    readRecordFile(path, [&](QFile &file) { history = readAnswerRecords(file, mostRecords); });
    return history;
}

QString damagedAnswerHistoryMessage(const QString &path, qint64 damaged)
{
    // %1 is the file's full native name and %2 the number of unreadable records.
    return QStringLiteral(
        "The answer history %1 is damaged: %2 of its answers could not be read and are left "
        "out. The others are kept.")
        .arg(fullNativeName(path))
        .arg(damaged);
}

namespace {

// Leaves the good records of bytes, in their order, at its start; returns
// how many there are.
qsizetype keepGoodRecords(QByteArray &bytes)
{
    char *records = bytes.data();
    qsizetype good = 0;
    // Only whole records are examined; a partial tail is left out.
    for (qsizetype at = 0; at + AnswerRecordSize <= bytes.size(); at += AnswerRecordSize) {
        if (!decodeAnswerRecord(records + at))
            continue;
        // Compacts in place and keeps the order; a record is moved only after an earlier one was
        // dropped.
        if (at != good * AnswerRecordSize)
            std::memmove(records + good * AnswerRecordSize, records + at, AnswerRecordSize);
        ++good;
    }
    return good;
}

// The good records among the newest `kept` of the file's `whole`, then the
// new record, as the file's whole new content, which replaces the file. 0,
// or why it failed.
int replaceWithNewest(
    QFile &file, qint64 whole, qint64 kept, const EncodedAnswerRecord &record, ReplacementFile &replacement)
{
    const qint64 keptBytes = kept * AnswerRecordSize;
    // With 1000 whole records and 800 kept, reading starts after the first 200 records.
    if (!file.seek((whole - kept) * AnswerRecordSize))
        return EIO;
    QByteArray newest = file.read(keptBytes);
    // A short read counts as an I/O error.
    if (newest.size() != keptBytes)
        return EIO;
    // The damaged ones, left out by every reading, would have the learner
    // told of them at every start for half a million answers more.
    newest.truncate(keepGoodRecords(newest) * AnswerRecordSize);
    newest.append(record.data(), AnswerRecordSize);
    const int cause = replacement.write(newest);
    // Commits only after a successful write; the first nonzero cause is returned.
    return cause != 0 ? cause : replacement.commit();
}

} // namespace

HistoryCut appendAnswerToFile(const QString &path, const AnswerRecord &record, const AnswerAppending &how)
{
    const EncodedAnswerRecord bytes = encodeAnswerRecord(record);
    HistoryCut cut = HistoryCut::NotDue;
    appendUnderLock(path, [&](QFile &file) {
        // Under the lock, no other copy of the program is cutting the file.
        if (how.removeLeftovers)
            removeStaleReplacements(path);
        // A partial record at the end is not counted.
        const qint64 whole = file.size() / AnswerRecordSize;
        if (whole >= how.mostRecords && how.mayCut) {
            // A folder that refuses the temporary file keeps the whole
            // history rather than have it cut in place, where a crash would
            // lose it.
            ReplacementFile replacement(path);
            if (replacement.open() == 0 &&
                replaceWithNewest(file, whole, how.keptRecords, bytes, replacement) == 0) {
                cut = HistoryCut::Done;
                // The new record is already in the replacement, so nothing more is appended.
                return true;
            }
            // A disk too full for the cut may still take one more answer.
            cut = HistoryCut::Failed;
        }
        // Reached when no cut was due or the cut failed; either way the answer is appended to the
        // existing file.
        return writeAfterLastWholeRecord(file, bytes.data(), AnswerRecordSize);
    });
    return cut;
}
