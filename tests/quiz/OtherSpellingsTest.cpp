/*
 * Checks the table of other spellings of element names that findOtherSpelling searches. Each row
 * runs as its own case and must match its own element in its own language, in any letter case, and
 * nothing else. Further tests check that an element's own name or an unrelated word matches no
 * row. They also check that names the elements no longer have are marked older while spellings
 * still in use are not.
 */
#include "OtherSpellings.h"

#include "ElementTable.h"
#include "TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

class OtherSpellingRow : public testing::TestWithParam<OtherSpelling>
{
};

} // namespace

// Shows a row in test output as its atomic number, its name and its language.
void PrintTo(const OtherSpelling &spelling, std::ostream *os)
{
    *os << spelling.atomicNumber << ' ' << spelling.name << " (" << spelling.language << ')';
}

namespace {

TEST_P(OtherSpellingRow, IsAcceptedForItsElementAndLanguageOnly)
{
    const OtherSpelling &row = GetParam();
    ElementTable table;
    // Fills in the program's own names so the English row can be compared with them.
    table.InitElementTable();
    const bool english = row.language == "en";
    // A language's own names are the name set's; its test checks them.
    if (english) {
        EXPECT_FALSE(equalsIgnoringAsciiCase(row.name, table[row.atomicNumber].Name.view()))
            << "the program's own name needs no other spelling";
    }
    std::string upper(row.name);
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // English rows are compared with A-to-Z case folding; other languages fold all letters.
    const NameCase nameCase = english ? NameCase::AToZ : NameCase::AllLetters;
    const auto found = [&](int atomicNumber, std::string_view typed, std::string_view nameSet) {
        return findOtherSpelling(atomicNumber, typed, nameSet, nameCase) != nullptr;
    };
    // English rows are looked up with no name set; any other row is looked up with its own
    // language code.
    const std::string_view ownSet = english ? std::string_view() : row.language;
    EXPECT_TRUE(found(row.atomicNumber, row.name, ownSet));
    EXPECT_TRUE(found(row.atomicNumber, upper, ownSet));
    // A trailing space breaks the match, so only letter case is ignored.
    EXPECT_FALSE(found(row.atomicNumber, std::string(row.name) + " ", ownSet));
    // A neighbouring element, Helium for Hydrogen's row, must not accept the spelling.
    EXPECT_FALSE(found(row.atomicNumber == 1 ? 2 : row.atomicNumber - 1, row.name, ownSet));
    // English rows must fail under Dutch, and other rows under the default set.
    EXPECT_FALSE(found(row.atomicNumber, row.name, english ? "nl" : "")) << "another language's";
    if (english) {
        EXPECT_TRUE(found(row.atomicNumber, row.name, "en-before-2016")) << "both English sets";
    }
}

// Every table row becomes one case, named by its spelling and language.
INSTANTIATE_TEST_SUITE_P(Table, OtherSpellingRow, testing::ValuesIn(otherSpellings()),
    [](const auto &info) { return std::string(info.param.name) + "_" + std::string(info.param.language); });

TEST(OtherSpellings, OwnNamesAndStrangersAreNotOtherSpellings)
{
    // Element 13's own name and Iron's Latin name match no row. Atomic number 0 matches nothing.
    EXPECT_FALSE(findOtherSpelling(13, "Aluminium", {}, NameCase::AToZ));
    EXPECT_FALSE(findOtherSpelling(26, "Ferrum", {}, NameCase::AToZ));
    EXPECT_FALSE(findOtherSpelling(0, "Aluminum", {}, NameCase::AToZ));
}

// Names the elements no longer have are told apart from spellings in use.
TEST(OtherSpellings, NamesTheElementsNoLongerHaveAreOlder)
{
    for (const std::string_view older : {"Ununpentium", "Tantalium", "Columbium", "Niton"}) {
        // Searches the table by each row's name field.
        const auto found = std::ranges::find(otherSpellings(), older, &OtherSpelling::name);
        ASSERT_NE(found, otherSpellings().end()) << older;
        EXPECT_EQ(found->age, SpellingAge::Older) << older;
    }
    for (const std::string_view inUse : {"Aluminum", "Sulphur", "Cesium", "Tennessine"}) {
        const auto found = std::ranges::find(otherSpellings(), inUse, &OtherSpelling::name);
        ASSERT_NE(found, otherSpellings().end()) << inUse;
        EXPECT_EQ(found->age, SpellingAge::InUse) << inUse;
    }
}

} // namespace
