/*
 * Checks the functions that pick an element set from a learner's record: those missed since a
 * moment, the weakest by mastery in one direction, a small selection grown with the weakest, those
 * not practised for a while, and those most often mixed up. Each test builds a Mastery from
 * answers given some time before Now and compares the returned set with the expected one. Cases
 * include zero, negative and oversized counts and an empty history.
 */
#include "KnowledgeSelections.h"
#include "AnswerHistory.h"

#include <gtest/gtest.h>

namespace {

using namespace history;

constexpr int Hydrogen = 1, Oxygen = 8, Fluorine = 9, Iron = 26, Cobalt = 27;

// Turns a helper-built answer, asked for the name, into the same answer asked for the symbol.
Answer askingSymbol(Answer answer)
{
    answer.testType = TestType::Symbols;
    return answer;
}

TEST(MissedSince, TakesWrongAnswersInEitherDirectionFromTheMomentOn)
{
    const Mastery mastery(records({wrong(Hydrogen, 2 * Day), wrong(Iron, 2 * Hour),
        askingSymbol(wrong(Cobalt, Hour)), right(Fluorine, Hour), right(Iron, Hour)}));
    EXPECT_EQ(missedSince(mastery, Now - 3 * Hour), elementSet({Iron, Cobalt}))
        << "a right answer after the wrong one does not take it back";
    // The bound is inclusive: a wrong answer exactly at the moment counts.
    EXPECT_EQ(missedSince(mastery, Now - 2 * Hour), elementSet({Iron, Cobalt}));
    // One tick later, Iron's wrong answer falls before the moment and only Cobalt's remains.
    EXPECT_EQ(missedSince(mastery, Now - 2 * Hour + 1), elementSet({Cobalt}));
    // Every answer lies before Now, so nothing is taken.
    EXPECT_EQ(missedSince(mastery, Now), ElementSet {});
}

struct WeakestCase
{
    const char *name;
    TestType testType;
    int count;
    std::vector<int> expected;
    friend void PrintTo(const WeakestCase &c, std::ostream *os) { *os << c.name; }
};

class Weakest : public testing::TestWithParam<WeakestCase>
{
};

// Elements 1..12 typed right 1..12 days ago (the longer ago, the weaker);
// 40, 30 and 20 only ever typed wrong, all three at mastery 0; 50 missed only
// when asked for its symbol.
TEST_P(Weakest, TakesTheLowestMasteryWithTiesToTheLowerAtomicNumber)
{
    // Elements 1..12 were answered right 1..12 days ago, so element 12 is the weakest of them.
    std::vector<Answer> answers;
    for (int element = 1; element <= 12; ++element)
        answers.push_back(right(element, element * Day));
    for (int element : {40, 30, 20})
        answers.push_back(wrong(element, Day));
    answers.push_back(askingSymbol(wrong(50, Day)));
    const Mastery mastery(records(answers));

    const WeakestCase &c = GetParam();
    EXPECT_EQ(weakest(mastery, c.testType, Now, c.count), elementSet(c.expected));
}

// Ten takes the three at mastery 0, then elements 12 down to 6. The count of 50 is cut to the 15
// elements asked for their names. Zero and negative counts give nothing. Symbols finds only
// element 50.
INSTANTIATE_TEST_SUITE_P(Counts, Weakest,
    testing::Values(WeakestCase {"Ten", TestType::Names, WeakestCount, {20, 30, 40, 12, 11, 10, 9, 8, 7, 6}},
        WeakestCase {"TieCutByAtomicNumber", TestType::Names, 2, {20, 30}},
        WeakestCase {
            "MoreThanWereAsked", TestType::Names, 50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 30, 40}},
        WeakestCase {"None", TestType::Names, 0, {}}, WeakestCase {"NegativeCount", TestType::Names, -3, {}},
        WeakestCase {"OnlyTheAskedDirection", TestType::Symbols, WeakestCount, {50}}),
    [](const auto &info) { return std::string(info.param.name); });

// A selection of fewer than ten grows with the next weakest: asked before
// in this direction by mastery, then never asked by atomic number.
TEST(FilledWithWeakest, GrowsASmallSelectionWithTheNextWeakest)
{
    const Mastery mastery(records({right(Hydrogen, Day), right(Oxygen, 3 * Day), wrong(Fluorine, Day),
        askingSymbol(wrong(Cobalt, Hour)), right(Iron, Hour)}));
    // Asked for their names, Fluorine (wrong, mastery 0) is weaker than Oxygen (right three days
    // ago), which is weaker than Hydrogen (right one day ago). Cobalt was asked only for its
    // symbol. Iron stays because it was already selected.
    EXPECT_EQ(filledWithWeakest(mastery, elementSet({Iron}), TestType::Names, Now, 4),
        elementSet({Iron, Fluorine, Oxygen, Hydrogen}))
        << "the weakest others asked for their names, not those asked for their symbols";
    // Element 1 is already in, so the lowest never-asked elements are 2 and 3.
    EXPECT_EQ(filledWithWeakest(mastery, elementSet({Iron}), TestType::Names, Now, 6),
        elementSet({Iron, Fluorine, Oxygen, Hydrogen, 2, 3}))
        << "then the lowest never asked";
    // For symbols only Cobalt was asked, so the one free place goes to the lowest never-asked
    // element, 1. Element 100 counts toward the size even though it has no record.
    EXPECT_EQ(filledWithWeakest(mastery, elementSet({Cobalt, 100}), TestType::Symbols, Now, 3),
        elementSet({Cobalt, 100, 1}));
    const ElementSet big = elementSet({2, 3, 4, 5});
    EXPECT_EQ(filledWithWeakest(mastery, big, TestType::Names, Now, 4), big) << "big enough already";
    // With no history at all, an empty selection is filled to the full count from never-asked
    // elements.
    EXPECT_EQ(filledWithWeakest(Mastery(), {}, TestType::Names, Now, 10).count(), 10u);
}

TEST(NotPractisedFor, TakesElementsAskedBeforeButNotInTheLastWeek)
{
    const Mastery mastery(records({
        right(Iron, 8 * Day), wrong(Cobalt, WeekMs), // exactly a week ago is still within it
        right(Oxygen, WeekMs + 1), right(Hydrogen, 30 * Day),
        askingSymbol(wrong(Hydrogen, Day)), // the other direction counts
    }));
    // Hydrogen's answer for its symbol a day ago counts as recent practice. Oxygen, one tick past
    // a week, and Iron, eight days back, are out of practice. Cobalt, exactly a week back, is not.
    EXPECT_EQ(notPractisedFor(mastery, Now), elementSet({Oxygen, Iron}))
        << "Fluorine, never asked, is not among them";
    // An hour-long window takes every element whose latest answer is older than an hour.
    EXPECT_EQ(notPractisedFor(mastery, Now, Hour), elementSet({Hydrogen, Oxygen, Iron, Cobalt}));
    EXPECT_EQ(notPractisedFor(Mastery(), Now), ElementSet {});
}

TEST(MixedUp, TakesTheMostConfusedPairsWholeUpToTheLimit)
{
    std::vector<Answer> answers;
    const auto confuse = [&](int asked, int given, int times) {
        for (int time = 0; time < times; ++time)
            answers.push_back(wrong(asked, Day, given));
    };
    confuse(1, 9, 3);
    confuse(9, 1, 2); // 1 and 9: five times
    confuse(26, 27, 4);
    confuse(3, 4, 3); // would make six of five: passed over
    confuse(5, 6, 3);
    confuse(1, 26, 1); // both taken already
    confuse(10, 9, 1); // brings one more
    confuse(11, 12, 1); // no room left
    const Mastery mastery(records(answers));

    // Pairs are counted both ways and taken in order of count. With a limit of 5: {1,9} gives 2
    // elements and {26,27} gives 4. {3,4} and {5,6} would each make 6 and are skipped. {1,26} adds
    // nothing, {9,10} adds 10 to make 5, and {11,12} would make 7.
    EXPECT_EQ(mixedUp(mastery, 5), elementSet({1, 9, 10, 26, 27}));
    // The default limit fits {3,4} and {5,6} too, reaching 8, then {9,10} makes 9.
    EXPECT_EQ(mixedUp(mastery), elementSet({1, 3, 4, 5, 6, 9, 10, 26, 27}))
        << "the last pair would make eleven";
    EXPECT_EQ(mixedUp(Mastery()), ElementSet {});
}

} // namespace
