/*
 * Checks how QuestionEngine picks elements and builds questions, through a RandomSource the test
 * controls. ScriptedRandom hands out an exact list of draws and throws on any draw that was not
 * scripted or is out of range, so exhausted() proves every draw was used and none was added.
 * SeededRandom drives the statistical tests, which chiSquare judges against equal expected counts.
 * setUpQuestion builds the texts for each test and question type. checkSelection refuses a
 * selection before askNext draws anything, and FillChoices fills the five multichoice boxes under
 * the tricky key-letter rule.
 */
#include "QuestionEngine.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "SelectedTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Atomic numbers, which serve both as ElementTable indexes and as scripted draws.
constexpr int Iron = 26, Fluorine = 9, Hydrogen = 1, Helium = 2, Lithium = 3, Boron = 5;

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const std::vector<int> &counts)
{
    // Each count is compared with the mean. For example, counts 8 and 12 have an expected value of
    // 10, which gives 0.4 + 0.4 = 0.8.
    double total = 0;
    for (int count : counts)
        total += count;
    const double expected = total / counts.size();
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

struct SetupCase
{
    const char *name;
    TestType testType;
    QuestionType questionType;
    const char *instruction;
    const char *shown;
    const char *answer;
    friend void PrintTo(const SetupCase &c, std::ostream *os) { *os << c.name; }
};

class QuestionSetup : public testing::TestWithParam<SetupCase>
{
};

TEST_P(QuestionSetup, SetsInstructionShownElementAndAnswer)
{
    const SetupCase &c = GetParam();
    // A default table indexed by atomic number, so Iron is entry 26.
    const Question question = setUpQuestion(ElementTable()[Iron], c.testType, c.questionType);
    EXPECT_EQ(question.instruction, c.instruction);
    EXPECT_EQ(question.shownElement, c.shown);
    EXPECT_EQ(question.CurrentAnswer, c.answer);
    // The prompt depends only on the test type; the question type changes only the instruction.
    EXPECT_EQ(question.prompt, c.testType == TestType::Names ? "Name of Fe" : "Symbol of Iron");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, QuestionSetup,
    testing::Values(SetupCase {"NamesTextBox", TestType::Names, QuestionType::TextBox,
                        "Type in the name of the element and Press Enter", "Fe", "Iron"},
        SetupCase {"SymbolsTextBox", TestType::Symbols, QuestionType::TextBox,
            "Type in the symbol of the element and Press Enter", "Iron", "Fe"},
        SetupCase {"NamesDropDown", TestType::Names, QuestionType::DropDown, "Select the name of the element",
            "Fe", "Iron"},
        SetupCase {"SymbolsDropDown", TestType::Symbols, QuestionType::DropDown,
            "Select the symbol of the element", "Iron", "Fe"},
        SetupCase {"NamesMultichoice", TestType::Names, QuestionType::Multichoice,
            "Click the name of the element", "Fe", "Iron"},
        SetupCase {"SymbolsMultichoice", TestType::Symbols, QuestionType::Multichoice,
            "Click the symbol of the element", "Iron", "Fe"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PickRandomElement, DrawsAgainPastTheLastElementAndUnselectedOnes)
{
    const ElementTable table = selecting({Hydrogen, Helium, Lithium});
    // The first question takes Helium. For the second, 100 is unselected and Helium repeats the
    // last element, so both are drawn again before Lithium. Because ScriptedRandom throws on
    // out-of-range draws, the range drawn from must include 100.
    ScriptedRandom random {Helium, 100, Helium, Lithium};
    QuestionEngine engine(random);

    ASSERT_EQ(engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
    EXPECT_EQ(engine.LastElement(), Helium) << "the first question may ask any selected element";
    ASSERT_EQ(engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
    EXPECT_EQ(engine.LastElement(), Lithium) << "unselected 100 and the repeated Helium were drawn again";
    EXPECT_TRUE(random.exhausted());
}

TEST(PickRandomElement, AlternatesBetweenTwoSelectedElements)
{
    const ElementTable table = selecting({Hydrogen, Helium});
    // With only two elements selected and no immediate repeat allowed, the questions must strictly
    // alternate.
    SeededRandom random(7);
    QuestionEngine engine(random);
    int previous = 0;
    for (int question = 0; question < 50; ++question) {
        ASSERT_EQ(
            engine.askNext(table, TestType::Symbols, QuestionType::DropDown, false), SelectionProblem::None);
        EXPECT_NE(engine.LastElement(), previous);
        previous = engine.LastElement();
    }
}

TEST(PickRandomElement, GivesZeroRatherThanDrawForeverWhenNothingIsEligible)
{
    // Nothing is selected, so PickRandomElement must give 0 without calling uniform, which would
    // throw here.
    ScriptedRandom random; // any draw would fail the test
    QuestionEngine engine(random);
    EXPECT_EQ(engine.PickRandomElement(selecting({})), 0);
}

// 66000 questions over 33 selected elements expects 2000 of each.
TEST(PickRandomElement, MakesEveryOtherSelectedElementEquallyLikely)
{
    const ElementTable table; // the 33 default elements
    SeededRandom random(20261212);
    QuestionEngine engine(random);
    std::map<int, std::vector<int>> nextCounts; // after each last element, how often each came next
    std::vector<int> counts(ElementCount + 1, 0);
    constexpr int Questions = 66000;
    int last = 0;
    for (int question = 0; question < Questions; ++question) {
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
        const int picked = engine.LastElement();
        // Every pick is a selected element and differs from the one before.
        ASSERT_TRUE(table[picked].Selected);
        ASSERT_NE(picked, last);
        ++counts[picked];
        last = picked;
    }
    std::vector<int> selectedCounts;
    for (int index = 1; index <= ElementCount; ++index) {
        if (table[index].Selected)
            selectedCounts.push_back(counts[index]);
    }
    // 32 degrees of freedom: above 62.5 happens by chance once in a thousand.
    EXPECT_LT(chiSquare(selectedCounts), 62.5);
}

struct SelectionCase
{
    const char *name;
    std::vector<int> selected;
    TestType testType;
    QuestionType questionType;
    SelectionProblem expected;
    friend void PrintTo(const SelectionCase &c, std::ostream *os) { *os << c.name; }
};

class SelectionCheck : public testing::TestWithParam<SelectionCase>
{
};

// checkSelection is static and needs no draws. When it refuses, askNext must return the same
// problem, leave no current question and never touch the empty script.
TEST_P(SelectionCheck, IsDecidedBeforeAnyDraw)
{
    const SelectionCase &c = GetParam();
    ElementTable table = selecting({});
    for (int index : c.selected)
        table[index].Selected = true;
    ScriptedRandom random; // a refused question must not draw at all
    QuestionEngine engine(random);
    EXPECT_EQ(QuestionEngine::checkSelection(table, c.testType, c.questionType), c.expected);
    if (c.expected != SelectionProblem::None) {
        EXPECT_EQ(engine.askNext(table, c.testType, c.questionType, true), c.expected);
        EXPECT_FALSE(engine.hasQuestion());
    }
}

// Fewer than two selected elements is too few for any question type. Multichoice needs five
// different texts, so four selected elements give TooFewChoices.
INSTANTIATE_TEST_SUITE_P(Sizes, SelectionCheck,
    testing::Values(SelectionCase {"NoneSelected", {}, TestType::Names, QuestionType::TextBox,
                        SelectionProblem::TooFewElements},
        SelectionCase {
            "OneSelected", {1}, TestType::Names, QuestionType::DropDown, SelectionProblem::TooFewElements},
        SelectionCase {"OneForMultichoice", {1}, TestType::Names, QuestionType::Multichoice,
            SelectionProblem::TooFewElements},
        SelectionCase {
            "TwoServeTyping", {1, 2}, TestType::Symbols, QuestionType::TextBox, SelectionProblem::None},
        SelectionCase {"FourAreTooFewForChoices", {1, 2, 3, 4}, TestType::Names, QuestionType::Multichoice,
            SelectionProblem::TooFewChoices},
        SelectionCase {"FiveServeChoices", {1, 2, 3, 4, 5}, TestType::Symbols, QuestionType::Multichoice,
            SelectionProblem::None}),
    [](const auto &info) { return std::string(info.param.name); });

// Element 4 renamed to Boron duplicates element 5's name, so the names have only four different
// texts while the symbols still have five. Selecting element 6 brings back a fifth name.
TEST(SelectionCheck, FindsChoicesThatCorrectionsMadeEqual)
{
    ElementTable table = selecting({1, 2, 3, 4, 5});
    table[4].Name = "Boron"; // now two elements are named Boron
    EXPECT_EQ(QuestionEngine::checkSelection(table, TestType::Names, QuestionType::Multichoice),
        SelectionProblem::TooFewChoices);
    EXPECT_EQ(QuestionEngine::checkSelection(table, TestType::Symbols, QuestionType::Multichoice),
        SelectionProblem::None)
        << "the symbols are still five different texts";
    table[6].Selected = true;
    EXPECT_EQ(QuestionEngine::checkSelection(table, TestType::Names, QuestionType::Multichoice),
        SelectionProblem::None);
}

// The text-box question uses only the Boron draw. After the rename, FillChoices must give up
// before drawing, since a further draw would throw.
TEST(FillChoices, RefusesWithoutDrawingWhenTheElementLacksDistinctChoices)
{
    ElementTable table = selecting({1, 2, 3, 4, 5});
    ScriptedRandom random {Boron};
    QuestionEngine engine(random);
    ASSERT_EQ(engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
    table[4].Name = "Boron";
    EXPECT_FALSE(engine.FillChoices(table, TestType::Names, false));
    EXPECT_TRUE(random.exhausted());
}

// Names test, Fe shown: the key letter is F, which with the default selection
// only Fluorine shares.
TEST(FillChoices, TrickyRuleHoldsForNineteenDrawsAndRestartsAfterARepeat)
{
    const ElementTable table;
    // The second draw is the box that holds the answer.
    ScriptedRandom random {Iron, /* answer box */ 0};
    random.add(Fluorine); // box 1: shares F at the first draw
    random.add(Hydrogen, 19); // box 2: nineteen draws refused
    random.add(Helium); // ... the twentieth takes anything
    random.add(Fluorine); // box 3: a repeat, thrown away, the count starts over
    random.add(Hydrogen, 19); // so nineteen more are refused
    random.add(Lithium); // and the twentieth fills box 3
    random.add(Hydrogen, 19);
    random.add(Boron); // box 4
    QuestionEngine engine(random);

    ASSERT_EQ(
        engine.askNext(table, TestType::Names, QuestionType::Multichoice, true), SelectionProblem::None);
    const auto &choices = engine.current().choices;
    // Box 0 holds the answer, and the other boxes follow in the order their draws were accepted.
    EXPECT_EQ(choices, (std::array<std::string, 5> {"Iron", "Fluorine", "Helium", "Lithium", "Boron"}));
    EXPECT_TRUE(random.exhausted());
}

TEST(FillChoices, WithoutTrickyTakesTheFirstNewText)
{
    const ElementTable table;
    // Symbols test with the answer in box 4. Without tricky, the second Hydrogen is refused only
    // because its text is already in a box, and each new text is taken at once.
    ScriptedRandom random {Iron, 4, Hydrogen, Hydrogen, Helium, Lithium, Boron};
    QuestionEngine engine(random);
    ASSERT_EQ(
        engine.askNext(table, TestType::Symbols, QuestionType::Multichoice, false), SelectionProblem::None);
    EXPECT_EQ(engine.current().choices, (std::array<std::string, 5> {"H", "He", "Li", "B", "Fe"}));
    EXPECT_TRUE(random.exhausted());
}

// Symbols test, Iron shown: the key letter is I, shared by I, In and Ir.
TEST(FillChoices, TrickyKeyLetterIsTheShownNameInASymbolsTestComparedExactly)
{
    ElementTable table;
    for (int index : {49, 77})
        table[index].Selected = true; // Indium, Iridium
    table[3].Name = "iithium"; // a small i does not share the key letter
    // Iodine is accepted for box 0 and Indium for box 1 because they share I. The first try for
    // box 1 is element 3, renamed to start with a small i, and it is refused, so the letters are
    // compared case-sensitively. Box 2 is the answer's.
    ScriptedRandom random {Iron, 2, /* box 0 */ 53, /* box 1 */ 3, 49, /* box 3 */ 77};
    random.add(Hydrogen, 19);
    random.add(Helium); // box 4
    QuestionEngine engine(random);

    ASSERT_EQ(
        engine.askNext(table, TestType::Symbols, QuestionType::Multichoice, true), SelectionProblem::None);
    EXPECT_EQ(engine.current().choices, (std::array<std::string, 5> {"I", "In", "Fe", "Ir", "He"}));
    EXPECT_TRUE(random.exhausted());
}

TEST(FillChoices, RefusesATextEqualToTheAnswerWithoutRestartingTheCount)
{
    ElementTable table;
    table[Hydrogen].Name = "Iron"; // corrections gave Hydrogen Iron's name
    table[Hydrogen].Symbol = "Fx"; // and a symbol sharing the key letter F
    // Names test with Fe shown, so the key letter F is checked against each candidate's symbol;
    // Hydrogen's Fx matches. A text equal to the answer is refused like a non-match and does not
    // reset the twenty-try count, unlike a repeat.
    ScriptedRandom random {Iron, 0};
    random.add(Helium, 18); // box 1: tries 1..18 refused
    random.add(Hydrogen); // try 19 shares F, but its text is the answer: refused, the count goes on
    random.add(Lithium); // try 20 takes anything
    random.add(Fluorine); // box 2
    random.add(Helium, 19);
    random.add(Boron); // box 3
    random.add(Helium, 20); // box 4
    QuestionEngine engine(random);

    ASSERT_EQ(
        engine.askNext(table, TestType::Names, QuestionType::Multichoice, true), SelectionProblem::None);
    EXPECT_EQ(engine.current().choices,
        (std::array<std::string, 5> {"Iron", "Lithium", "Fluorine", "Boron", "Helium"}));
    EXPECT_TRUE(random.exhausted());
}

// Tricky and test type vary between questions. The 20000 answers should land about 4000 times in
// each of the five boxes.
TEST(FillChoices, ShowFiveDifferentCaptionsWithTheAnswerInEachBoxEquallyOften)
{
    const ElementTable table;
    SeededRandom random(424242);
    QuestionEngine engine(random);
    std::vector<int> answerBoxCounts(ChoiceCount, 0);
    for (int question = 0; question < 20000; ++question) {
        const bool tricky = question % 2 == 0;
        const TestType testType = question % 3 == 0 ? TestType::Names : TestType::Symbols;
        ASSERT_EQ(engine.askNext(table, testType, QuestionType::Multichoice, tricky), SelectionProblem::None);
        const Question &q = engine.current();
        const std::set<std::string> distinct(q.choices.begin(), q.choices.end());
        ASSERT_EQ(distinct.size(), 5u);
        ASSERT_EQ(std::count(q.choices.begin(), q.choices.end(), q.CurrentAnswer), 1);
        ++answerBoxCounts[std::find(q.choices.begin(), q.choices.end(), q.CurrentAnswer) - q.choices.begin()];
    }
    // Four degrees of freedom: above 18.47 happens by chance once in a thousand.
    EXPECT_LT(chiSquare(answerBoxCounts), 18.47);
}

// No other selected element shares the key letter F, so tricky filling must still complete every
// box through the twentieth-try fallback.
TEST(FillChoices, FillsEveryBoxWhenNoOtherElementSharesTheKeyLetter)
{
    ElementTable table = selecting({Iron, Hydrogen, Helium, Lithium, Boron});
    SeededRandom random(3);
    QuestionEngine engine(random);
    for (int question = 0; question < 200; ++question) {
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::Multichoice, true), SelectionProblem::None);
        const auto &choices = engine.current().choices;
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 5u);
    }
}

// An empty corrected name is placed in its drawn box 2 like any other text, and it counts as one
// of the five different texts.
TEST(FillChoices, PlacesAnEmptyCorrectedAnswerLikeAnyOtherText)
{
    ElementTable table = selecting({Iron, Hydrogen, Helium, Lithium, Boron});
    table[Iron].Name = "";
    ScriptedRandom random {Iron, 2, Hydrogen, Helium, Lithium, Boron};
    QuestionEngine engine(random);
    ASSERT_EQ(
        engine.askNext(table, TestType::Names, QuestionType::Multichoice, false), SelectionProblem::None);
    EXPECT_EQ(engine.current().choices,
        (std::array<std::string, 5> {"Hydrogen", "Helium", "", "Lithium", "Boron"}));
}

} // namespace
