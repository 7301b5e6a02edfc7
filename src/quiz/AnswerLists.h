#pragma once

#include "TextCompare.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ElementTable;

// The entries of the two drop-down answer lists: the names and the symbols of
// the selected elements, each list in alphabetical order.
struct AnswerLists
{
    std::vector<std::string> names;
    std::vector<std::string> symbols;
};

// Whether one text of the table comes before another in a list.
using TextOrder = std::function<bool(std::string_view, std::string_view)>;

// The names in namesBefore's order (the order of a name set's language, or
// by default the program's own); the symbols, the same in every language, in
// the program's own.
AnswerLists buildAnswerLists(const ElementTable &table, const TextOrder &namesBefore = alphabeticallyBefore);
