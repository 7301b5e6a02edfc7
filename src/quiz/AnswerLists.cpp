#include "AnswerLists.h"

#include "ElementTable.h"
#include "TextCompare.h"

#include <algorithm>

AnswerLists buildAnswerLists(const ElementTable &table)
{
    AnswerLists lists;
    for (int index = 1; index <= ElementCount; ++index) {
        const ElementRecord &record = table[index];
        if (!record.Selected)
            continue;
        lists.names.push_back(record.Name.str());
        lists.symbols.push_back(record.Symbol.str());
    }
    const auto before = [](const std::string &a, const std::string &b) { return alphabeticallyBefore(a, b); };
    std::stable_sort(lists.names.begin(), lists.names.end(), before);
    std::stable_sort(lists.symbols.begin(), lists.symbols.end(), before);
    return lists;
}
