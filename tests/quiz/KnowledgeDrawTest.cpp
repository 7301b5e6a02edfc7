/*
 * Checks how the question engine picks the next element from what a learner knows. Each selected
 * element is drawn with a weight that grows as its mastery falls, and the element just asked is
 * left out of the next draw. For tricky multiple choice, elements the learner gave in an element's
 * place fill its wrong boxes first. Each test builds a Mastery from answer records, passes it
 * through useKnowledge as pointer, moment, weighted-draw option and mix-up option, calls askNext,
 * and reads LastElement or current().choices. Scripted random sources pin every draw so a test can
 * name the exact element or box, while seeded ones check the spread over thousands of draws.
 */
#include "AnswerHistory.h"
#include "ElementGroups.h"
#include "Mastery.h"
#include "QuestionEngine.h"
#include "ScriptedRandom.h"
#include "SelectedTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using namespace history;

// Atomic numbers, used both as scripted draws that land on these elements and as indexes into the
// element table.
constexpr int Hydrogen = 1, Helium = 2, Lithium = 3, Boron = 5, Fluorine = 9, Manganese = 25, Iron = 26,
              Cobalt = 27, Nickel = 28;

// Scripted draws that also keep the range each was asked from.
class RangeKeepingRandom : public ScriptedRandom
{
public:
    using ScriptedRandom::ScriptedRandom;
    // Records the requested bounds before returning the scripted value, so a test can see the
    // total weight the engine drew over.
    int uniform(int low, int high) override
    {
        ranges.emplace_back(low, high);
        return ScriptedRandom::uniform(low, high);
    }
    // Each (low, high) pair asked for, in call order; one pair per draw.
    std::vector<std::pair<int, int>> ranges;
};

struct WeightCase
{
    const char *name;
    std::optional<double> mastery;
    int expected;
    // Lets GoogleTest show the case's name rather than its bytes when a case fails.
    friend void PrintTo(const WeightCase &c, std::ostream *os) { *os << c.name; }
};

class DrawWeight : public testing::TestWithParam<WeightCase>
{
};

TEST_P(DrawWeight, GrowsAsMasteryFallsAndStaysPositive)
{
    EXPECT_EQ(drawWeight(GetParam().mastery), GetParam().expected);
}

// The expected weights lie on a straight line from 1000 at mastery 0 to 50 at mastery 1: at 0.5,
// 1000 − 0.5 × 950 = 525. Values below 0 or above 1 land on the nearer end, and an unknown mastery
// counts as 0.
INSTANTIATE_TEST_SUITE_P(Masteries, DrawWeight,
    testing::Values(WeightCase {"NeverAsked", std::nullopt, MaximumDrawWeight},
        WeightCase {"Forgotten", 0.0, MaximumDrawWeight}, WeightCase {"Half", 0.5, 525},
        WeightCase {"SurelyKnown", 1.0, MinimumDrawWeight}, WeightCase {"AboveOne", 1.5, MinimumDrawWeight},
        WeightCase {"BelowZero", -0.5, MaximumDrawWeight}),
    [](const auto &info) { return std::string(info.param.name); });

// Hydrogen just typed right (weight 50), Helium never asked (1000), Lithium
// typed right one half-life ago (525): 1575 in all.
TEST(WeightedDraw, WalksOneDrawOverTheSummedWeightsLeavingOutTheLastElement)
{
    // A first typed answer gives a two-day half-life, so Lithium's answer two days ago leaves
    // mastery 0.5 and weight 525.
    const Mastery mastery(records({right(Hydrogen, 0), right(Lithium, 2 * Day)}));
    const ElementTable table = selecting({Hydrogen, Helium, Lithium});
    // The weights lie end to end in selection order: Hydrogen covers 1..50, Helium 51..1050 and
    // Lithium 1051..1575. Each pair probes one edge of a span.
    const std::vector<std::pair<int, int>> drawsAndElements {
        {1, Hydrogen}, {50, Hydrogen}, {51, Helium}, {1050, Helium}, {1051, Lithium}, {1575, Lithium}};
    for (const auto &[draw, element] : drawsAndElements) {
        // A fresh engine for each draw, so no element is left out as the last one asked.
        RangeKeepingRandom random {draw};
        QuestionEngine engine(random);
        engine.useKnowledge({&mastery, Now, true, false});
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
        EXPECT_EQ(engine.LastElement(), element) << "draw " << draw;
        // Exactly one draw per question, over the whole summed weight.
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>> {{1, 1575}}));
    }

    // Here one engine asks twice. Draw 1050 gives Helium, then 51 falls past Hydrogen's 1..50 in
    // the shrunken sum of 50 + 525 = 575.
    RangeKeepingRandom random {1050, 51};
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, true, false});
    engine.askNext(table, TestType::Names, QuestionType::TextBox, false);
    ASSERT_EQ(engine.LastElement(), Helium);
    engine.askNext(table, TestType::Names, QuestionType::TextBox, false);
    EXPECT_EQ(engine.LastElement(), Lithium) << "Helium's 1000 left out of the sum";
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>> {{1, 1575}, {1, 575}}));
}

TEST(WeightedDraw, UsesTheMasteryOfTheAskedDirection)
{
    // A right answer when asked for the symbol leaves the mastery for names unknown, so Hydrogen
    // keeps the full weight of 1000. Draw 51 then falls inside Hydrogen's span of 1..1000 rather
    // than past it.
    Answer symbolRight = right(Hydrogen, 0);
    symbolRight.testType = TestType::Symbols;
    const Mastery mastery(records({symbolRight}));
    ScriptedRandom random {51};
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, true, false});
    engine.askNext(selecting({Hydrogen, Helium}), TestType::Names, QuestionType::TextBox, false);
    EXPECT_EQ(engine.LastElement(), Hydrogen) << "never asked for its name: weight 1000";
}

struct UniformCase
{
    const char *name;
    bool withMastery;
    bool weightedDraw;
    friend void PrintTo(const UniformCase &c, std::ostream *os) { *os << c.name; }
};

class UniformWhenOff : public testing::TestWithParam<UniformCase>
{
};

// Without weighting, the engine takes scripted values as atomic numbers. The second question
// passes over 100, which is not selected, and Helium, just asked, before taking Lithium.
// exhausted() proves no further draw was made.
TEST_P(UniformWhenOff, DrawsExactlyAsWithoutHistory)
{
    const Mastery mastery(records({right(Hydrogen, 0), right(Lithium, 2 * Day)}));
    const UniformCase &c = GetParam();
    ScriptedRandom random {Helium, 100, Helium, Lithium};
    QuestionEngine engine(random);
    // The fourth field, the mix-up option, is on here but plays no part in a text-box question.
    engine.useKnowledge({c.withMastery ? &mastery : nullptr, Now, c.weightedDraw, true});
    const ElementTable table = selecting({Hydrogen, Helium, Lithium});
    engine.askNext(table, TestType::Names, QuestionType::TextBox, false);
    EXPECT_EQ(engine.LastElement(), Helium);
    engine.askNext(table, TestType::Names, QuestionType::TextBox, false);
    EXPECT_EQ(engine.LastElement(), Lithium);
    EXPECT_TRUE(random.exhausted());
}

// Weighting can be off in two ways: the option is off while a mastery is given, or the option is
// on with no mastery.
INSTANTIATE_TEST_SUITE_P(Options, UniformWhenOff,
    testing::Values(UniformCase {"OptionOff", true, false}, UniformCase {"NoMastery", false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Pearson's statistic of observed counts against expected ones.
double chiSquare(const std::vector<int> &observed, const std::vector<double> &expected)
{
    // Sums (observed − expected)² / expected over all indexes. Both vectors must be the same
    // length, and every expected count must be above zero.
    double sum = 0;
    for (std::size_t index = 0; index < observed.size(); ++index)
        sum += (observed[index] - expected[index]) * (observed[index] - expected[index]) / expected[index];
    return sum;
}

// The 33 default elements, in turn never asked, typed right just now, a
// half-life ago, two half-lives ago, or only typed wrong.
Mastery spreadOfMasteries(const ElementTable &table)
{
    // Selected elements take turns 0 to 4 in a cycle. Turn 0 gets no answer, turn 1 a right answer
    // now (mastery 1), turn 2 one two days ago (0.5), turn 3 one four days ago (0.25), and turn 4
    // only a wrong answer (0).
    std::vector<Answer> answers;
    int turn = 0;
    for (int element = 1; element <= ElementCount; ++element) {
        if (!table[element].Selected)
            continue;
        switch (turn++ % 5) {
        case 1:
            answers.push_back(right(element, 0));
            break;
        case 2:
            answers.push_back(right(element, 2 * Day));
            break;
        case 3:
            answers.push_back(right(element, 4 * Day));
            break;
        case 4:
            answers.push_back(wrong(element, Day));
            break;
        }
    }
    // Oldest answer first, so the records run in time order.
    std::sort(answers.begin(), answers.end(), [](const Answer &a, const Answer &b) { return a.ago > b.ago; });
    return Mastery(records(answers));
}

TEST(WeightedDraw, FollowsTheWeightsOnAFixedSeed)
{
    const ElementTable table;
    const Mastery mastery = spreadOfMasteries(table);
    std::vector<int> elements;
    std::vector<double> weights;
    double totalWeight = 0;
    for (int element = 1; element <= ElementCount; ++element) {
        if (table[element].Selected) {
            elements.push_back(element);
            // Expected shares come from the same drawWeight the engine uses, read for names at
            // Now.
            weights.push_back(drawWeight(mastery.mastery(element, TestType::Names, Now)));
            totalWeight += weights.back();
        }
    }

    // A fresh engine for each draw, so that no last element is left out.
    SeededRandom random(20261201);
    // With 40000 draws, even the lightest weight of 50 expects far more than the handful of hits a
    // chi-square test needs.
    constexpr int Draws = 40000;
    std::vector<int> observed(elements.size(), 0);
    for (int draw = 0; draw < Draws; ++draw) {
        QuestionEngine engine(random);
        engine.useKnowledge({&mastery, Now, true, false});
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
        const auto found = std::find(elements.begin(), elements.end(), engine.LastElement());
        ASSERT_NE(found, elements.end()) << "drew unselected " << engine.LastElement();
        ++observed[found - elements.begin()];
    }
    std::vector<double> expected;
    for (const double weight : weights)
        expected.push_back(Draws * weight / totalWeight);
    // 32 degrees of freedom: above 62.5 happens by chance once in a thousand.
    EXPECT_LT(chiSquare(observed, expected), 62.5);
}

TEST(WeightedDraw, NeverAsksTheLastElementTwiceAndReachesEveryOne)
{
    const ElementTable table;
    const Mastery mastery = spreadOfMasteries(table);
    SeededRandom random(7);
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, true, false});
    ElementSet asked;
    // 0 names no element, so the first question has nothing to differ from.
    int previous = 0;
    for (int question = 0; question < 5000; ++question) {
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::TextBox, false), SelectionProblem::None);
        ASSERT_NE(engine.LastElement(), previous);
        previous = engine.LastElement();
        // asked is indexed by atomic number, so its count is the number of distinct elements
        // reached.
        asked.set(std::size_t(previous));
    }
    // Because the last element is always left out, a weight-50 element cannot be crowded out by
    // one heavy element drawn again and again.
    EXPECT_EQ(static_cast<int>(asked.count()), table.selectedCount())
        << "even the elements typed right just now come up";
}

// Iron asked for its name; this learner gave Cobalt three times in its
// place, unselected Manganese and Nickel twice, Helium once.
struct MixUpChoicesCase
{
    // Label that GoogleTest uses for this case's name.
    const char *name;
    // Passed to askNext as its tricky flag.
    bool tricky;
    // The fourth field handed to useKnowledge, which lets mix-ups fill the wrong boxes.
    bool trickyFromMixUps;
    std::function<void(ElementTable &)> correct; // corrections to names
    std::function<void(ScriptedRandom &)> script; // after the draw of Iron
    // The five box texts in box order.
    std::array<std::string, ChoiceCount> expected;
    friend void PrintTo(const MixUpChoicesCase &c, std::ostream *os) { *os << c.name; }
};

class MixUpChoices : public testing::TestWithParam<MixUpChoicesCase>
{
};

TEST_P(MixUpChoices, ComeFirstOnlyWithTrickyAndTheOption)
{
    const MixUpChoicesCase &c = GetParam();
    std::vector<Answer> answers;
    // Manganese is left out of the selection below, so its two mix-ups must never show. Cobalt
    // (3), Nickel (2) and Helium (1) come first in that order.
    for (const auto &[given, times] : {std::pair {Cobalt, 3}, {Manganese, 2}, {Nickel, 2}, {Helium, 1}}) {
        for (int time = 0; time < times; ++time)
            answers.push_back(wrong(Iron, Day, given));
    }
    const Mastery mastery(records(answers));
    ElementTable table = selecting({Iron, Hydrogen, Helium, Lithium, Boron, Cobalt, Nickel, Fluorine});
    if (c.correct)
        c.correct(table);
    // The weighted draw is off, so the first scripted value is taken as an atomic number and picks
    // Iron.
    ScriptedRandom random {Iron};
    c.script(random);
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, false, c.trickyFromMixUps});

    ASSERT_EQ(
        engine.askNext(table, TestType::Names, QuestionType::Multichoice, c.tricky), SelectionProblem::None);
    EXPECT_EQ(engine.current().choices, c.expected);
    // Every scripted value must be used, so each script also fixes how many draws the engine
    // makes.
    EXPECT_TRUE(random.exhausted());
}

// With the tricky flag on, each script passes runs of 19 Hydrogen draws before the element that is
// shown. With the flag off, Hydrogen is taken at once. In the second case, each box draw indexes
// the boxes still free, in order: 3 among boxes 0, 1, 3 and 4 is box 4.
INSTANTIATE_TEST_SUITE_P(Options, MixUpChoices,
    testing::Values(MixUpChoicesCase {"MixUpsThenTheKeyLetter", true, true, nullptr,
                        [](ScriptedRandom &random) {
                            random.add(0); // answer box
                            random.add(0, 3); // Cobalt, Nickel, Helium: each the first free box
                            random.add(Fluorine); // box 4 shares F at the first draw
                        },
                        {"Iron", "Cobalt", "Nickel", "Helium", "Fluorine"}},
        MixUpChoicesCase {"InBoxesDrawnAmongTheFreeOnes", true, true, nullptr,
            [](ScriptedRandom &random) {
                random.add(2); // answer box
                random.add(3); // Cobalt: the last of boxes 0, 1, 3, 4
                random.add(0); // Nickel: the first of 0, 1, 3
                random.add(1); // Helium: the second of 1, 3
                random.add(Fluorine); // box 1
            },
            {"Nickel", "Fluorine", "Iron", "Helium", "Cobalt"}},
        MixUpChoicesCase {"SkipsAMixUpShowingTheAnswerOrAShownText", true, true,
            [](ElementTable &table) {
                table[Cobalt].Name = "Iron";
                table[Helium].Name = "Nickel";
            },
            [](ScriptedRandom &random) {
                random.add(0);
                random.add(0); // Nickel, the one mix-up shown
                random.add(Fluorine); // box 2
                random.add(Hydrogen, 19);
                random.add(Lithium); // box 3
                random.add(Hydrogen, 19);
                random.add(Boron); // box 4
            },
            {"Iron", "Nickel", "Fluorine", "Lithium", "Boron"}},
        MixUpChoicesCase {"OptionOff", true, false, nullptr,
            [](ScriptedRandom &random) {
                random.add(0);
                random.add(Fluorine);
                random.add(Hydrogen, 19);
                random.add(Helium);
                random.add(Hydrogen, 19);
                random.add(Lithium);
                random.add(Hydrogen, 19);
                random.add(Boron);
            },
            {"Iron", "Fluorine", "Helium", "Lithium", "Boron"}},
        MixUpChoicesCase {"TrickyOff", false, true, nullptr,
            [](ScriptedRandom &random) {
                for (int draw : {0, Hydrogen, Helium, Lithium, Boron})
                    random.add(draw);
            },
            {"Iron", "Hydrogen", "Helium", "Lithium", "Boron"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The five mix-ups all count once, so atomic order picks H, He, Li and B for the four wrong boxes
// and Co is left out. The script then holds only the answer box, 4, and a first-free-box draw for
// each mix-up, with no element draws.
TEST(MixUpChoices, FillEveryBoxWithoutADrawWhenThereAreEnough)
{
    std::vector<Answer> answers;
    for (const int given : {Hydrogen, Helium, Lithium, Boron, Cobalt})
        answers.push_back(wrong(Iron, Day, given));
    const Mastery mastery(records(answers));
    ScriptedRandom random {Iron, 4, 0, 0, 0, 0};
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, false, true});
    ASSERT_EQ(engine.askNext(ElementTable(), TestType::Symbols, QuestionType::Multichoice, true),
        SelectionProblem::None);
    EXPECT_EQ(engine.current().choices, (std::array<std::string, 5> {"H", "He", "Li", "B", "Fe"}));
    EXPECT_TRUE(random.exhausted());
}

// Over many questions the one element this learner gives for iron sits in
// every box other than the answer's about as often: where it sits tells the
// learner nothing.
TEST(MixUpChoices, GiveNoBoxAwayOverManyQuestions)
{
    // A single mix-up, Cobalt, which therefore appears in every Iron question.
    const Mastery mastery(records({wrong(Iron, Day, Cobalt)}));
    const ElementTable table = selecting({Iron, Hydrogen, Helium, Lithium, Boron, Cobalt, Nickel, Fluorine});
    SeededRandom random(7);
    QuestionEngine engine(random);
    engine.useKnowledge({&mastery, Now, false, true});
    std::array<int, ChoiceCount> cobaltIn {};
    int questions = 0;
    // Questions about other elements are skipped; only Iron's 400 count.
    while (questions < 400) {
        ASSERT_EQ(
            engine.askNext(table, TestType::Names, QuestionType::Multichoice, true), SelectionProblem::None);
        if (engine.LastElement() != Iron)
            continue;
        ++questions;
        const auto &choices = engine.current().choices;
        ++cobaltIn[std::size_t(std::ranges::find(choices, "Cobalt") - choices.begin())];
    }
    for (int box = 0; box < ChoiceCount; ++box)
        EXPECT_GT(cobaltIn[std::size_t(box)], questions / ChoiceCount / 2) << "box " << box + 1;
}

} // namespace
