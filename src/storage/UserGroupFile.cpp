#include "UserGroupFile.h"

#include "ElementTable.h"
#include "WholeFile.h"

#include <bitset>

namespace {

using Members = std::bitset<ElementCount + 1>;

std::vector<int> ascending(const Members &members)
{
    std::vector<int> list;
    for (int index = 1; index <= ElementCount; ++index) {
        if (members.test(std::size_t(index)))
            list.push_back(index);
    }
    return list;
}

} // namespace

std::vector<int> parseUserGroup(QByteArrayView bytes)
{
    Members members;
    for (const char byte : bytes) {
        const int index = static_cast<unsigned char>(byte);
        if (ElementTable::isValidIndex(index))
            members.set(std::size_t(index));
    }
    return ascending(members);
}

QByteArray serializeUserGroup(const std::vector<int> &members)
{
    Members set;
    for (const int index : members) {
        if (ElementTable::isValidIndex(index))
            set.set(std::size_t(index));
    }
    QByteArray bytes;
    for (const int index : ascending(set))
        bytes.append(static_cast<char>(index));
    return bytes;
}

std::vector<int> readUserGroupFile(const QString &path)
{
    return parseUserGroup(readWholeFile(path, MaxUserGroupFileSize).value_or(QByteArray()));
}

void writeUserGroupFile(const QString &path, const std::vector<int> &members)
{
    saveWholeFile(path, serializeUserGroup(members));
}
