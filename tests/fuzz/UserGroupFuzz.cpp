// The user defined group file as the groups dialog reads it and writes it.

#include "ElementTable.h"
#include "FuzzCheck.h"
#include "UserGroupFile.h"

#include <algorithm>
#include <bitset>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const std::vector<int> members = parseUserGroup(bytes);
    // std::greater_equal makes adjacent_find stop at the first pair where an element is not
    // smaller than the one after it, so finding none proves the list strictly ascends, which rules
    // out repeats.
    fuzzCheck(std::adjacent_find(members.begin(), members.end(), std::greater_equal<int>()) == members.end(),
        "members come ascending, each once");

    // Marks each byte value that occurs anywhere in the file; expected then counts the indices 1
    // to ElementCount among them, so bytes 05 05 09 give 2 if ElementCount is at least 9.
    std::bitset<256> inFile;
    for (const char byte : bytes)
        inFile.set(static_cast<unsigned char>(byte));
    std::size_t expected = 0;
    for (int index = 1; index <= ElementCount; ++index)
        expected += inFile.test(std::size_t(index));
    fuzzCheck(members.size() == expected, "every element index in the file is a member");
    for (const int member : members)
        fuzzCheck(ElementTable::isValidIndex(member) && inFile.test(std::size_t(member)),
            "a member is an element index that the file holds");

    // Serializing the parsed members and parsing the result must give the identical list.
    fuzzCheck(
        parseUserGroup(serializeUserGroup(members)) == members, "the group written reads back the same");
    return 0;
}
