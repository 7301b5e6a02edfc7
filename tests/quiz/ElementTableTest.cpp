/*
 * Checks ElementTable's built-in names and symbols, its default selection, the two reset paths and
 * its fixed-capacity text fields, then buildAnswerLists, which turns the selected rows into sorted
 * name and symbol lists. Rows are indexed by atomic number from 1 to ElementCount, and a freshly
 * constructed table is expected to hold the built-in data already.
 */
#include "ElementTable.h"
#include "AnswerLists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ElementTable, HoldsEveryElementOnceWithItsBuiltInNameAndSymbol)
{
    const ElementTable table;
    // Sets drop repeats, so a size of 118 below shows that no two elements share a name or a
    // symbol.
    std::set<std::string> names, symbols;
    for (int index = 1; index <= ElementCount; ++index) {
        EXPECT_FALSE(table[index].Name.empty()) << index;
        EXPECT_FALSE(table[index].Symbol.empty()) << index;
        names.insert(table[index].Name.str());
        symbols.insert(table[index].Symbol.str());
    }
    EXPECT_EQ(names.size(), 118u);
    EXPECT_EQ(symbols.size(), 118u);

    struct Expected
    {
        int index;
        const char *symbol;
        const char *name;
    };
    // Spot checks cover the spellings the table uses (Aluminium, Sulfur, Caesium) and every
    // element from 110 on.
    for (const Expected &e :
        {Expected {1, "H", "Hydrogen"}, Expected {13, "Al", "Aluminium"}, Expected {16, "S", "Sulfur"},
            Expected {26, "Fe", "Iron"}, Expected {55, "Cs", "Caesium"}, Expected {73, "Ta", "Tantalum"},
            Expected {104, "Rf", "Rutherfordium"}, Expected {110, "Ds", "Darmstadtium"},
            Expected {111, "Rg", "Roentgenium"}, Expected {112, "Cn", "Copernicium"},
            Expected {113, "Nh", "Nihonium"}, Expected {114, "Fl", "Flerovium"},
            Expected {115, "Mc", "Moscovium"}, Expected {116, "Lv", "Livermorium"},
            Expected {117, "Ts", "Tennessine"}, Expected {118, "Og", "Oganesson"}}) {
        EXPECT_EQ(table[e.index].Symbol.view(), e.symbol) << e.index;
        EXPECT_EQ(table[e.index].Name.view(), e.name) << e.index;
    }
    // "Rutherfordium" has 13 letters, so it fills NameCapacity exactly; the cut in the capacity
    // test below also stops at 13.
    EXPECT_EQ(table[104].Name.size(), NameCapacity);
}

TEST(ElementTable, SelectsExactlyTheThirtyThreeDefaultElements)
{
    const ElementTable table;
    // Twenty elements plus the thirteen listed next make the 33 checked by selectedCount().
    std::set<int> expected;
    for (int index = 1; index <= 20; ++index)
        expected.insert(index);
    for (int index : {26, 27, 28, 29, 30, 35, 36, 47, 50, 53, 79, 80, 82})
        expected.insert(index);

    std::set<int> selected;
    for (int index = 1; index <= ElementCount; ++index) {
        if (table[index].Selected)
            selected.insert(index);
    }
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(table.selectedCount(), 33);
}

TEST(ElementTable, InitAndRestoreDefaultsUndoChanges)
{
    ElementTable table;
    table[26].Name = "Ferrum";
    table[26].Selected = false;
    table[92].Selected = true;

    // Changing only a name would not matter here; the two Selected flags are what make the
    // selection differ from the default.
    EXPECT_FALSE(table.hasDefaultSelection());
    // Resets only the Selected flags, which is why the corrected name for 26 survives.
    table.restoreDefaultSelection();
    EXPECT_TRUE(table.hasDefaultSelection());
    EXPECT_TRUE(table[26].Selected);
    EXPECT_FALSE(table[92].Selected);
    EXPECT_EQ(table[26].Name.view(), "Ferrum") << "restoring the selection keeps corrected names";
    table[118].Selected = true;
    // The check is for equality with the default set, not for containing it.
    EXPECT_FALSE(table.hasDefaultSelection()) << "one element more is no longer the default";

    // Unlike restoreDefaultSelection, this also brings back the built-in names.
    table.InitElementTable();
    EXPECT_EQ(table[26].Name.view(), "Iron");
}

TEST(ElementTable, CutsLongerNamesAndSymbolsToTheirCapacity)
{
    ElementTable table;
    table[1].Name = "Hydrogeniumabcdef";
    table[1].Symbol = "Hydr";
    // "Hydrogeniumabcdef" is cut to its first 13 characters and "Hydr" to 3, so symbols hold at
    // most three.
    EXPECT_EQ(table[1].Name.view(), "Hydrogeniumab");
    EXPECT_EQ(table[1].Symbol.view(), "Hyd");
    // Assigning an empty string clears the field rather than keeping the old symbol.
    table[1].Symbol = "";
    EXPECT_TRUE(table[1].Symbol.empty());
}

TEST(AnswerLists, ListTheDefaultSelectionAlphabetically)
{
    const AnswerLists lists = buildAnswerLists(ElementTable());
    // ASSERT rather than EXPECT, because front() and back() below need non-empty lists.
    ASSERT_EQ(lists.names.size(), 33u);
    ASSERT_EQ(lists.symbols.size(), 33u);
    EXPECT_EQ(lists.names.front(), "Aluminium");
    EXPECT_EQ(lists.names.back(), "Zinc");
    EXPECT_TRUE(std::is_sorted(lists.names.begin(), lists.names.end()));
    EXPECT_EQ(lists.symbols.front(), "Ag");
    EXPECT_EQ(lists.symbols.back(), "Zn");
}

TEST(AnswerLists, FollowTheSelectionAndCorrectedTexts)
{
    ElementTable table;
    table[26].Selected = false;
    table[1].Name = "hydrogen";
    table[2].Symbol = "Aa";
    const AnswerLists lists = buildAnswerLists(table);

    // One element fewer than the 33 defaults; its name and its symbol both leave the lists.
    EXPECT_EQ(lists.names.size(), 32u);
    EXPECT_EQ(std::count(lists.names.begin(), lists.names.end(), "Iron"), 0);
    EXPECT_EQ(std::count(lists.symbols.begin(), lists.symbols.end(), "Fe"), 0);
    // Case does not decide the order: "hydrogen" stands between Helium and Iodine.
    const auto at = std::find(lists.names.begin(), lists.names.end(), "hydrogen");
    ASSERT_NE(at, lists.names.end());
    EXPECT_EQ(*(at - 1), "Helium");
    EXPECT_EQ(*(at + 1), "Iodine");
    // "Aa" sorts ahead of "Ag", so the corrected symbol for 2 comes first.
    EXPECT_EQ(lists.symbols.front(), "Aa");
}

} // namespace
