#pragma once

#include "ElementTable.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <string_view>
#include <vector>

// A set of atomic numbers; bit n stands for element n, bit 0 is unused.
using ElementSet = std::bitset<ElementCount + 1>;

ElementSet elementSet(std::initializer_list<int> atomicNumbers);
// first..last, both included.
ElementSet elementRange(int first, int last);
// The valid atomic numbers among `atomicNumbers`.
ElementSet elementSet(const std::vector<int> &atomicNumbers);
// Ascending.
std::vector<int> atomicNumbers(const ElementSet &set);
bool isSubset(const ElementSet &part, const ElementSet &whole);

// A named family of elements the learner can select at once.
struct PredefinedGroup
{
    std::string_view text;
    ElementSet members;
};

inline constexpr int PredefinedGroupCount = 17;

// The families of the groups list, in the list's order.
const std::array<PredefinedGroup, PredefinedGroupCount> &PredefinedGroups();
