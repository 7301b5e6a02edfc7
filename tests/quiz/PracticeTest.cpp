/*
 * Checks the practice helpers, each a pure function or a small state machine that needs no
 * display. RecordAnswer updates a PracticeCounters in place and returns every text the learner is
 * shown or hears. percentText, scorePanelText and flashIntervalHint each build one display string.
 * FlashEffect is driven only through start, tick, setFlashChecked and clear, and its visibility
 * and timer state are read back after each call. asksBeforeQuitting and savesResult decide what
 * closing does from the number of answers attempted.
 */
#include "Practice.h"
#include "FlashEffect.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The int32 limit, used to show that counters and percentages saturate instead of wrapping.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

TEST(RecordAnswer, CountsARightAnswerWithWeightedPoints)
{
    PracticeCounters counters;
    // A right answer adds the product of the two numbers to the score, so 5 × 33 gives the
    // expected 165.
    const AnswerFeedback feedback = RecordAnswer(counters, true, "Iron", 5, 33);
    EXPECT_EQ(counters.Attempted, 1);
    EXPECT_EQ(counters.Correct, 1);
    EXPECT_EQ(counters.Score, 165);
    EXPECT_TRUE(feedback.right);
    EXPECT_EQ(feedback.answerLine, "Iron");
    EXPECT_EQ(feedback.crossHint, "");
    EXPECT_EQ(feedback.percentText, "1 / 1 = 100%");
    EXPECT_EQ(feedback.score, 165);
    EXPECT_EQ(feedback.spokenVerdict, "Right. 1 of 1, 100 %");
}

TEST(RecordAnswer, CountsAWrongAnswerAndExplainsTheCross)
{
    // The braces fill Attempted, Correct and Score in that order, as the checks below show: 3, 2,
    // 10 becomes 4, 2, 10, because a wrong answer adds no points.
    PracticeCounters counters {3, 2, 10};
    const AnswerFeedback feedback = RecordAnswer(counters, false, "Fe", 4, 33);
    EXPECT_EQ(counters.Attempted, 4);
    EXPECT_EQ(counters.Correct, 2);
    EXPECT_EQ(counters.Score, 10);
    EXPECT_FALSE(feedback.right);
    EXPECT_EQ(feedback.answerLine, "Fe");
    EXPECT_EQ(feedback.crossHint, "The answer is Fe");
    EXPECT_EQ(feedback.percentText, "2 / 4 = 50%");
    EXPECT_EQ(feedback.spokenVerdict, "Wrong: the answer is Fe. 2 of 4, 50 %");
}

TEST(RecordAnswer, SaysWhenAWrongAnswerWasAlmostRight)
{
    PracticeCounters counters {3, 2, 10};
    // With the almost flag, the hint also replaces the plain answer line, and the spoken verdict
    // starts with the same words.
    const AnswerFeedback feedback = RecordAnswer(counters, false, "Potassium", 5, 33, {.almost = true});
    EXPECT_EQ(counters.Correct, 2) << "still wrong";
    EXPECT_EQ(feedback.answerLine, "Almost: the answer is Potassium") << "where the learner looks";
    EXPECT_EQ(feedback.crossHint, "Almost: the answer is Potassium");
    EXPECT_EQ(feedback.spokenVerdict, "Almost: the answer is Potassium. 2 of 4, 50 %");
}

TEST(RecordAnswer, TellsTheNameInUseOfARightOlderName)
{
    PracticeCounters counters {3, 2, 10};
    // A right answer given under an older name still counts as right, while the feedback names the
    // current name beside it.
    const AnswerFeedback feedback =
        RecordAnswer(counters, true, "Moscovium", 5, 33, {.olderName = "Ununpentium"});
    EXPECT_EQ(counters.Correct, 3) << "right";
    EXPECT_EQ(feedback.answerLine, "Moscovium (Ununpentium is an older name)");
    EXPECT_EQ(feedback.crossHint, "");
    EXPECT_EQ(feedback.spokenVerdict, "Right. Ununpentium is an older name of Moscovium. 3 of 4, 75 %");
}

TEST(RecordAnswer, StopsEachCounterAtItsLimitInsteadOfWrapping)
{
    // Max - 100 plus 5 × 118 = 590 would overflow, so the score stops at Max. Correct still rises
    // from 9 to 10.
    PracticeCounters nearScoreLimit {10, 9, Max - 100};
    RecordAnswer(nearScoreLimit, true, "Iron", 5, 118);
    EXPECT_EQ(nearScoreLimit.Score, Max);
    EXPECT_EQ(nearScoreLimit.Correct, 10);

    // Attempted cannot grow past Max, so Correct is held back as well. The ratio 2147483646 /
    // 2147483647 then rounds to 100%.
    PracticeCounters atAttemptLimit {Max, Max - 1, 0};
    const AnswerFeedback feedback = RecordAnswer(atAttemptLimit, true, "Iron", 5, 33);
    EXPECT_EQ(atAttemptLimit.Attempted, Max);
    EXPECT_EQ(atAttemptLimit.Correct, Max - 1) << "a count that cannot grow with Attempted is left alone";
    EXPECT_EQ(feedback.percentText, "2147483646 / 2147483647 = 100%");
}

// name labels each case, both through PrintTo and in the generated test names.
struct PercentCase
{
    const char *name;
    std::int32_t correct;
    std::int32_t attempted;
    const char *text;
    friend void PrintTo(const PercentCase &c, std::ostream *os) { *os << c.name; }
};

class Percent : public testing::TestWithParam<PercentCase>
{
};

// Each half rounds to the even neighbour: 12.5 gives 12, 37.5 gives 38, 62.5 gives 62, 87.5 gives
// 88, 0.5 gives 0 and 1.5 gives 2. No attempts at all gives words instead of a ratio.
TEST_P(Percent, RoundsHalvesToTheEvenNeighbour)
{
    const PercentCase &c = GetParam();
    EXPECT_EQ(percentText(c.correct, c.attempted), c.text);
}

// LargestCounts shows that multiplying Max by 100 inside percentText does not overflow.
INSTANTIATE_TEST_SUITE_P(Table, Percent,
    testing::Values(PercentCase {"NoneAttempted", 0, 0, "None attempted"},
        PercentCase {"OneOfThree", 1, 3, "1 / 3 = 33%"}, PercentCase {"TwoOfThree", 2, 3, "2 / 3 = 67%"},
        PercentCase {"OneOfEightHalfDown", 1, 8, "1 / 8 = 12%"},
        PercentCase {"ThreeOfEightHalfUp", 3, 8, "3 / 8 = 38%"},
        PercentCase {"FiveOfEightHalfDown", 5, 8, "5 / 8 = 62%"},
        PercentCase {"SevenOfEightHalfUp", 7, 8, "7 / 8 = 88%"},
        PercentCase {"OneOfTwoHundredHalfDown", 1, 200, "1 / 200 = 0%"},
        PercentCase {"ThreeOfTwoHundredHalfUp", 3, 200, "3 / 200 = 2%"},
        PercentCase {"NoneRight", 0, 4, "0 / 4 = 0%"}, PercentCase {"AllRight", 4, 4, "4 / 4 = 100%"},
        PercentCase {"LargestCounts", Max, Max, "2147483647 / 2147483647 = 100%"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScorePanel, DropsTheLabelWhenItDoesNotFit)
{
    // Builds a fitting predicate in which a text fits when it is shorter than width. "Score: 165"
    // is 10 characters and fits in 12; "Score: 1234567" is 14 and does not, so only the number is
    // shown.
    const auto fitsUpTo = [](std::size_t width) {
        return [width](std::string_view text) { return text.size() < width; };
    };
    EXPECT_EQ(scorePanelText(165, fitsUpTo(12)), "Score: 165");
    EXPECT_EQ(scorePanelText(1234567, fitsUpTo(12)), "1234567");
}

struct HintCase
{
    int milliseconds;
    const char *separator;
    const char *hint;
};

// The time is rounded to hundredths of a second, so 999 ms shows as 1.00. The decimal separator is
// passed in, as the comma for 750 ms shows.
TEST(FlashIntervalHint, ShowsSecondsWithTwoDecimalsAndTheLocaleSeparator)
{
    for (const HintCase &c :
        {HintCase {300, ".", "Flash Interval: 0.30 s"}, HintCase {100, ".", "Flash Interval: 0.10 s"},
            HintCase {750, ",", "Flash Interval: 0,75 s"}, HintCase {800, ".", "Flash Interval: 0.80 s"},
            HintCase {1000, ".", "Flash Interval: 1.00 s"}, HintCase {999, ".", "Flash Interval: 1.00 s"}})
        EXPECT_EQ(flashIntervalHint(c.milliseconds, c.separator), c.hint) << c.milliseconds;
}

// start(true) with a control starts the timer with both parts visible. Each tick toggles the
// control and the answer together. clear stops the timer, lets go of the control and leaves it
// visible.
TEST(FlashEffect, BlinksControlAndAnswerTogetherUntilTheNextQuestion)
{
    FlashEffect flash;
    flash.start(true);
    EXPECT_TRUE(flash.timerRunning());
    EXPECT_TRUE(flash.controlVisible());
    flash.tick();
    EXPECT_FALSE(flash.controlVisible());
    EXPECT_FALSE(flash.answerVisible());
    flash.tick();
    EXPECT_TRUE(flash.controlVisible());
    flash.tick();
    flash.clear();
    EXPECT_FALSE(flash.timerRunning());
    EXPECT_FALSE(flash.hasControl());
    EXPECT_TRUE(flash.controlVisible());
}

// Unchecking in the middle of a flash stops the timer and shows both parts again. Checking again
// restarts the timer, and the next tick hides them.
TEST(FlashEffect, UncheckingMidFlashLeavesBothVisibleAndCheckingResumes)
{
    FlashEffect flash;
    flash.start(true);
    flash.tick();
    flash.setFlashChecked(false);
    EXPECT_FALSE(flash.timerRunning());
    EXPECT_TRUE(flash.controlVisible());
    flash.setFlashChecked(true);
    EXPECT_TRUE(flash.timerRunning());
    flash.tick();
    EXPECT_FALSE(flash.controlVisible());
}

// An unchecked start keeps the control but runs no timer. Without a control, checking starts the
// timer, but the first tick stops it and nothing stays hidden.
TEST(FlashEffect, DoesNotStartWhenUncheckedAndStopsItselfWithoutAControl)
{
    FlashEffect flash;
    flash.start(false);
    EXPECT_FALSE(flash.timerRunning());
    EXPECT_TRUE(flash.hasControl());

    FlashEffect idle;
    idle.setFlashChecked(true);
    EXPECT_TRUE(idle.timerRunning());
    idle.tick();
    EXPECT_FALSE(idle.timerRunning());
    EXPECT_TRUE(idle.controlVisible());
}

struct CloseCase
{
    const char *name;
    std::int32_t attempted;
    bool asks;
    bool saves;
    friend void PrintTo(const CloseCase &c, std::ostream *os) { *os << c.name; }
};

class CloseDecisions : public testing::TestWithParam<CloseCase>
{
};

// The boundaries tested: saving begins at 10 attempted (9 does not save), and asking stops at 20
// (19 still asks).
TEST_P(CloseDecisions, FollowTheNumberAttempted)
{
    const CloseCase &c = GetParam();
    EXPECT_EQ(asksBeforeQuitting(c.attempted), c.asks);
    EXPECT_EQ(savesResult(c.attempted), c.saves);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseDecisions,
    testing::Values(CloseCase {"Nothing", 0, true, false}, CloseCase {"Nine", 9, true, false},
        CloseCase {"Ten", 10, true, true}, CloseCase {"Nineteen", 19, true, true},
        CloseCase {"Twenty", 20, false, true}, CloseCase {"Many", 2147483647, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
