#include "OtherSpellings.h"

#include "ElementTable.h"
#include "TextCompare.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

class OtherSpellingRow : public testing::TestWithParam<OtherSpelling>
{
};

TEST_P(OtherSpellingRow, IsAcceptedForItsElementOnly)
{
    const OtherSpelling &row = GetParam();
    ElementTable table;
    table.InitElementTable();
    EXPECT_FALSE(equalsIgnoringAsciiCase(row.name, table[row.atomicNumber].Name.view()))
        << "the program's own name needs no other spelling";
    std::string upper(row.name);
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(isOtherSpelling(row.atomicNumber, row.name));
    EXPECT_TRUE(isOtherSpelling(row.atomicNumber, upper));
    EXPECT_FALSE(isOtherSpelling(row.atomicNumber, std::string(row.name) + " "));
    EXPECT_FALSE(isOtherSpelling(row.atomicNumber == 1 ? 2 : row.atomicNumber - 1, row.name));
}

INSTANTIATE_TEST_SUITE_P(Table, OtherSpellingRow, testing::ValuesIn(otherSpellings()),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OtherSpellings, OwnNamesAndStrangersAreNotOtherSpellings)
{
    EXPECT_FALSE(isOtherSpelling(13, "Aluminium"));
    EXPECT_FALSE(isOtherSpelling(26, "Ferrum"));
    EXPECT_FALSE(isOtherSpelling(0, "Aluminum"));
}

} // namespace
