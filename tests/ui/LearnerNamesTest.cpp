/*
 * Tests LearnerNames::gather, which reads names through an index-to-string_view callback and keeps
 * each name once. Letter case is folded for a to z only, and the first spelling met is kept. The
 * kept names are sorted as compareIgnoringAsciiCase orders them. gathered copies the result out
 * for comparison, and the random test also checks find.
 */
#include "LearnerNames.h"

#include "TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gathered(const std::vector<std::string> &taken)
{
    const LearnerNames names = LearnerNames::gather(
        taken.size(), [&taken](std::size_t index) { return std::string_view(taken[index]); });
    std::vector<std::string> result;
    for (std::size_t index = 0; index < names.size(); ++index)
        result.emplace_back(names[index]);
    return result;
}

struct NamesCase
{
    const char *name;
    std::vector<std::string> taken;
    std::vector<std::string> learners;
    friend void PrintTo(const NamesCase &c, std::ostream *os) { *os << c.name; }
};

class LearnersOfAHistory : public testing::TestWithParam<NamesCase>
{
};

TEST_P(LearnersOfAHistory, AreEachNameOnceInTheFirstSpellingSorted)
{
    EXPECT_EQ(gathered(GetParam().taken), GetParam().learners);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Names, LearnersOfAHistory,
    testing::Values(NamesCase {"None", {}, {}}, NamesCase {"EmptyNamesAreNobody", {"", "bob", ""}, {"bob"}},
        NamesCase {"CaseOfAToZ", {"bob", "Ann", "BOB", "ann", "Bob"}, {"Ann", "bob"}},
        NamesCase {"OnlyAToZFold", {"\xC9lodie", "\xE9lodie", "\xC9LODIE"}, {"\xC9lodie", "\xE9lodie"}},
        NamesCase {"AsTheNameColumnSorts", {"b", "a_", "A", "ab", "[", "Z", "\xE9"},
            {"A", "ab", "a_", "b", "Z", "[", "\xE9"}},
        NamesCase {"LongNamesAlikeInTheirFirstEightBytes",
            {"Bartholomew Z", "bartholomew a", "BARTHOLOMEW Z", "Bartholomew", "Bartholomew a"},
            {"Bartholomew", "bartholomew a", "Bartholomew Z"}},
        NamesCase {"ZeroBytesAreCharacters", {"ab\0"s, "AB", "ab\0\0"s, "Ab\0"s}, {"AB", "ab\0"s, "ab\0\0"s}},
        NamesCase {"TwentyBytes", {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRSs", "abcdefghijklmnopqrsT"},
            {"ABCDEFGHIJKLMNOPQRSs", "abcdefghijklmnopqrst"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Against the plain way on a history of many names, most of them taken in
// several spellings, many alike in their first bytes.
TEST(LearnerNames, AgreeWithAPlainMapOnALongHistory)
{
    // A fixed seed makes the same 20000 names on every run. Few letters and short lengths make
    // many spellings repeat.
    std::mt19937 random(1899);
    const std::string letters = "aAbBcC _\xE9\xC9";
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(1, 20);
    std::vector<std::string> taken;
    for (int index = 0; index < 20000; ++index) {
        std::string name(static_cast<std::size_t>(length(random)), ' ');
        for (char &c : name)
            c = letters[letter(random)];
        taken.push_back(name);
    }
    const auto folded = [](std::string name) {
        for (char &c : name)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        return name;
    };
    std::map<std::string, std::string, std::less<>> firstSpelling;
    for (const std::string &name : taken)
        firstSpelling.try_emplace(folded(name), name);
    std::vector<std::string> expected;
    for (const auto &[key, name] : firstSpelling)
        expected.push_back(name);
    // The map is ordered by the folded bytes, so the spellings are sorted again by the comparison
    // the names use.
    std::ranges::sort(expected,
        [](const std::string &a, const std::string &b) { return compareIgnoringAsciiCase(a, b) < 0; });
    ASSERT_LT(expected.size(), taken.size()) << "some names taken more than once";
    EXPECT_EQ(gathered(taken), expected);

    const LearnerNames names = LearnerNames::gather(
        taken.size(), [&taken](std::size_t index) { return std::string_view(taken[index]); });
    // Every 97th name is looked up by its upper-case form and must be found at its own index.
    for (std::size_t index = 0; index < expected.size(); index += 97)
        EXPECT_EQ(names.find(folded(expected[index])), index);
    EXPECT_EQ(names.find("not a name here"), std::nullopt);
}

} // namespace
