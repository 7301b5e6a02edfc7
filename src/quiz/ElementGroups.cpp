/*
 * Builds bitset-based element sets and the fixed list of predefined groups. The vector overload of
 * elementSet() is the only one that filters out invalid numbers, and the initializer-list form
 * goes through it.
 */
#include "ElementGroups.h"

ElementSet elementSet(std::initializer_list<int> atomicNumbers)
{
    return elementSet(std::vector<int>(atomicNumbers));
}

// Nothing is checked here: a number past ElementCount, or a negative one, makes bitset::set throw
// std::out_of_range. If first is above last, the set is empty.
ElementSet elementRange(int first, int last)
{
    ElementSet set;
    for (int number = first; number <= last; ++number)
        set.set(std::size_t(number));
    return set;
}

ElementSet elementSet(const std::vector<int> &atomicNumbers)
{
    ElementSet set;
    for (const int number : atomicNumbers) {
        if (ElementTable::isValidIndex(number))
            set.set(std::size_t(number));
    }
    return set;
}

std::vector<int> atomicNumbers(const ElementSet &set)
{
    std::vector<int> numbers;
    // Bit 0 is never reported.
    for (int number = 1; number <= ElementCount; ++number) {
        if (set.test(std::size_t(number)))
            numbers.push_back(number);
    }
    return numbers;
}

// Any bit of part outside whole survives the mask; an empty part is a subset of every set.
bool isSubset(const ElementSet &part, const ElementSet &whole)
{
    return (part & ~whole).none();
}

const std::array<PredefinedGroup, PredefinedGroupCount> &PredefinedGroups()
{
    // Built once, on the first call. Groups may overlap, as Transuranium and Transactinides do,
    // and Synthetic is a union of a list and a range.
    static const std::array<PredefinedGroup, PredefinedGroupCount> groups {{
        {"First 20 Elements", elementRange(1, 20)},
        {"Alkali Metals", elementSet({3, 11, 19, 37, 55, 87})},
        {"Alkaline Earths", elementSet({4, 12, 20, 38, 56, 88})},
        {"Transition Metals (1st Row)", elementRange(21, 30)},
        {"Transition Metals (2nd Row)", elementRange(39, 48)},
        {"Transition Metals (3rd Row)", elementRange(72, 80)},
        {"Group 13", elementSet({5, 13, 31, 49, 81, 113})},
        {"Group 14", elementSet({6, 14, 32, 50, 82, 114})},
        {"Group 15", elementSet({7, 15, 33, 51, 83, 115})},
        {"Group 16", elementSet({8, 16, 34, 52, 84, 116})},
        {"Halogens", elementSet({9, 17, 35, 53, 85, 117})},
        {"Inert Gases", elementSet({2, 10, 18, 36, 54, 86, 118})},
        {"Lanthanides", elementRange(57, 71)},
        {"Actinides", elementRange(89, 103)},
        {"Transuranium", elementRange(93, 118)},
        {"Transactinides", elementRange(104, 118)},
        {"Synthetic", elementSet({43, 61, 85, 87}) | elementRange(93, 118)},
    }};
    return groups;
}
