/*
 * Converts the user group between a member list and one byte per element index, reading and
 * writing the file whole through the whole-file helpers.
 */
#include "UserGroupFile.h"

#include "ElementGroups.h"
#include "WholeFile.h"

std::vector<int> parseUserGroup(QByteArrayView bytes)
{
    std::vector<int> numbers;
    // Bytes are taken unsigned, so 0xC8 counts as 200 rather than -56 before elementSet sees it.
    numbers.reserve(std::size_t(bytes.size()));
    for (const char byte : bytes)
        numbers.push_back(static_cast<unsigned char>(byte));
    return atomicNumbers(elementSet(numbers));
}

QByteArray serializeUserGroup(const std::vector<int> &members)
{
    QByteArray bytes;
    for (const int index : atomicNumbers(elementSet(members)))
        bytes.append(static_cast<char>(index));
    return bytes;
}

std::vector<int> readUserGroupFile(const QString &path)
{
    // A missing file reads as empty bytes, hence no members.
    return parseUserGroup(readWholeFile(path, MaxUserGroupFileSize).value_or(QByteArray()));
}

void writeUserGroupFile(const QString &path, const std::vector<int> &members)
{
    saveWholeFile(path, serializeUserGroup(members));
}
