#pragma once

#include <QtGlobal>

#include <functional>

class QFile;
class QIODevice;
class QString;

// What the files made of fixed-size records (the results and answer
// histories) share: reading them in large blocks, and appending one whole
// record under a lock.

// Takes a run of whole records, `count` of them one after the other.
using RecordBlockSink = std::function<void(const char *records, qint64 count)>;

// Every whole record from the device's position to its end, a block of many
// records at a time, oldest first. A partial record at the end is left out; a
// read error ends the reading like the end of the data (see
// QIODevice::errorString).
void readRecordBlocks(QIODevice &device, qint64 recordSize, const RecordBlockSink &take);

// How many whole records lie between the device's position and its end; 0
// for a sequential device, whose end is not known.
qint64 wholeRecordsAhead(const QIODevice &device, qint64 recordSize);

// Moves the device's position past all but the newest mostRecords whole
// records ahead of it, so that the older ones are not even read; a sequential
// device, whose end is not known, stays where it is. False when the device
// cannot seek.
bool skipToNewestRecords(QIODevice &device, qint64 recordSize, qint64 mostRecords);

// Writes the record after the last whole record of a device open for reading
// and writing, in one write call, so a partial record left at the end by an
// earlier failure is overwritten. False when the device fails.
bool writeAfterLastWholeRecord(QIODevice &device, const char *record, qint64 recordSize);

// Calls read with the file at path open for reading, unless there is no such
// file. Throws FileError::unableToRead when the file exists but cannot be
// opened or is not a regular file (openRegularFile), or when reading it met an
// error; what read took before stays taken.
void readRecordFile(const QString &path, const std::function<void(QFile &)> &read);

// Opens the file at path for reading and writing, unbuffered and created when
// missing, and calls write with it while holding an exclusive lock on it, so
// that the appends of two processes at the same moment take turns. The file
// handed over is the one at path once the lock is held, even when another
// process replaced it while this one waited; where the file system has no
// locks, write goes ahead unguarded. Throws FileError::unableToWrite when the
// file cannot be opened or is not a regular file (openRegularFile), or when
// write returns false, after cutting the file back to the size it had; errno,
// as write leaves it, tells the reason.
void appendUnderLock(const QString &path, const std::function<bool(QFile &)> &write);
