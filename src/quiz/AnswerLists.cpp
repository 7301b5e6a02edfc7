/*
 * Collects the names and symbols of the selected elements in atomic-number order, then
 * stable-sorts each list, so texts the order ranks equal keep that order.
 */
#include "AnswerLists.h"

#include "ElementTable.h"

#include <algorithm>

AnswerLists buildAnswerLists(const ElementTable &table, const TextOrder &namesBefore)
{
    AnswerLists lists;
    for (int index = 1; index <= ElementCount; ++index) {
        const ElementRecord &record = table[index];
        if (!record.Selected)
            continue;
        lists.names.push_back(record.Name.str());
        lists.symbols.push_back(record.Symbol.str());
    }
    std::ranges::stable_sort(lists.names, namesBefore);
    std::ranges::stable_sort(lists.symbols, alphabeticallyBefore);
    return lists;
}
