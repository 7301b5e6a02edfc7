#pragma once

#include "ResultRecord.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QIODevice;

inline constexpr char ResultsFileName[] = "results.dat";

// The file is a plain run of these records, oldest first, all numbers
// little-endian:
//   0  name length L (0..20)     1  name, first L bytes count
//   21 filler                    22 correct, unsigned 16 bits
//   24 attempted, unsigned 16    26 filler
//   28 moment, IEEE double       36 score, signed 32 bits
inline constexpr qint64 ResultRecordSize = 40;
using EncodedResultRecord = std::array<char, ResultRecordSize>;

// Of a longer history only the newest this many practices are read (40 MB),
// so that a huge or endless file can neither freeze the window nor fill the
// memory; the older ones stay in the file.
inline constexpr qint64 ResultsMostRecords = 1'000'000;

// Fillers and the name bytes past its length are written as zeros.
EncodedResultRecord encodeResultRecord(const ResultRecord &record);
// A name length above 20, as only a damaged file holds, reads 20 bytes.
ResultRecord decodeResultRecord(const char *bytes);

// Takes each record as it is read, so a caller can keep it in its own form
// without the whole history being held twice.
using ResultRecordSink = std::function<void(const ResultRecord &)>;

// Every whole record from the device's position to its end, oldest first; of
// more than mostRecords whole records only the newest mostRecords, the older
// ones not even read (a sequential device, whose end is not known, is read to
// its end). A partial record at the end is left out; a read error ends the
// reading like the end of the data (see QIODevice::errorString).
void readResultRecords(
    QIODevice &device, const ResultRecordSink &take, qint64 mostRecords = ResultsMostRecords);
std::vector<ResultRecord> readResultRecords(QIODevice &device, qint64 mostRecords = ResultsMostRecords);

// Writes the record after the last whole record of a device open for reading
// and writing, in one write call, so a partial record left at the end by an
// earlier failure is overwritten. False when the device fails.
bool appendResultRecord(QIODevice &device, const ResultRecord &record);

// readResultRecords on the file at path; none for a missing file. Throws
// FileError::unableToRead when the file exists but cannot be read or is not a
// regular file; the records taken before the failure stay taken.
void readResultsFile(
    const QString &path, const ResultRecordSink &take, qint64 mostRecords = ResultsMostRecords);
std::vector<ResultRecord> readResultsFile(const QString &path, qint64 mostRecords = ResultsMostRecords);

// How many records readResultsFile would give, as far as the file's size
// tells: to make room for them beforehand.
qint64 resultsFileRecordCount(const QString &path, qint64 mostRecords = ResultsMostRecords);

// appendResultRecord on the file at path, which is created when missing,
// holding an exclusive lock on the file so that appends of two processes at
// the same moment both land. Throws FileError::unableToWrite when it fails;
// the records already there stay whole.
void appendResultToFile(const QString &path, const ResultRecord &record);
