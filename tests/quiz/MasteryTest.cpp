/*
 * Checks how Mastery turns a history of answer records into a recall figure from 0 to 1 for each
 * element and direction, along with answer counts, the elements given in an element's place, and
 * pairs confused both ways. Orderings of described histories check the figure's shape.
 * Hand-computed cases check its exact value under a half-life that grows with spaced right answers
 * and shrinks with wrong ones. Further tests cover unknown elements, slips, malformed records and
 * extreme moments, and that adding records one at a time matches building from the whole history.
 */
#include "Mastery.h"
#include "AnswerHistory.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace {

using namespace history;

constexpr int Iron = 26, Cobalt = 27, Fluorine = 9, Hydrogen = 1;

// Builds a Mastery from helper answers, each placed some time before Now.
Mastery masteryOf(const std::vector<Answer> &answers)
{
    return Mastery(records(answers));
}

// Histories of one element, Iron, asked for its name, as a teacher would
// describe them.
const std::map<std::string, std::vector<Answer>> &ironHistories()
{
    // Built once on first use; each entry lists Iron's answers oldest first.
    static const std::map<std::string, std::vector<Answer>> histories {
        {"AlwaysRight",
            {right(Iron, 16 * Day), right(Iron, 8 * Day), right(Iron, 4 * Day), right(Iron, 2 * Day),
                right(Iron, Day)}},
        {"TypedRightYesterday", {right(Iron, Day)}},
        {"TypedRightAYearAgo", {right(Iron, Year)}},
        {"ManyWrongThenRightYesterday",
            {wrong(Iron, 10 * Day), wrong(Iron, 8 * Day), wrong(Iron, 6 * Day), wrong(Iron, 4 * Day),
                wrong(Iron, 2 * Day), right(Iron, Day)}},
        {"OftenMixedUpWithCobalt",
            {right(Iron, 6 * Day), wrong(Iron, 5 * Day, Cobalt), wrong(Iron, 4 * Day, Cobalt),
                right(Iron, 3 * Day), wrong(Iron, Day, Cobalt)}},
        {"WrongWrongRight", {wrong(Iron, 3 * Day), wrong(Iron, 2 * Day), right(Iron, Day)}},
        {"RightWrongWrong", {right(Iron, 3 * Day), wrong(Iron, 2 * Day), wrong(Iron, Day)}},
        {"PickedFromDropDownYesterday", {right(Iron, Day, QuestionType::DropDown)}},
        {"PickedTrickyYesterday", {{Iron, Day, true, QuestionType::Multichoice, true}}},
        {"PickedPlainYesterday", {right(Iron, Day, QuestionType::Multichoice)}},
        {"NeverRight", {wrong(Iron, Day), wrong(Iron, Hour)}},
    };
    return histories;
}

// Fails the test if the history gives no figure, and returns -1 so that any ordering using it
// fails as well.
double ironMastery(const std::string &history)
{
    const std::optional<double> known =
        masteryOf(ironHistories().at(history)).mastery(Iron, TestType::Names, Now);
    EXPECT_TRUE(known) << history;
    return known.value_or(-1);
}

struct OrderingCase
{
    const char *stronger;
    const char *weaker;
    friend void PrintTo(const OrderingCase &c, std::ostream *os) { *os << c.stronger << " > " << c.weaker; }
};

class MasteryOrdering : public testing::TestWithParam<OrderingCase>
{
};

TEST_P(MasteryOrdering, IsWhatATeacherWouldExpect)
{
    const OrderingCase &c = GetParam();
    // Both figures are read at Now, one day after the latest answer in most histories.
    EXPECT_GT(ironMastery(c.stronger), ironMastery(c.weaker));
}

INSTANTIATE_TEST_SUITE_P(Histories, MasteryOrdering,
    testing::Values(OrderingCase {"AlwaysRight", "TypedRightYesterday"},
        OrderingCase {"TypedRightYesterday", "TypedRightAYearAgo"},
        OrderingCase {"TypedRightYesterday", "ManyWrongThenRightYesterday"},
        OrderingCase {"AlwaysRight", "OftenMixedUpWithCobalt"},
        OrderingCase {"WrongWrongRight", "ManyWrongThenRightYesterday"},
        // The same answers, the latest weighing most.
        OrderingCase {"WrongWrongRight", "RightWrongWrong"},
        // The harder the question answered, the more it proves.
        OrderingCase {"TypedRightYesterday", "PickedFromDropDownYesterday"},
        OrderingCase {"PickedFromDropDownYesterday", "PickedTrickyYesterday"},
        OrderingCase {"PickedTrickyYesterday", "PickedPlainYesterday"},
        OrderingCase {"OftenMixedUpWithCobalt", "NeverRight"}),
    [](const auto &info) { return std::string(info.param.stronger) + "_Over_" + info.param.weaker; });

// now is the moment the figure is read. The answers are placed relative to Now, so a later now
// means more decay.
struct ValueCase
{
    const char *name;
    std::vector<Answer> answers; // of Iron
    std::int64_t now;
    double expected;
    friend void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }
};

class MasteryValue : public testing::TestWithParam<ValueCase>
{
};

TEST_P(MasteryValue, MatchesTheHandComputedFigure)
{
    const ValueCase &c = GetParam();
    // The tolerance of 1e-12 lets through only floating-point rounding, so each expected figure
    // must follow the half-life rule exactly. Recall halves once per half-life since the latest
    // answer.
    EXPECT_NEAR(masteryOf(c.answers).mastery(Iron, TestType::Names, c.now).value(), c.expected, 1e-12);
}

// A first typed answer sets the half-life to 0.5 day × (1 + 3) = 2 days.
INSTANTIATE_TEST_SUITE_P(HandComputed, MasteryValue,
    testing::Values(ValueCase {"OneHalfLifeAfterAFirstTypedAnswer", {right(Iron, 0)}, Now + 2 * Day, 0.5},
        ValueCase {"JustAnswered", {right(Iron, 0)}, Now, 1.0},
        ValueCase {"AClockSetBackCountsAsJustAnswered", {right(Iron, 0)}, Now - Year, 1.0},
        // Drop-down: 0.5 day × (1 + 3 × 0.6) = 1.4 days.
        ValueCase {"OneHalfLifeAfterADropDownAnswer", {right(Iron, 0, QuestionType::DropDown)},
            Now + 14 * Day / 10, 0.5},
        // Wrong at one half-life: recall 0.5 halves to 0.25, half-life 1 day.
        ValueCase {"ADayAfterAWrongAnswer", {right(Iron, 2 * Day), wrong(Iron, 0)}, Now + Day, 0.125},
        // Right again at one half-life: 2 days × (1 + 3 × 0.5) = 5 days.
        ValueCase {
            "OneHalfLifeAfterASpacedRepeat", {right(Iron, 2 * Day), right(Iron, 0)}, Now + 5 * Day, 0.5},
        // Repeated an hour later, it hardly grows: 2 days × (1 + 3 × (1 - 2^(-1/48))).
        ValueCase {"ARepeatAtOnceTeachesLittle", {right(Iron, Hour), right(Iron, 0)}, Now + 2 * Day,
            0.5144977927574714},
        // Four wrong answers take 0.5 day down to 1/32 day, below the
        // shortest half-life of one hour; the right answer makes that 4 hours.
        ValueCase {"RightAfterManyWrongStartsFromTheShortestHalfLife",
            {wrong(Iron, 4 * Hour), wrong(Iron, 3 * Hour), wrong(Iron, 2 * Hour), wrong(Iron, Hour),
                right(Iron, 0)},
            Now + 4 * Hour, 0.5},
        ValueCase {"NeverRightIsZero", {wrong(Iron, Day), wrong(Iron, 0)}, Now, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

// The figure is unknown for the other direction, for an element never asked, and for 0 and 119,
// which lie outside the table. stats gives an all-empty value in the same cases, including -1.
TEST(Mastery, IsUnknownForWhatWasNeverAskedAndForNoElement)
{
    const Mastery mastery = masteryOf({right(Iron, Day)});
    EXPECT_FALSE(mastery.mastery(Iron, TestType::Symbols, Now)) << "asked only for its name";
    EXPECT_FALSE(mastery.mastery(Cobalt, TestType::Names, Now));
    EXPECT_FALSE(mastery.mastery(0, TestType::Names, Now));
    EXPECT_FALSE(mastery.mastery(119, TestType::Names, Now));
    EXPECT_EQ(mastery.stats(Cobalt, TestType::Names), AnswerStats {});
    EXPECT_EQ(mastery.stats(-1, TestType::Names), AnswerStats {});
}

TEST(Mastery, CountsAnswersAndTheirLastMomentsPerDirection)
{
    Answer symbolRight = right(Iron, 3 * Day);
    symbolRight.testType = TestType::Symbols;
    const Mastery mastery = masteryOf({right(Iron, 5 * Day), symbolRight, wrong(Iron, 2 * Day, Cobalt),
        right(Iron, Day), wrong(Iron, Hour)});

    // For names: 2 right out of 4, the latest answer an hour ago, the latest right one a day ago
    // and the latest wrong one an hour ago.
    EXPECT_EQ(mastery.stats(Iron, TestType::Names), (AnswerStats {2, 4, Now - Hour, Now - Day, Now - Hour}));
    // For symbols: 1 right out of 1, both moments three days ago, and no wrong answer.
    EXPECT_EQ(mastery.stats(Iron, TestType::Symbols), (AnswerStats {1, 1, Now - 3 * Day, Now - 3 * Day, {}}));
}

TEST(Mastery, TakesAnswersOneByOneAsFromTheWholeHistory)
{
    const std::vector<AnswerRecord> answers = records(ironHistories().at("OftenMixedUpWithCobalt"));
    Mastery oneByOne;
    for (const AnswerRecord &answer : answers)
        oneByOne.add(answer);
    // Built from the whole vector at once; its results must match adding the records one by one
    // through add.
    const Mastery whole(answers);
    EXPECT_EQ(oneByOne.mastery(Iron, TestType::Names, Now), whole.mastery(Iron, TestType::Names, Now));
    EXPECT_EQ(oneByOne.stats(Iron, TestType::Names), whole.stats(Iron, TestType::Names));
    EXPECT_EQ(oneByOne.mixUps(Iron), whole.mixUps(Iron));
}

// A typed answer right but for a blank around it is counted wrong in the
// practice, but tells nothing of what the learner knows: the mastery, the
// counts and "missed" stay as the answers before it left them.
TEST(Mastery, ASlipTellsNothing)
{
    const std::vector<Answer> before {right(Iron, 3 * Day), right(Iron, Day)};
    std::vector<AnswerRecord> withSlip = records(before);
    AnswerRecord slip = wrong(Iron, Hour).record();
    // Only the slip flag marks this wrong answer apart from an ordinary one.
    slip.slip = true;
    withSlip.push_back(slip);
    const Mastery expected(records(before));
    const Mastery mastery(withSlip);
    EXPECT_EQ(mastery.mastery(Iron, TestType::Names, Now), expected.mastery(Iron, TestType::Names, Now));
    EXPECT_EQ(mastery.stats(Iron, TestType::Names), expected.stats(Iron, TestType::Names));
    // lastWrong stays empty because the slip is the only wrong answer.
    EXPECT_FALSE(mastery.stats(Iron, TestType::Names).lastWrong);
}

TEST(Mastery, SkipsAnswersThatNameNothingItKnows)
{
    // Atomic numbers 0, 119 and 255 fall outside 1..ElementCount.
    std::vector<AnswerRecord> answers = records({right(0, Day), right(119, Day), right(255, Day)});
    AnswerRecord badTestType = right(Iron, Day).record();
    // Values outside the enumerations, which Mastery must drop instead of counting.
    badTestType.testType = static_cast<TestType>(7);
    AnswerRecord badQuestionType = right(Iron, Day).record();
    badQuestionType.questionType = static_cast<QuestionType>(3);
    answers.push_back(badTestType);
    answers.push_back(badQuestionType);
    const Mastery mastery(answers);
    // Every element's totals stay zero, including Iron's, whose only records are the malformed
    // ones.
    for (int element = 1; element <= ElementCount; ++element) {
        EXPECT_EQ(mastery.stats(element, TestType::Names).total, 0) << element;
        EXPECT_EQ(mastery.stats(element, TestType::Symbols).total, 0) << element;
    }
}

TEST(Mastery, StaysWithinZeroAndOneForExtremeMoments)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    std::vector<AnswerRecord> answers;
    // Moments out of order and at the limits of int64_t, where a difference between two moments
    // could overflow.
    for (const std::int64_t moment : {Max, Min, std::int64_t(0), Max}) {
        AnswerRecord answer = right(Iron, 0).record();
        answer.moment = moment;
        answers.push_back(answer);
    }
    // Many spaced right answers, to push the half-life to its longest.
    for (int answer = 0; answer < 200; ++answer)
        answers.push_back(right(Hydrogen, (200 - answer) * Year).record());
    const Mastery mastery(answers);
    // Each figure is read at the extremes too, both before and after every answer.
    for (const std::int64_t now : {Min, std::int64_t(0), Now, Max}) {
        for (const int element : {Iron, Hydrogen}) {
            const double known = mastery.mastery(element, TestType::Names, now).value();
            EXPECT_GE(known, 0.0);
            EXPECT_LE(known, 1.0);
        }
    }
}

TEST(MixUps, ListWhatWasGivenInsteadMostOftenFirstInBothDirections)
{
    Answer symbolFluorine = wrong(Iron, 4 * Day, Fluorine);
    symbolFluorine.testType = TestType::Symbols;
    const Mastery mastery = masteryOf({wrong(Iron, 6 * Day, Fluorine), wrong(Iron, 5 * Day, Cobalt),
        symbolFluorine, wrong(Iron, 3 * Day, Hydrogen), wrong(Iron, 2 * Day), wrong(Iron, Day, Iron),
        {Iron, Hour, true, QuestionType::TextBox, false, TestType::Names, Cobalt},
        wrong(Cobalt, Hour, Iron)});

    // Equal counts in atomic order; no entry for an unknown text, for the
    // element itself, or for a right answer.
    EXPECT_EQ(mastery.mixUps(Iron), (std::vector<MixUp> {{Fluorine, 2}, {Hydrogen, 1}, {Cobalt, 1}}));
    // Mix-ups are kept per asked element: Cobalt lists Iron because Cobalt was asked and Iron
    // given.
    EXPECT_EQ(mastery.mixUps(Cobalt), (std::vector<MixUp> {{Iron, 1}}));
    // Fluorine was given many times but never asked, so it has no mix-ups of its own.
    EXPECT_TRUE(mastery.mixUps(Fluorine).empty());
    // Element 0 lies outside the table, so its list is empty.
    EXPECT_TRUE(mastery.mixUps(0).empty());
}

TEST(MixUps, PairsCountBothWaysRoundMostOftenFirst)
{
    const Mastery mastery = masteryOf({wrong(Iron, 5 * Day, Cobalt), wrong(Cobalt, 4 * Day, Iron),
        wrong(Hydrogen, 3 * Day, Fluorine), wrong(Fluorine, 2 * Day, Hydrogen), wrong(Iron, Day, Fluorine)});
    // Iron and Cobalt, and Hydrogen and Fluorine, were each confused twice, once each way. The
    // pair with hydrogen comes first, and each pair lists its lower atomic number first. Iron
    // given Fluorine makes a pair of one.
    EXPECT_EQ(mastery.confusedPairs(),
        (std::vector<ConfusedPair> {{Hydrogen, Fluorine, 2}, {Iron, Cobalt, 2}, {Fluorine, Iron, 1}}));
}

} // namespace
