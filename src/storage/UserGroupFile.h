#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

inline constexpr char UserGroupFileName[] = "Custom.dat";

// The file holds one byte per member of the user defined group: its element
// index, in any order.

// The members, ascending and each once. Bytes that are no element index (0,
// 119..255) are dropped: they could press no button.
std::vector<int> parseUserGroup(QByteArrayView bytes);

// Each member once, ascending; values outside 1..118 are left out.
QByteArray serializeUserGroup(const std::vector<int> &members);

// A real file has at most 118 bytes; a bigger one is damaged, and only its
// start is read.
inline constexpr qint64 MaxUserGroupFileSize = 64 * 1024;

// parseUserGroup on the first MaxUserGroupFileSize bytes of the file; no
// members for a missing file. Throws FileError::unableToRead when the file
// exists but cannot be read.
std::vector<int> readUserGroupFile(const QString &path);

// Replaces the file whole with serializeUserGroup(members). Throws
// FileError::unableToWrite, leaving the old file untouched, on failure.
void writeUserGroupFile(const QString &path, const std::vector<int> &members);
