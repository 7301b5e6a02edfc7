#pragma once

#include <string>
#include <vector>

class ElementTable;

// The entries of the two drop-down answer lists: the names and the symbols of
// the selected elements, each list in alphabetical order.
struct AnswerLists
{
    std::vector<std::string> names;
    std::vector<std::string> symbols;
};

AnswerLists buildAnswerLists(const ElementTable &table);
