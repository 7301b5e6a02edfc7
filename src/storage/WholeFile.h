#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The bytes at the start of the file, at most maxBytes of them (all of them
// when maxBytes is negative). std::nullopt when there is no such file.
// Throws FileError::unableToRead when the file exists but cannot be read, or
// is not a regular file (see openRegularFile).
std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxBytes = -1);

// Makes content the file's whole new content: it goes to a temporary file
// beside the target, which then replaces the target in one rename
// (ReplacementFile). A failure at any point leaves the old file as it was and
// throws FileError::unableToWrite, with the reason. Stale temporary files
// that a crash left beside the target are removed first
// (removeStaleReplacements). Something in the target's place that is not a
// regular file is not replaced.
//
// Where the folder refuses the temporary file but the file exists and may be
// written, the file is written in place instead; only then can a failure
// part way (a full disk) leave it cut. A missing file in such a folder cannot
// be made: FileError::unableToWrite.
void saveWholeFile(const QString &path, QByteArrayView content);
