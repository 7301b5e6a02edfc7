/*
 * Checks the predefined element groups: their display texts, sizes and exact atomic numbers in
 * list order, plus the subset and conversion helpers used with them. Every test indexes
 * PredefinedGroups() by position, so inserting or reordering a group shifts which expectations
 * apply to it. Membership is read bit by bit, with the bit index taken as the atomic number.
 */
#include "ElementGroups.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

TEST(PredefinedGroups, HaveTheirNamesAndSizesInListOrder)
{
    // Rows follow the order of PredefinedGroups(); the loop runs only over these rows, so groups
    // added after the seventeenth are not checked here.
    const std::pair<const char *, std::size_t> expected[] = {
        {"First 20 Elements", 20},
        {"Alkali Metals", 6},
        {"Alkaline Earths", 6},
        {"Transition Metals (1st Row)", 10},
        {"Transition Metals (2nd Row)", 10},
        {"Transition Metals (3rd Row)", 9},
        {"Group 13", 6},
        {"Group 14", 6},
        {"Group 15", 6},
        {"Group 16", 6},
        {"Halogens", 6},
        {"Inert Gases", 7},
        {"Lanthanides", 15},
        {"Actinides", 15},
        {"Transuranium", 26},
        {"Transactinides", 15},
        {"Synthetic", 30},
    };
    for (std::size_t item = 0; item < std::size(expected); ++item) {
        const PredefinedGroup &group = PredefinedGroups()[item];
        EXPECT_EQ(group.text, expected[item].first);
        EXPECT_EQ(group.members.count(), expected[item].second) << group.text;
        // Atomic numbers start at 1, so bit 0 must stay clear in every group.
        EXPECT_FALSE(group.members.test(0)) << group.text;
    }
    // Index 5 is the third-row transition metals, which start at 72; 57 belongs to the lanthanides
    // (index 12) instead.
    EXPECT_FALSE(PredefinedGroups()[5].members.test(57)) << "lanthanum is a lanthanide only";
    // Index 6 is Group 13, whose members include 81.
    EXPECT_TRUE(PredefinedGroups()[6].members.test(81));
}

// Every member of every group, written out, so that a wrong or missing
// atomic number fails here and not only a wrong count.
TEST(PredefinedGroups, HoldExactlyTheirMembers)
{
    // Builds the inclusive run first..last, e.g. range(72, 80) gives nine numbers.
    const auto range = [](int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
        return numbers;
    };
    // Takes a by value so the copy can be extended and returned without touching the caller's
    // list.
    const auto join = [](std::vector<int> a, const std::vector<int> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each list must be ascending, because held is collected in ascending order and the vectors
    // are compared whole; the last one is 4 + 26 = 30 numbers, matching the Synthetic count above.
    const std::vector<int> members[] = {
        range(1, 20),
        {3, 11, 19, 37, 55, 87},
        {4, 12, 20, 38, 56, 88},
        range(21, 30),
        range(39, 48),
        range(72, 80),
        {5, 13, 31, 49, 81, 113},
        {6, 14, 32, 50, 82, 114},
        {7, 15, 33, 51, 83, 115},
        {8, 16, 34, 52, 84, 116},
        {9, 17, 35, 53, 85, 117},
        {2, 10, 18, 36, 54, 86, 118},
        range(57, 71),
        range(89, 103),
        range(93, 118),
        range(104, 118),
        join({43, 61, 85, 87}, range(93, 118)),
    };
    for (std::size_t item = 0; item < std::size(members); ++item) {
        const PredefinedGroup &group = PredefinedGroups()[item];
        std::vector<int> held;
        // Runs through ElementCount inclusive, so both the unused bit 0 and the highest element
        // are inspected.
        for (int number = 0; number <= ElementCount; ++number) {
            if (group.members.test(std::size_t(number)))
                held.push_back(number);
        }
        EXPECT_EQ(held, members[item]) << group.text;
    }
}

TEST(PredefinedGroups, SubsetsDecideTicks)
{
    EXPECT_TRUE(isSubset(ElementSet(), elementSet({1})));
    EXPECT_TRUE(isSubset(elementRange(104, 118), elementRange(93, 118)));
    EXPECT_FALSE(isSubset(elementRange(93, 118), elementRange(104, 118)));
    // Expects duplicates, 0 and the out-of-range 200 to be dropped, and the result to come back
    // ascending.
    EXPECT_EQ(atomicNumbers(elementSet({6, 6, 1, 0, 200})), std::vector<int>({1, 6}));
}

} // namespace
