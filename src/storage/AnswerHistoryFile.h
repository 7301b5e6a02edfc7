#pragma once

#include "AnswerRecord.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

inline constexpr char AnswerHistoryFileName[] = "answers.dat";

// The file is a plain run of these records, oldest first, all numbers
// little-endian:
//   0  moment, signed 64 bits: milliseconds since 1970-01-01 00:00 UTC
//   8  answer time, unsigned 32 bits: milliseconds
//   12 element asked, 1..118        13 element given, 0 or 1..118
//   14 test type: 0 names, 1 symbols
//   15 question type: 0 text box, 1 drop-down, 2 multiple choice
//   16 flags: bit 0 right, bit 1 tricky, the other bits zero
//   17 notes: bit 0 a slip (see AnswerRecord); the other bits zero, and
//      not looked at, so that a later program may use them
//   18 two filler bytes
inline constexpr qint64 AnswerRecordSize = 20;
using EncodedAnswerRecord = std::array<char, AnswerRecordSize>;

// How the file is kept from growing without end: an append that finds
// AnswerHistoryMostRecords whole records or more first cuts the file down to
// its newest AnswerHistoryKeptRecords, so it never holds more than the most
// (20 MB) and the cut, a rewrite of 10 MB, comes once in half a million
// answers. The cut replaces the file whole through a temporary file, so a
// crash leaves the old file or the new one, and keeps only the good records,
// leaving the damaged ones behind. A program folder that refuses the
// temporary file keeps its whole history: the file is then only appended to.
inline constexpr qint64 AnswerHistoryMostRecords = 1'000'000;
inline constexpr qint64 AnswerHistoryKeptRecords = 500'000;

// The notes' other bits and the fillers are written as zeros.
EncodedAnswerRecord encodeAnswerRecord(const AnswerRecord &record);
// std::nullopt for a damaged record: an element asked outside 1..118, an
// element given outside 0..118, a test or question type out of range or a
// flag bit that is not defined. The notes' other bits and the fillers are
// not looked at: a program that knew no notes wrote zeros there, and one
// that reads none skips them.
std::optional<AnswerRecord> decodeAnswerRecord(const char *bytes);

// Takes each good record as it is read, so a caller can keep it in its own
// form without the whole history being held twice.
using AnswerRecordSink = std::function<void(const AnswerRecord &)>;

// Every good whole record from the device's position to its end, oldest
// first; of more than mostRecords whole records only the newest mostRecords,
// the older ones not even read (a sequential device, whose end is not known,
// is read to its end). A partial record at the end is left out; a read error
// ends the reading like the end of the data (see QIODevice::errorString).
// Returns how many damaged records were left out.
qint64 readAnswerRecords(
    QIODevice &device, const AnswerRecordSink &take, qint64 mostRecords = AnswerHistoryMostRecords);

struct AnswerHistory
{
    std::vector<AnswerRecord> records;
    qint64 damaged = 0; // damaged records left out
};
AnswerHistory readAnswerRecords(QIODevice &device, qint64 mostRecords = AnswerHistoryMostRecords);

// Writes the record after the last whole record of a device open for reading
// and writing, in one write call, so a partial record left at the end by an
// earlier failure is overwritten. False when the device fails.
bool appendAnswerRecord(QIODevice &device, const AnswerRecord &record);

// readAnswerRecords on the file at path; none for a missing file. Throws
// FileError::unableToRead when the file exists but cannot be read; the
// records taken before the failure stay taken.
qint64 readAnswerHistoryFile(
    const QString &path, const AnswerRecordSink &take, qint64 mostRecords = AnswerHistoryMostRecords);
AnswerHistory readAnswerHistoryFile(const QString &path, qint64 mostRecords = AnswerHistoryMostRecords);

// What the learner is told, once, when the history at path held damaged
// records; the good ones are still used.
QString damagedAnswerHistoryMessage(const QString &path, qint64 damaged);

// How an append treats a full history.
struct AnswerAppending
{
    qint64 mostRecords = AnswerHistoryMostRecords;
    qint64 keptRecords = AnswerHistoryKeptRecords; // fewer than mostRecords
    // False: a full file is appended to without being cut, as for a while
    // after a cut failed.
    bool mayCut = true;
    // The stale temporary files of earlier cuts, which a crash left beside
    // the file, are removed first (removeStaleReplacements).
    bool removeLeftovers = false;
};

// What became of cutting the history at an append.
enum class HistoryCut {
    NotDue, // the file was not full, or the cut was not allowed
    Done,
    Failed, // the file was appended to instead
};

// appendAnswerRecord on the file at path, which is created when missing,
// holding an exclusive lock on the file so that appends of two processes at
// the same moment both land. A file of mostRecords whole records or more is
// first cut down to the good records among its newest keptRecords, as
// described above; a cut that fails (a disk too full for the temporary file)
// leaves the file as it was, and the answer is appended to it instead. Throws
// FileError::unableToWrite, with the reason, when the answer cannot be
// written; the records already there stay whole.
HistoryCut appendAnswerToFile(
    const QString &path, const AnswerRecord &record, const AnswerAppending &how = {});
