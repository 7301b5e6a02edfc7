#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <chrono>

// What a replacement of one of the learner's files (ReplacementFile, or the
// QSaveFile of earlier versions) leaves beside it when the program dies
// between writing the temporary file and renaming it: a copy of the file,
// up to 10 MB for the answer history, that nothing else ever removes.

// Whether name is that of a temporary file of replacing the file named
// fileName: fileName, a dot and exactly six ASCII letters.
bool isReplacementName(QStringView name, QStringView fileName);

// A temporary file untouched for this long is nobody's work in progress: a
// replacement is written in one go and renamed at once, in well under a
// second even for the largest file.
inline constexpr std::chrono::minutes StaleReplacementAge {60};

// Removes the temporary files of replacing the file at path (its links
// followed, as ReplacementFile follows them): regular files only, not links
// or folders, last written StaleReplacementAge or longer before now. A
// younger one may be another copy of the program at work and stays. What
// cannot be removed is left for another time, without a word.
void removeStaleReplacements(const QString &path, const QDateTime &now = QDateTime::currentDateTimeUtc());
